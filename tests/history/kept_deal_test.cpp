// The deal in progress kept on disk: it is kept after every step of a deal,
// the file gives back exactly what was kept, a deal taken back at any of
// those points goes on to the same end, and no damaged file is ever taken
// for a deal. The players of a kept deal are found again, and one that
// cannot go on is counted exactly as leaving it would count it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ai/bid_choice.h"
#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "flow/null_table.h"
#include "flow/turn_driver.h"
#include "history/kept_deal_file.h"
#include "history/kept_deal_version1.h"
#include "history_support.h"
#include "players/save_cfg_file.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "rules/kept_deal_players.h"
#include "support/seated_table.h"

namespace {

// A fixed recording time, so the record of a deal resumed in a new table equals, field for field,
// the record of the same deal played without a stop.
constexpr const char* kRecordClock = "2026-12-13T12:00:00Z";

// Plays deals as the table does: the computer seats bid and play through
// the computer players, the human bids with the bid buttons and plays with
// PlaySelection and PassTurn (choosing as the computer players would in
// his seat); and keeps the deal wherever it stands between two steps.
class KeepingTable : public NullTable {
 public:
  // Only the recorder is held, by reference, so the recorder must be built before this table and
  // outlive it; the deal argument is not stored.
  KeepingTable(TableDeal&, DealRecorder& recorder) : m_recorder(recorder) {}

  // One entry per DealSettled call, in the order the deal reached them.
  std::vector<KeptDealContents> kept;
  // Set by StartComputerTurns and cleared by PlayOn just before it runs the computer turns, so
  // each request is served once.
  bool computersToPlay = false;

  // Every step reaches the recorder first, so the Progress taken at the next settle already holds
  // that step.
  void NoteDealStep(const DealState& s, const DealStep& step) override { m_recorder.Note(s, step); }
  void DealSettled(const TableDeal& s) override {
    const std::optional<KeptTableDeal> deal = KeepTableDeal(s, 0);
    if (!deal) {
      // A settled deal that KeepTableDeal refuses is a failure; the counters in the message show
      // where the deal stood.
      ADD_FAILURE() << "a settled deal was not kept (bidTurns " << s.m_bidTurns << ", bottom " << s.m_bottomCount
                    << ", turn " << s.m_turnSeat << ")";
      return;
    }
    KeptDealContents contents{*deal, std::nullopt};
    // Only a kept point outside the Dealing phase carries the recorder's progress, which a resumed
    // recorder takes back through Resume.
    if (deal->phase != KeptPhase::Dealing) contents.progress = m_recorder.Progress();
    kept.push_back(contents);
  }
  // The computer seats bid through ChooseBidFor, as HumanActs does for the human, so every bid is
  // the same on each run.
  int ChooseBid(const DealState& s, int seat) override { return ChooseBidFor(s, seat); }
  void StartComputerTurns() override { computersToPlay = true; }
  bool ShowDealResult() override { return false; }

