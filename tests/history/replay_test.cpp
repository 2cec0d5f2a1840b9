// The replay check: self-played deals recorded by the table's recorder and
// written through the game's writer all replay consistent, and each kind of
// fault in a record is named.
#include <algorithm>
#include <functional>

#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "history/deal_replay.h"
#include "history_support.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "rules/variants.h"

namespace {

// Takes its vector by value and hands back a sorted copy, so two card lists compare by which cards
// they hold and not by the order they were listed in.
std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Plays 200 deals on the engine and writes each through the game's writer. After every write it
// reads the deal back by id and checks it against what the engine reports. At the end it replays
// all of them.
TEST(HistoryReplayTest, TwoHundredSelfPlayedDealsAreRecordedWrittenAndReplayConsistent) {
  constexpr int kDeals = 200;
  TempFolder dir;
  HistoryWriter writer(dir.File());
  for (int k = 0; k < kDeals; ++k) {
    int written = 0;
    // ASSERT_TRUE inside the lambda returns only from the lambda. A failed Append therefore leaves
    // written at 0, and the check below stops the test.
    const SelfPlayDeal played = PlayRecordedDeal(k, [&](DealRecord& r) {
      ASSERT_TRUE(writer.Append(r)) << writer.Detail();
      ++written;
    });
    ASSERT_EQ(written, 1) << "deal " << k;
    // The record says what the engine says happened.
    HistoryReader reader(dir.File());
    ASSERT_EQ(reader.Open(), HistoryReader::Status::Ok);
    DealRecord r;
    // A fresh file numbers its deals from 1, so the deal played as k is stored under id k + 1.
    ASSERT_TRUE(reader.ReadDeal(k + 1, r)) << reader.Error();
    ASSERT_EQ(r.plays.size(), played.turns.size()) << "deal " << k;
    // Plays are compared one by one, in order. Only the cards of each play are compared sorted.
    for (std::size_t i = 0; i < r.plays.size(); ++i) {
      EXPECT_EQ(r.plays[i].seat, played.turns[i].seat);
      EXPECT_EQ(r.plays[i].row, played.turns[i].choice);
      EXPECT_EQ(Sorted(r.plays[i].cards), Sorted(played.turns[i].cards));
    }
    EXPECT_EQ(r.digger, played.digger);
    EXPECT_EQ(r.diggerBid, played.bid);
    EXPECT_EQ(r.winner, played.winner);
    // Seats are indexed from 1 here and throughout these tests.
    for (int seat = 1; seat < SEATS; ++seat) {
      EXPECT_EQ(r.hands[seat], played.hands[seat]);
      EXPECT_EQ(r.scores[seat], played.scores[seat]);
    }
  }
  HistoryReader reader(dir.File());
  ASSERT_EQ(reader.Open(), HistoryReader::Status::Ok);
  std::vector<DealRecord> deals;
  ASSERT_TRUE(reader.ReadDeals(deals)) << reader.Error();
  ASSERT_EQ(deals.size(), static_cast<std::size_t>(kDeals));
  // Counts the deals recorded with game type 2; the test requires exactly half of the 200, which
  // is 100.
  int forty = 0;
  for (const DealRecord& r : deals) {
    const ReplayResult result = ReplayRecordedDeal(r);
    EXPECT_TRUE(result.consistent) << "deal " << r.id << ": " << result.reason;
    if (r.gameType == 2) ++forty;
  }
  EXPECT_EQ(forty, kDeals / 2);
}

// A fault put into a good record, and a word the reason must contain.
struct Tamper {
  // Label shown in the trace when this case fails.
  const char* what;
  // Changes a copy of the good record to carry one fault.
  std::function<void(DealRecord&)> apply;
  // A piece of text that the replay's reason must contain; it is matched as a substring, not as
  // the whole reason.
  const char* reason;
};

// The first play that is not a pass, and the first pass.
PlayEntry& FirstPlay(DealRecord& r, int skip = 0) {
  // skip counts down only on plays that are not passes. With skip 0 this returns the first real
  // play; with skip 1 it returns the second.
  for (PlayEntry& p : r.plays)
    if (!p.IsPass() && skip-- == 0) return p;
  // If there are fewer real plays than asked for, it falls back to the first entry, whatever that
  // is.
  return r.plays.front();
}

TEST(HistoryReplayTest, EachKindOfFaultIsFoundAndNamed) {
  // The untouched record must replay consistent first, so that each failure below comes from its
  // tamper alone.
  const DealRecord good = RecordedDeal(4);
  ASSERT_TRUE(ReplayRecordedDeal(good).consistent) << ReplayRecordedDeal(good).reason;
  // Taken from the good record and captured by value, so the wrong-digger case always names the
  // seat after the true digger.
  const int digger = good.digger;
  // Each entry breaks a single rule of an otherwise good record: the level, base score, deal,
  // pack, bidding, digger, turn order, held cards, row, lead, winner, score, end of play and
  // forfeit.
  const Tamper tampers[] = {
      {"unknown level", [](DealRecord& r) { r.level = 4; }, "level"},
      {"base score of another level", [](DealRecord& r) { r.baseScore = r.baseScore == 1 ? 10 : 1; }, "base score"},
      {"a card dealt twice", [](DealRecord& r) { r.hands[3][0] = r.hands[1][0]; }, "dealt twice"},
      {"a short hand", [](DealRecord& r) { r.hands[2].pop_back(); }, "was dealt"},
      {"not a card", [](DealRecord& r) { r.bottom[0] = 52; }, "not a card"},
      {"the pack of the other game", [](DealRecord& r) { r.gameType = 3 - r.gameType; }, "was dealt"},
      {"a bid out of turn", [](DealRecord& r) { r.bids[0].seat = NextSeat(r.bids[0].seat); }, "turn"},
      {"a bid not above the one before",
       [](DealRecord& r) {
         // Two bids of 2 in turn: the second is equal to the first, not above it.
         r.bids = {{r.bids[0].seat, 2}, {NextSeat(r.bids[0].seat), 2}};
       },
       "not above"},
      {"the wrong digger", [digger](DealRecord& r) { r.digger = NextSeat(digger); }, "digger"},
      {"a play by the wrong seat", [](DealRecord& r) { r.plays[0].seat = NextSeat(r.plays[0].seat); }, "turn"},
      {"a card its seat does not hold",
       [](DealRecord& r) {
         PlayEntry& p = FirstPlay(r);
         // The card comes from the next seat's dealt hand. Each card is dealt once, so the playing
         // seat cannot hold it.
         p.cards[0] = r.hands[NextSeat(p.seat)][0];
       },
       "does not hold"},
      {"the wrong row", [](DealRecord& r) { FirstPlay(r).row += 1; }, "classifies"},
      {"a pass where the seat leads", [](DealRecord& r) { r.plays[0] = {r.plays[0].seat, -1, {}}; }, "lead"},
      {"the wrong winner", [](DealRecord& r) { r.winner = NextSeat(r.winner); }, "winner"},
      {"a score the rules do not give", [](DealRecord& r) { r.scores[1] += 1; }, "score"},
      {"a play after the end",
       [](DealRecord& r) {
         // Adds a pass by the seat after the winner, after the winner has already gone out.
         r.plays.push_back({NextSeat(r.winner), -1, {}});
       },
       "went out"},
      {"forfeited but someone went out", [](DealRecord& r) { r.forfeited = true; }, "forfeited"},
  };
  for (const Tamper& t : tampers) {
    SCOPED_TRACE(t.what);
    // Each tamper starts from a fresh copy of the good record, so the faults never pile up.
    DealRecord r = good;
    t.apply(r);
    const ReplayResult result = ReplayRecordedDeal(r);
    EXPECT_FALSE(result.consistent);
    EXPECT_NE(result.reason.find(t.reason), std::string::npos) << result.reason;
  }
}

// A deal given up by the human at seat 2 partway through play. The forfeit score takes 6 base from
// that seat and gives 3 base to each other seat. With base 10 that is +30, -60 and +30, which sums
// to zero.
TEST(HistoryReplayTest, ADealGivenUpIsConsistentWithTheForfeitScore) {
  DealRecord r = RecordedDeal(2);
  r.seats[2].human = true;
  r.forfeited = true;
  r.winner = 0;
  // The plays are cut to the first five; no one went out, so the winner is 0.
  r.plays.resize(5);
  const int base = r.baseScore;
  r.scores[1] = 3 * base;
  r.scores[2] = -6 * base;
  r.scores[3] = 3 * base;
  ReplayResult result = ReplayRecordedDeal(r);
  EXPECT_TRUE(result.consistent) << result.reason;
  // Even cut short, the replay ends on an END frame.
  EXPECT_EQ(result.frames.back().kind, ReplayFrame::END);

  // Given up while the bids were still coming: the one bid so far, or the
  // first bidder at 1 when it was 不叫.
  r.plays.clear();
  r.bids.resize(1);
  if (r.bids[0].bid == 3) r.bids[0].bid = 1;
  r.digger = r.bids[0].seat;
  // A first bid of 0 records the first bidder as digger at 1, as the comment above says.
  r.diggerBid = std::max(r.bids[0].bid, 1);
  result = ReplayRecordedDeal(r);
  EXPECT_TRUE(result.consistent) << result.reason;

  // The same forfeit with no digger named must not replay.
  DealRecord nobody = r;
  nobody.digger = nobody.diggerBid = 0;
  EXPECT_FALSE(ReplayRecordedDeal(nobody).consistent);
  // Seat 2 now loses 5 base while the others still gain 3 each, so the scores no longer match the
  // forfeit score.
  r.scores[2] = -5 * base;
  EXPECT_FALSE(ReplayRecordedDeal(r).consistent);
}

// The table's recorder on a deal given up during the bidding names the
// highest bidder so far, else the first bidder at 1; 托管 marks only the deal
// under way when it played.
TEST(HistoryRecorderTest, ADealGivenUpDuringTheBiddingAndTheAutoplayMark) {
  const struct {
    // The bids entered in turn, starting from the first bidder.
    std::vector<int> bids;  // in turn from the first bidder
    // How many seats after the first bidder the expected digger sits.
    int diggerAfterFirst;   // seats after the first bidder
    int diggerBid;
    bool autoplay;
  } cases[] = {{{}, 0, 1, false}, {{0}, 0, 1, true}, {{0, 2}, 1, 2, false}, {{1, 0}, 0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bids));
    std::vector<DealRecord> written;
    DealRecorder recorder([&](DealRecord& r) { written.push_back(r); });
    AnsweringTable table(recorder);  // Yes to the forfeit question
    // Marked before any deal exists, this must leave no trace: the cases without autoplay expect
    // the record to say false.
    recorder.MarkAutoplay();  // no deal under way: nothing to mark
    const SelfPlaySetup setup = QuickSetup(3);
    TableDeal s;
    s.m_gameType = setup.gameType;
    s.m_gameLevel = setup.gameLevel;
    for (int seat = 1; seat < SEATS; ++seat) s.m_player[seat] = setup.players[seat];
    s.m_clock = CalendarClock::Fixed(setup.clock);
    ASSERT_TRUE(PrepareTableDeal(s));
    // The deal goes through the table, so the recorder sees the dealt step before any bid.
    ShuffleAndDeal(s, table);
    for (int bid : c.bids) {
      const int seat = s.m_turnSeat;
      // Each bid is noted with the state as it stood before that bid. The state is then moved on
      // by hand: the bid is taken only when it is higher, and the turn passes on.
      table.NoteDealStep(s, DealStep::Bid(seat, bid));
      if (bid > s.m_bid) {
        s.m_bid = bid;
        s.m_digger = seat;
      }
      ++s.m_bidTurns;
      s.m_turnSeat = NextSeat(seat);
    }
    if (c.autoplay) recorder.MarkAutoplay();
    // AnsweringTable answers Yes, so the deal ends as given up and the recorder writes exactly one
    // record.
    ASSERT_TRUE(ConfirmForfeit(s, table));
    ASSERT_EQ(written.size(), 1u);
    const DealRecord& r = written[0];
    // The expected digger is found by walking NextSeat diggerAfterFirst times from the first
    // bidder.
    int digger = s.m_firstSeat;
    for (int k = 0; k < c.diggerAfterFirst; ++k) digger = NextSeat(digger);
    EXPECT_EQ(r.digger, digger);
    EXPECT_EQ(r.diggerBid, c.diggerBid);
    EXPECT_TRUE(r.forfeited);
    EXPECT_EQ(r.autoplay, c.autoplay);
    const ReplayResult replay = ReplayRecordedDeal(r);
    EXPECT_TRUE(replay.consistent) << replay.reason;
  }
}