 private:
  DealRecorder& m_recorder;
};

// The human decides as the computer players would in his seat.
void HumanActs(TableDeal& s, KeepingTable& table) {
  // Fewer than three bid turns means bidding is still on. A chosen bid above the current one
  // presses BTN_NO_BID plus that bid; anything else presses BTN_NO_BID itself. Example: current
  // bid 1, chosen 2 gives BTN_NO_BID + 2; chosen 1 gives BTN_NO_BID.
  if (s.m_bidTurns < 3) {
    const int bid = ChooseBidFor(s, SEAT_HUMAN);
    OnBidButton(s, table, BTN_NO_BID + (bid > s.m_bid ? bid : 0));
    return;
  }
  // In play, the computer players' decision is worked out for the human's seat; a negative choice
  // means a pass.
  const TurnDecision d = DecideComputerTurn(PrepareComputerTurn(s, table));
  if (d.choice < 0) {
    PassTurn(s, table);
    return;
  }
  // Each card of the human's hand is selected exactly when it is among the decided cards, and the
  // selection is classified before PlaySelection uses it.
  for (int i = 0; i < s.m_handLen[SEAT_HUMAN]; ++i)
    s.m_selected[i] = std::find(d.cards, d.cards + d.cardCount, s.m_hand[SEAT_HUMAN][i]) != d.cards + d.cardCount;
  ClassifySelection(s);
  PlaySelection(s, table);
}

// Plays the deal at the table to its end from wherever it stands.
void PlayOn(TableDeal& s, KeepingTable& table) {
  // The cap of 1000 steps stops a deal that never ends from looping for ever; the loop leaves as
  // soon as m_dealOver is set.
  for (int step = 0; step < 1000 && s.m_dealOver == 0; ++step) {
    if (table.computersToPlay) {
      table.computersToPlay = false;
      // One driver call runs the computer seats in turn until control comes back; when a seat has
      // gone out, the deal is ended here with that seat.
      const DriverResult r = RunComputerTurns(s, table);
      if (r.kind == DriverResult::SEAT_WENT_OUT) EndDeal(s, table, r.seat);
      continue;
    }
    // If no computer turns are pending, only the human can move the deal on; any other seat to act
    // means nothing would.
    ASSERT_EQ(s.m_turnSeat, SEAT_HUMAN) << "nobody is to act";
    HumanActs(s, table);
  }
  // Reached only when the cap ran out with the deal still open.
  ASSERT_NE(s.m_dealOver, 0) << "the deal did not end";
}

struct DealSetup {
  int gameType;
  int sortBigFirst;
  std::int64_t clock;
};

// A table of the human 小明 against two quick computer players.
struct Table {
  // Members are built in declaration order, so the recorder, whose sink copies each finished
  // record into `finished`, exists before the view that holds a reference to it.
  explicit Table(const DealSetup& setup) : recorder([this](DealRecord& r) { finished = r; }), view(s, recorder) {
    SeatTestPlayers(s, rosters, setup.clock);
    s.m_gameType = setup.gameType;
    // Seats 1 to 3 play at full speed with no randomness, so the computer players' choices repeat
    // from one run to the next.
    for (int seat = 1; seat <= 3; ++seat) {
      s.m_player[seat].speed = 100;
      s.m_player[seat].randomness = 0;
    }
    // The human's sound is switched off and his sorting follows the setup, so both sortings of the
    // hand are tried.
    s.Human().soundOn = 0;
    s.Human().sortBigFirst = setup.sortBigFirst;
    recorder.SetClock([] { return std::string(kRecordClock); });
  }
  TableDeal s;
  PlayerRosters rosters;
  DealRecord finished;
  DealRecorder recorder;
  KeepingTable view;
};

// The same deal played to its end without a stop: what was kept at every
// step and the record it left.
struct PlayedDeal {
  std::vector<KeptDealContents> kept;
  DealRecord record;
};

// Starts a new deal and plays it to its end, returning every point kept on the way and the record
// the recorder handed back.
PlayedDeal PlayWhole(const DealSetup& setup) {
  Table t(setup);
  StartDeal(t.s, t.view);
  PlayOn(t.s, t.view);
  return {t.view.kept, t.finished};
}

// Both game types with both sortings, each started from its own clock.
const DealSetup kSetups[] = {
    {1, 1, 1700000000},
    {1, 0, 1700003001},
    {2, 1, 1700006002},
    {2, 0, 1700009003},
};

class KeptDealSteps : public ::testing::TestWithParam<DealSetup> {};

TEST_P(KeptDealSteps, EveryStepIsKeptAndTheFileGivesItBackExactly) {
  const PlayedDeal deal = PlayWhole(GetParam());
  ASSERT_FALSE(deal.kept.empty());
  EXPECT_EQ(deal.kept.front().deal.phase, KeptPhase::Dealing);
  // Steps count each recorded bid and each recorded play or pass.
  const std::size_t steps = deal.record.bids.size() + deal.record.plays.size();
  // keptAfter[n] becomes true once a kept point recorded exactly n steps; index 0 is set by a kept
  // point after the dealing but before any bid.
  std::vector<bool> keptAfter(steps, false);
  bool bottomTaken = false;
  for (const KeptDealContents& kept : deal.kept) {
    SCOPED_TRACE("phase " + std::to_string(static_cast<int>(kept.deal.phase)));
    // An empty text from CheckKeptDeal means the kept deal broke no rule.
    EXPECT_EQ(CheckKeptDeal(kept.deal), "");
    // A round trip through the file's bytes must give back the contents unchanged, progress
    // included.
    const KeptDealRead read = DecodeKeptDeal(EncodeKeptDeal(kept));
    ASSERT_EQ(read.status, KeptDealStatus::Ok) << read.reason;
    EXPECT_TRUE(read.contents == kept) << "the file did not give back what was kept";
    // Put back on a table, the deal is the one that was kept.
    TableDeal back;
    // A fresh table is filled from the kept deal and kept again; the two kept deals must be equal.
    RestoreTableDeal(read.contents.deal, back);
    const std::optional<KeptTableDeal> again = KeepTableDeal(back, 0);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(*again == kept.deal) << "the restored table is not the kept deal";
    if (kept.progress) {
      const std::size_t n = kept.progress->record.bids.size() + kept.progress->record.plays.size();
      // The last step ends the deal and is never kept, so only counts below `steps` are marked.
      if (n < steps) keptAfter[n] = true;
    }
    // A Play phase with no table pattern is taken as the point where the digger held the bottom
    // cards and nobody had played yet.
    if (kept.deal.phase == KeptPhase::Play && kept.deal.tablePattern == -1) bottomTaken = true;
  }
  EXPECT_TRUE(bottomTaken) << "not kept once the digger had the bottom cards";
  // After the dealing and every bid, play and pass but the last one (which ends the deal).
  for (std::size_t n = 0; n < steps; ++n) EXPECT_TRUE(keptAfter[n]) << "nothing kept after step " << n;
}

TEST_P(KeptDealSteps, ADealTakenBackAtAnyStepEndsAsTheUnstoppedOne) {
  const PlayedDeal whole = PlayWhole(GetParam());
  ASSERT_FALSE(whole.record.plays.empty());
  for (std::size_t i = 0; i < whole.kept.size(); ++i) {
    SCOPED_TRACE("taken back at kept point " + std::to_string(i));
    const KeptDealRead read = DecodeKeptDeal(EncodeKeptDeal(whole.kept[i]));
    ASSERT_EQ(read.status, KeptDealStatus::Ok) << read.reason;
    // A new run of the program: an empty table and a new recorder.
    Table t(GetParam());
    RestoreTableDeal(read.contents.deal, t.s);
    // The recorder resumes only when the kept point carries progress, as a Dealing point carries
    // none.
    if (read.contents.progress) t.recorder.Resume(*read.contents.progress);
    ContinueKeptDeal(read.contents.deal.phase, t.s, t.view);
    PlayOn(t.s, t.view);
    // An ASSERT inside PlayOn returns only from PlayOn, so the fatal failure is checked here
    // before the records are compared.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.finished == whole.record) << "the deal went another way after it was taken back";
  }
}

INSTANTIATE_TEST_SUITE_P(BothPacksBothSortings, KeptDealSteps, ::testing::ValuesIn(kSetups));

// ---- damaged files -----------------------------------------------------------------

KeptDealContents KeptInPlay() {
  // The first kept point in play with more than three recorded plays, so the tests that follow
  // have recorded bids, plays and hands to change.
  const PlayedDeal deal = PlayWhole(kSetups[0]);
  for (const KeptDealContents& kept : deal.kept)
    if (kept.deal.phase == KeptPhase::Play && kept.progress && kept.progress->record.plays.size() > 3) return kept;
  ADD_FAILURE() << "no deal in play was kept";
  return KeptDealContents();
}

// Any status but Ok passes, as long as the read gives a reason.
void ExpectNotADeal(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  const KeptDealRead read = DecodeKeptDeal(bytes);
  EXPECT_NE(read.status, KeptDealStatus::Ok) << what;
  EXPECT_FALSE(read.reason.empty()) << what;
}

// The bytes after the header sealed again, as if written so.
void Reseal(std::vector<std::uint8_t>& bytes) {
  // The header is dropped and SealKeptDeal writes a new one over the rest, so the checksum holds
  // for the changed bytes.
  bytes = SealKeptDeal(std::vector<std::uint8_t>(bytes.begin() + KEPT_DEAL_HEADER_BYTES, bytes.end()));
}

TEST(KeptDealFile, NoCutOrChangedByteIsTakenForADeal) {
  const std::vector<std::uint8_t> good = EncodeKeptDeal(KeptInPlay());
  ASSERT_EQ(DecodeKeptDeal(good).status, KeptDealStatus::Ok);
  // Every prefix from zero bytes up to one byte short must be refused.
  for (std::size_t n = 0; n < good.size(); ++n)
    ExpectNotADeal(std::vector<std::uint8_t>(good.begin(), good.begin() + n), "cut to " + std::to_string(n));
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Each byte is changed three ways: its lowest bit, its highest bit and all eight bits.
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      std::vector<std::uint8_t> bad = good;
      bad[i] ^= flip;
      ExpectNotADeal(bad, "byte " + std::to_string(i) + " changed");
    }
  }
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  ExpectNotADeal(longer, "a byte more");
  // With the extra byte sealed, the checksum holds, so the refusal must come from the contents
  // themselves.
  Reseal(longer);
  ExpectNotADeal(longer, "a byte more, sealed");
  ExpectNotADeal(std::vector<std::uint8_t>(4096, 0xA5), "noise");
}

TEST(KeptDealFile, AnotherVersionIsToldApart) {
  std::vector<std::uint8_t> bytes = EncodeKeptDeal(KeptInPlay());
  for (std::uint32_t version : {0u, KEPT_DEAL_VERSION + 1, 0xFFFFFFFFu}) {
    // The version is written at byte offset 8 in native byte order; the same buffer is overwritten
    // for each value, and the reason must name the version in decimal.
    std::memcpy(bytes.data() + 8, &version, 4);
    const KeptDealRead read = DecodeKeptDeal(bytes);
    EXPECT_EQ(read.status, KeptDealStatus::OtherVersion) << version;
    EXPECT_NE(read.reason.find(std::to_string(version)), std::string::npos) << read.reason;
  }
}

// A file the version before this one kept (its status as the Chinese text it
// showed) is taken back with the note that text stood for.
TEST(KeptDealFile, AVersionOneFileIsTakenBackWithItsStatus) {
  std::ifstream in(std::string(HISTORY_FIXTURES) + "/kept-deal-version1.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  const KeptDealRead read = DecodeKeptDeal(bytes);
  ASSERT_EQ(read.status, KeptDealStatus::Ok) << read.reason;
  const KeptTableDeal& deal = read.contents.deal;
  EXPECT_EQ(deal.phase, KeptPhase::Play);
  // The version-1 status text is read back as a note waiting for the seat whose turn it is.
  EXPECT_EQ(deal.status, WaitingFor(deal.turnSeat));
  ASSERT_TRUE(read.contents.progress.has_value());
  // Kept again, it is written in this version and reads back the same.
  const KeptDealRead again = DecodeKeptDeal(EncodeKeptDeal(read.contents));
  ASSERT_EQ(again.status, KeptDealStatus::Ok) << again.reason;
  EXPECT_TRUE(again.contents == read.contents);
}

TEST(KeptDealFile, VersionOneTextsStandForTheirNotes) {
  KeptDeal k;
  std::strcpy(k.seats[2].nickname, "Ann");
  // Seat 2 is called Ann, so a waiting text naming Ann maps to WaitingFor(2); the no-bid prefix
  // keeps the note of the text after it and sets nobodyBid.
  StatusNote nobodyBidWaiting = WaitingFor(2);
  nobodyBidWaiting.nobodyBid = true;
  StatusNote nobodyBidYourTurn = Note(StatusKind::YOUR_TURN);
  nobodyBidYourTurn.nobodyBid = true;
  const std::pair<std::string, StatusNote> cases[] = {
      {"", StatusNote()},
      {"拿红桃4一方首先叫分\n叫分最高者定为挖坑者\n并获得4张底牌", Note(StatusKind::BIDDING)},
      {"拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择", Note(StatusKind::KEY_HOLDER_LEADS)},
      {"请出牌\n单击选择要出的牌\n双击桌面空白处取消选择", Note(StatusKind::YOUR_TURN)},
      {"发牌中...\n每人14张牌\n最后4张是底牌", Note(StatusKind::DEALING)},
      {"等待\nAnn\n出牌 ...", WaitingFor(2)},
      {"无人叫分: 首叫者1分挖坑\n等待\nAnn\n出牌 ...", nobodyBidWaiting},
      {"无人叫分: 首叫者1分挖坑\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择", nobodyBidYourTurn},
      // Not the game's words, or a player not at the table: nothing.
      {"等待\nBob\n出牌 ...", StatusNote()},
      {"等待\n\n出牌 ...", StatusNote()},
      {"hello", StatusNote()},
  };
  for (const auto& [text, note] : cases) EXPECT_EQ(StatusOfVersion1(text, k), note) << text;
}

// Sealed files whose checksum holds but whose deal cannot be.
TEST(KeptDealFile, ImpossibleDealsAreDamageEvenWhenSealed) {
  const KeptDealContents good = KeptInPlay();
  // Each case changes one field of a copy that is then encoded and sealed anew, so only the deal's
  // own rules can find the fault and the status must be Damaged, not another version.
  const std::vector<std::pair<const char*, std::function<void(KeptDealContents&)>>> cases = {
      {"game type", [](KeptDealContents& c) { c.deal.gameType = 3; }},
      {"level", [](KeptDealContents& c) { c.deal.gameLevel = 4; }},
      {"base score", [](KeptDealContents& c) { c.deal.baseScore = 1000; }},
      {"phase", [](KeptDealContents& c) { c.deal.phase = static_cast<KeptPhase>(7); }},
      {"owner", [](KeptDealContents& c) { c.deal.owner[c.deal.hand[1][0]] = 9; }},
      {"card in two hands", [](KeptDealContents& c) { c.deal.hand[1][0] = c.deal.hand[2][0]; }},
      {"hand length", [](KeptDealContents& c) { c.deal.handLen[2] = 25; }},
      {"negative hand length", [](KeptDealContents& c) { c.deal.handLen[3] = -1; }},
      {"hand order", [](KeptDealContents& c) { std::swap(c.deal.hand[2][0], c.deal.hand[2][1]); }},
      {"card id", [](KeptDealContents& c) { c.deal.hand[3][0] = 77; }},
      {"turn", [](KeptDealContents& c) { c.deal.turnSeat = 0; }},
      {"digger", [](KeptDealContents& c) { c.deal.digger = 5; }},
      {"table pattern", [](KeptDealContents& c) { c.deal.tablePattern = 300; }},
      {"last play count", [](KeptDealContents& c) { c.deal.lastPlay[1].count = 99; }},
      {"last play card",
       [](KeptDealContents& c) {
         PlayedCards& shown = c.deal.lastPlay[c.deal.lastPlaySeat];
         // The count is raised to at least 1 so the bad card lies inside the shown cards.
         shown.count = std::max(shown.count, 1);
         shown.cards[0] = -3;
       }},
      {"a bid shown in play", [](KeptDealContents& c) { c.deal.lastPlay[3].count = -2; }},
      {"bottom", [](KeptDealContents& c) { c.deal.bottom[1] = c.deal.bottom[0]; }},
      {"a pack after the deal", [](KeptDealContents& c) { c.deal.pack[5] = 7; }},
      {"nickname", [](KeptDealContents& c) { std::memset(c.deal.seats[1].nickname, 'x', NICKNAME_BYTES); }},
      {"avatar", [](KeptDealContents& c) { c.deal.seats[2].avatar = 99; }},
      {"option", [](KeptDealContents& c) { c.deal.seats[2].cardBack = 10; }},
      {"personality", [](KeptDealContents& c) { c.deal.seats[3].randomness = 101; }},
      {"same opponent twice", [](KeptDealContents& c) { c.deal.seats[2].seat3VP = c.deal.seats[2].seat1VP; }},
      {"human index", [](KeptDealContents& c) { c.deal.humanIndex = -1; }},
      {"status", [](KeptDealContents& c) { c.deal.status.kind = static_cast<StatusKind>(STATUS_KINDS); }},
      {"winners of a deal that goes on", [](KeptDealContents& c) { c.deal.status = Note(StatusKind::WINNERS); }},
      {"waiting for nobody", [](KeptDealContents& c) { c.deal.status = WaitingFor(0); }},
      {"recorded bidder", [](KeptDealContents& c) { c.progress->record.bids[0].seat = 4; }},
      {"recorded row", [](KeptDealContents& c) { c.progress->record.plays[0].row = 171; }},
      {"recorded card", [](KeptDealContents& c) { c.progress->record.plays[0].cards.push_back(52); }},
      {"recorded bids", [](KeptDealContents& c) { c.progress->record.bids.resize(4); }},
      {"recorded hand", [](KeptDealContents& c) { c.progress->record.hands[1].resize(21); }},
  };
  for (const auto& [what, change] : cases) {
    KeptDealContents bad = good;
    change(bad);
    const KeptDealRead read = DecodeKeptDeal(EncodeKeptDeal(bad));
    EXPECT_EQ(read.status, KeptDealStatus::Damaged) << what;
    EXPECT_FALSE(read.reason.empty()) << what;
  }
}

// ---- the file on disk ----------------------------------------------------------------

TEST(KeptDealFile, IsWrittenOwnerOnlyBesideTheSettingsAndRemovedWhole) {
  TempFolder folder;
  const std::string dataDir = folder.path + "/";
  ASSERT_TRUE(CreateFolderPath(dataDir + "save"));
  EXPECT_EQ(ReadKeptDealFile(dataDir).status, KeptDealStatus::Missing);
  // Removing a file that is not there returns 0, not an error.
  EXPECT_EQ(RemoveKeptDealFile(dataDir), 0) << "no file is no fault";

  const KeptDealContents kept = KeptInPlay();
  ASSERT_EQ(WriteKeptDealFile(dataDir, EncodeKeptDeal(kept)), 0);
  const std::string path = KeptDealFilePath(dataDir);
  EXPECT_EQ(path, dataDir + "save/deal-in-progress.dat");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // Only the owner may read and write the file (mode 0600).
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const KeptDealRead read = ReadKeptDealFile(dataDir);
  ASSERT_EQ(read.status, KeptDealStatus::Ok) << read.reason;
  EXPECT_TRUE(read.contents == kept);

  // A write killed midway leaves a temporary file; the next start removes it.
  WriteText(path + ".tmp-AbC123", "half");
  WriteText(folder.path + "/save/save.cfg.tmp-AbC123", "not ours");
  // Only temporaries of the kept-deal file are removed; the settings file's temporary in the same
  // folder stays.
  RemoveStaleKeptDealTemporaries(dataDir);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp-AbC123"));
  EXPECT_TRUE(std::filesystem::exists(folder.path + "/save/save.cfg.tmp-AbC123"));

  EXPECT_EQ(RemoveKeptDealFile(dataDir), 0);
  EXPECT_EQ(ReadKeptDealFile(dataDir).status, KeptDealStatus::Missing);
  // An empty data folder gives ENOENT and writes nothing.
  EXPECT_EQ(WriteKeptDealFile(std::string(), EncodeKeptDeal(kept)), ENOENT) << "no data folder, no file";
}

TEST(KeptDealFile, ADamagedFileIsKeptAside) {
  TempFolder folder;
  const std::string dataDir = folder.path + "/";
  ASSERT_TRUE(CreateFolderPath(dataDir + "save"));
  WriteText(KeptDealFilePath(dataDir), "not a kept deal at all");
  EXPECT_EQ(ReadKeptDealFile(dataDir).status, KeptDealStatus::Damaged);
  // The damaged file is moved to a copy with the same bytes, after which no kept deal is found.
  const KeptCopy aside = KeepKeptDealAside(dataDir);
  ASSERT_EQ(aside.error, 0);
  EXPECT_EQ(ReadText(aside.path), "not a kept deal at all");
  EXPECT_EQ(ReadKeptDealFile(dataDir).status, KeptDealStatus::Missing);
}

// ---- the players of a kept deal ----------------------------------------------------

class KeptPlayersTest : public ::testing::Test {
 protected:
  KeptPlayersTest() {
    // The human's seat-1 and seat-3 opponents are virtual players 4 and 7; a second human, 小红,
    // follows him, and all three seated players start at 10 deals, 5 wins, 5 losses and a total of
    // 40.
    SeatTestPlayers(s, rosters, 1700000000);
    CARDPLAYER other;
    SetNickname(other, "小红");
    rosters.m_humanPlayers.Append(other);
    CARDPLAYER& human = rosters.m_humanPlayers.At(0);
    human.seat1VP = 4;
    human.seat3VP = 7;
    for (CARDPLAYER* p : {&human, &rosters.m_virtualPlayers.At(4), &rosters.m_virtualPlayers.At(7)}) {
      p->deals = 10;
      p->wins = 5;
      p->losses = 5;
      p->totalScore = 40;
    }
    LoadSeats(rosters, s.m_player);
    // The view lives only here; it refers to the fixture's recorder, whose null sink records
    // nothing, and the last point kept is the deal at its start.
    KeepingTable view(s, recorder);
    StartDeal(s, view);
    kept = view.kept.back().deal;
  }
  TableDeal s;
  PlayerRosters rosters;
  DealRecorder recorder{nullptr};
  KeptDeal kept;
};

TEST_F(KeptPlayersTest, PlayersAreFoundByNicknameWhereverTheyMoved) {
  KeptPlayers found = FindKeptPlayers(rosters, kept);
  EXPECT_EQ(found.index[2], 0);
  EXPECT_EQ(found.index[1], 4);
  EXPECT_EQ(found.index[3], 7);
  EXPECT_TRUE(found.AllThere());
  // A player before each of them was deleted.
  rosters.m_virtualPlayers.RemoveAt(0);
  rosters.m_humanPlayers.RemoveAt(0);
  rosters.m_humanPlayers.Append(kept.seats[2]);
  found = FindKeptPlayers(rosters, kept);
  EXPECT_EQ(found.index[2], 1);
  EXPECT_EQ(found.index[1], 3);
  EXPECT_EQ(found.index[3], 6);
  // An opponent gone.
  rosters.m_virtualPlayers.RemoveAt(6);
  found = FindKeptPlayers(rosters, kept);
  EXPECT_EQ(found.index[3], -1);
  EXPECT_FALSE(found.AllThere());
}

TEST_F(KeptPlayersTest, ADealCountedAfterItWasKeptIsKnown) {
  const KeptPlayers found = FindKeptPlayers(rosters, kept);
  EXPECT_FALSE(KeptDealAlreadyCounted(rosters, kept, found));
  // A roster deal count above the kept seat's count shows the deal was counted already.
  rosters.m_humanPlayers.At(0).deals += 1;  // the score saved, the file not yet forgotten
  EXPECT_TRUE(KeptDealAlreadyCounted(rosters, kept, found));
}

// The forfeit of a kept deal is the one leaving the table counts.
TEST_F(KeptPlayersTest, AForfeitCountsAsLeavingTheTableDoes) {
  // The same deal forfeited at the table, on a copy, must leave each player's record byte for byte
  // as counting the kept forfeit leaves the rosters.
  TableDeal left = s;
  AnsweringTable answering(recorder);
  ASSERT_TRUE(ConfirmForfeit(left, answering));

  SeatRecords seats;
  for (int seat = 1; seat <= 3; ++seat) seats[seat] = kept.seats[seat];
  CountKeptForfeit(rosters, seats, FindKeptPlayers(rosters, kept), kept.baseScore);
  const auto same = [](const CARDPLAYER& a, const CARDPLAYER& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  EXPECT_TRUE(same(rosters.m_humanPlayers.At(0), left.m_player[2]));
  EXPECT_TRUE(same(rosters.m_virtualPlayers.At(4), left.m_player[1]));
  EXPECT_TRUE(same(rosters.m_virtualPlayers.At(7), left.m_player[3]));
  // The human's total falls by 60, from 40 to -20, and the seat-1 opponent's rises by 30, to 70.
  EXPECT_EQ(rosters.m_humanPlayers.At(0).totalScore, 40 - 6 * 10);
  EXPECT_EQ(rosters.m_virtualPlayers.At(4).totalScore, 40 + 3 * 10);
}

TEST_F(KeptPlayersTest, AForfeitWithAnOpponentGoneChargesTheHumanAndKeepsHisOpponentsSound) {
  // With the seat-3 opponent gone, the human is still charged (losses 5 to 6, deals 10 to 11) and
  // opponent 4 still gains a win, while the human's two opponent links end on valid, different
  // virtual players.
  rosters.m_virtualPlayers.RemoveAt(7);
  SeatRecords seats;
  for (int seat = 1; seat <= 3; ++seat) seats[seat] = kept.seats[seat];
  const KeptPlayers found = FindKeptPlayers(rosters, kept);
  CountKeptForfeit(rosters, seats, found, kept.baseScore);
  const CARDPLAYER& human = rosters.m_humanPlayers.At(0);
  EXPECT_EQ(human.losses, 6);
  EXPECT_EQ(human.deals, 11);
  EXPECT_EQ(rosters.m_virtualPlayers.At(4).wins, 6);
  EXPECT_TRUE(rosters.m_virtualPlayers.IsValidIndex(human.seat1VP));
  EXPECT_TRUE(rosters.m_virtualPlayers.IsValidIndex(human.seat3VP));
  EXPECT_NE(human.seat1VP, human.seat3VP);
}

TEST_F(KeptPlayersTest, WithoutItsHumanNothingIsCounted) {
  // With the human gone, the virtual players' records must stay byte for byte as they were.
  rosters.m_humanPlayers.RemoveAt(0);
  const std::vector<CARDPLAYER> before = rosters.m_virtualPlayers.Records();
  SeatRecords seats;
  for (int seat = 1; seat <= 3; ++seat) seats[seat] = kept.seats[seat];
  CountKeptForfeit(rosters, seats, FindKeptPlayers(rosters, kept), kept.baseScore);
  EXPECT_EQ(std::memcmp(before.data(), rosters.m_virtualPlayers.Records().data(), before.size() * sizeof(CARDPLAYER)),
            0);
}

TEST_F(KeptPlayersTest, AnUnreadableDealFallsOnTheTableTheRostersNameLast) {
  // With the human at level 3 the base score comes out at 100, and the seats are rebuilt from his
  // stored opponent links 4 and 7.
  rosters.m_humanPlayers.At(0).level = 3;
  SeatRecords seats;
  KeptPlayers players;
  std::int32_t base = 0;
  ASSERT_TRUE(LastTableFromRosters(rosters, 0, seats, players, base));
  EXPECT_EQ(base, 100);
  EXPECT_EQ(players.index[2], 0);
  EXPECT_EQ(players.index[1], 4);
  EXPECT_EQ(players.index[3], 7);
  EXPECT_EQ(NicknameUtf8(seats[2]), "小明");
  // Human indices outside the roster, past its end or negative, give no table.
  EXPECT_FALSE(LastTableFromRosters(rosters, 5, seats, players, base));
  EXPECT_FALSE(LastTableFromRosters(rosters, -1, seats, players, base));
}

}  // namespace