// A networked deal's hands are known only at its end: rebuilt from what each
// seat played and kept, they are the hands it was dealt, and it replays.
TEST(HistoryRecorderTest, ANetworkedDealRecordsTheHandsAsDealtFromItsEnd) {
  for (int k : {0, 1, 2, 3}) {
    SCOPED_TRACE(k);
    DealRecord networked;
    // The callback keeps the last record written. A second copy of the same deal, played locally,
    // is compared with it below.
    DealRecorder recorder([&](DealRecord& r) { networked = r; }, 0);
    recorder.SetClock([] { return std::string("2026-12-13T12:00:00Z"); });
    // Marked once dealt, as the window at a networked table does.
    class MarkingTable : public RecordedTable {
     public:
      using RecordedTable::RecordedTable;
      // Set after construction. While it is null, steps are only passed on.
      DealRecorder* marked = nullptr;
      void NoteDealStep(const DealState& s, const DealStep& step) override {
        // The step reaches the recorder first. The networked mark then lands on a deal that
        // already exists.
        RecordedTable::NoteDealStep(s, step);
        if (step.kind == DealStep::DEALT && marked) marked->MarkNetworked();
      }
    } table(recorder);
    table.marked = &recorder;
    PlaySelfPlayDeal(QuickSetup(k), table);
    // The same setup played locally gives the hands as dealt, to compare with the networked record
    // rebuilt from its end.
    const DealRecord local = RecordedDeal(k);
    ASSERT_TRUE(networked.networked);
    EXPECT_FALSE(local.networked);
    // Hands and bottom are compared sorted; only which cards each seat held is checked.
    for (int seat = 1; seat < HISTORY_SEATS; ++seat) EXPECT_EQ(Sorted(networked.hands[seat]), Sorted(local.hands[seat])) << seat;
    EXPECT_EQ(Sorted(networked.bottom), Sorted(local.bottom));
    const ReplayResult replay = ReplayRecordedDeal(networked);
    EXPECT_TRUE(replay.consistent) << replay.reason;
  }
}

TEST(HistoryReplayTest, EveryFrameShowsEveryCardOnceAndFaceUp) {
  const DealRecord r = RecordedDeal(7);
  const ReplayResult result = ReplayRecordedDeal(r);
  ASSERT_TRUE(result.consistent) << result.reason;
  // One frame for each bid and each play, plus three more.
  ASSERT_EQ(result.frames.size(), 1 + r.bids.size() + 1 + r.plays.size() + 1);
  // Game type 2 uses a 46-card pack; any other type uses 52.
  const int pack = r.gameType == 2 ? 46 : 52;
  for (const ReplayFrame& f : result.frames) {
    const TableDeal& s = f.table;
    std::vector<int> shown;
    for (int seat = 1; seat < SEATS; ++seat)
      shown.insert(shown.end(), s.m_hand[seat], s.m_hand[seat] + s.m_handLen[seat]);
    shown.insert(shown.end(), s.m_bottom, s.m_bottom + s.m_bottomCount);
    int played = 0;
    // Every card in CARD_COUNT must be face up. Only cards in the pack whose owner is -1 to -3
    // count as played.
    for (int c = 0; c < CARD_COUNT; ++c) {
      const bool inPack = IsCardInPack(pack, c);
      if (inPack && s.m_owner[c] <= -1 && s.m_owner[c] >= -3) ++played;
      EXPECT_TRUE(s.m_cardPos[c].faceUp);
    }
    // No card may be shown twice. Cards shown plus cards played must add up to the whole pack.
    std::vector<int> unique = Sorted(shown);
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), shown.size());
    EXPECT_EQ(static_cast<int>(shown.size()) + played, pack);
  }
}

}  // namespace
