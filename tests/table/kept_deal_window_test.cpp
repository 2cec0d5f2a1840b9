// The deal in progress at the table survives a program that is stopped
// midway (the window destroyed without closing, as a kill leaves it): the
// next start takes it back as it stood and it is recorded whole; a kept
// deal that cannot go on counts as the human's forfeit, saved, and the
// player is told. Closing the window still asks as before.
#include <sys/stat.h>

#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "history/deal_replay.h"
#include "history/history_store.h"
#include "history/kept_deal_file.h"
#include "modal_answerer.h"
#include "players/dialogs/game_level_dlg.h"
#include "table/history/table_history.h"
#include "table_fixture.h"
#include "widgets/ui_language.h"

namespace {

constexpr int TIME_DIVISOR = 50;

// Leaves the new-game dialog (and the chooser it may open first) with 退出,
// as a player who does not want to play.
class NewGameLeaver {
 public:
  NewGameLeaver() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || qobject_cast<QMessageBox*>(dialog) || qobject_cast<CGameOverDlg*>(dialog)) return;
      ++opened;
      dialog->reject();
    });
    m_timer.start();
  }
  int opened = 0;  // dialogs left

 private:
  QTimer m_timer;
};

class KeptDealWindowTest : public TableWindowTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillan-kept-deal-XXXXXX";
    m_dir = mkdtemp(pattern);
    m_dir += '/';
    std::filesystem::create_directory(m_dir + "save");
    // The window's preferences go to the test's own folder.
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_dir + "config"));
    TableWindowTest::SetUp();
    SeatForQuickDeals(TIME_DIVISOR);
  }
  void TearDown() override {
    m_window.reset();
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    std::filesystem::remove_all(m_dir);
  }
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    return std::make_unique<CMorvelDlg>(m_settings, m_dir, &m_sound);
  }

  TableDeal& Deal() { return m_window->Deal(); }
  bool HumanToBid() { return ButtonShown(BTN_NO_BID) && m_window->Button(BTN_NO_BID)->isEnabled(); }
  bool HumanToPlay() { return ButtonShown(BTN_PLAY) && !m_window->ComputersPlaying(); }
  bool HumanToAct() { return HumanToBid() || HumanToPlay(); }

  // One decision of the human: no bid; the hint's play, else a pass.
  void HumanActs() {
    if (HumanToBid()) {
      ClickButton(BTN_NO_BID);
      return;
    }
    ClickButton(BTN_HINT);
    if (ButtonShown(BTN_PLAY)) ClickButton(m_window->Button(BTN_PLAY)->isEnabled() ? BTN_PLAY : BTN_PASS);
  }

  // Deals and plays until the human has made `decisions` decisions and is to act again.
  void PlayUntilDecisions(int decisions) {
    m_window->OnDeal();
    for (int n = 0;; ++n) {
      ASSERT_TRUE(WaitUntil([&] { return HumanToAct(); })) << "the human never got a turn";
      if (n == decisions) return;
      HumanActs();
    }
  }

  // What a kill leaves: the files on disk, nothing of the window's memory.
  // The next start reads the settings file as the program does.
  void Stop() {
    m_window.reset();
    m_settings = SettingsData();
    ASSERT_EQ(LoadSettings(m_dir, m_settings).status, LoadStatus::Ok);
  }
  void StartAgain() {
    m_window = MakeWindow();
    m_window->show();
    ResizeClient(808, 518);
    m_window->SetTimeDivisor(TIME_DIVISOR);
  }

  std::vector<DealRecord> Recorded() {
    HistoryReader reader(HistoryFilePath(m_dir));
    std::vector<DealRecord> deals;
    if (reader.Open() == HistoryReader::Status::Ok) reader.ReadDeals(deals);
    return deals;
  }

  std::string m_dir;
  QByteArray m_oldConfig;
};

TEST_F(KeptDealWindowTest, ADealStoppedMidwayGoesOnWhereItStoodAndIsRecordedWhole) {
  ModalAnswerer answers;
  PlayUntilDecisions(2);
  ASSERT_FALSE(HasFatalFailure());
  const std::optional<KeptTableDeal> before = KeepTableDeal(Deal(), 0);
  ASSERT_TRUE(before.has_value());
  const std::optional<DealProgress> progress = m_window->History()->Progress();
  ASSERT_TRUE(progress.has_value());

  const std::string file = KeptDealFilePath(m_dir);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0) << "the deal in progress is not on disk";
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const KeptDealRead onDisk = ReadKeptDealFile(m_dir);
  ASSERT_EQ(onDisk.status, KeptDealStatus::Ok) << onDisk.reason;
  EXPECT_TRUE(onDisk.contents.deal == *before) << "the file is not the deal as it stands";

  Stop();
  StartAgain();
  NewGameLeaver leaver;
  m_window->OpenTable();
  EXPECT_EQ(leaver.opened, 0) << "the new-game dialog opened instead of the deal";
  for (const std::string& told : answers.questions)
    EXPECT_NE(told.find("热键"), std::string::npos) << "told at the start: " << told;  // no boss key offscreen
  EXPECT_EQ(m_settings.rosters.m_currentHuman, 0);
  EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Quillan - Tester"));
  const std::optional<KeptTableDeal> after = KeepTableDeal(Deal(), 0);
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(*after == *before) << "the table does not show the deal as it stood";
  EXPECT_EQ(CheckDealInvariants(Deal()), "");

  // The human acts where he stood, and the deal plays on to its end.
  ASSERT_TRUE(WaitUntil([&] { return HumanToAct(); }));
  for (int turn = 0; turn < 400 && answers.results == 0; ++turn) {
    ASSERT_TRUE(WaitUntil([&] { return HumanToAct() || answers.results > 0; }));
    if (answers.results == 0) HumanActs();
  }
  ASSERT_EQ(answers.results, 1);
  EXPECT_FALSE(std::filesystem::exists(file)) << "a scored deal is still kept";
  const std::vector<DealRecord> deals = Recorded();
  ASSERT_EQ(deals.size(), 1u);
  const DealRecord& whole = deals[0];
  EXPECT_FALSE(whole.forfeited);
  EXPECT_EQ(whole.started, progress->record.started);
  EXPECT_EQ(whole.hands[2], progress->record.hands[2]);
  EXPECT_EQ(whole.bids, progress->record.bids);
  ASSERT_GE(whole.plays.size(), progress->record.plays.size());
  EXPECT_TRUE(std::equal(progress->record.plays.begin(), progress->record.plays.end(), whole.plays.begin()));
  const ReplayResult replay = ReplayRecordedDeal(whole);
  EXPECT_TRUE(replay.consistent) << replay.reason;
  SettingsData saved;
  ASSERT_EQ(PeekSettings(m_dir, saved).status, LoadStatus::Ok);
  EXPECT_EQ(saved.rosters.m_humanPlayers.At(0).deals, 1);
}

TEST_F(KeptDealWindowTest, ClosingDuringADealStillAsksAndForgetsTheDealGivenUp) {
  ModalAnswerer answers;
  answers.yesNo = {false, true};
  PlayUntilDecisions(1);
  ASSERT_FALSE(HasFatalFailure());
  const std::string file = KeptDealFilePath(m_dir);
  ASSERT_TRUE(std::filesystem::exists(file));
  m_window->OnCancel();
  ASSERT_EQ(answers.questions.size(), 1u);
  EXPECT_TRUE(m_window->isVisible()) << "declined: the deal goes on";
  EXPECT_TRUE(std::filesystem::exists(file));
  m_window->OnCancel();
  ASSERT_EQ(answers.questions.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(file)) << "a deal given up is still kept";
  SettingsData saved;
  ASSERT_EQ(PeekSettings(m_dir, saved).status, LoadStatus::Ok);
  EXPECT_EQ(saved.rosters.m_humanPlayers.At(0).losses, 1);
}

// How a kept deal comes to be one that cannot go on.
struct Spoiler {
  const char* name;
  void (*spoil)(const std::string& file, SettingsData& settings);
  bool keptAside;  // the file is kept aside rather than removed
};
void PrintTo(const Spoiler& spoiler, std::ostream* os) { *os << spoiler.name; }

void FlipLastByte(const std::string& file, SettingsData&) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(-1, std::ios::end);
  const char c = static_cast<char>(f.get() ^ 0x5A);
  f.seekp(-1, std::ios::end);
  f.put(c);
}
void OtherVersion(const std::string& file, SettingsData&) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(8);
  f.put(static_cast<char>(KEPT_DEAL_VERSION + 1));
}
void Truncate(const std::string& file, SettingsData&) { std::filesystem::resize_file(file, 30); }
// The player on the left is no longer among the virtual players.
void OpponentGone(const std::string&, SettingsData& settings) {
  settings.rosters.m_virtualPlayers.RemoveAt(settings.rosters.m_humanPlayers.At(0).seat1VP);
}

class KeptDealLost : public KeptDealWindowTest, public ::testing::WithParamInterface<Spoiler> {};

TEST_P(KeptDealLost, CountsAsAForfeitSavedAndTold) {
  {
    ModalAnswerer answers;
    PlayUntilDecisions(1);
    ASSERT_FALSE(HasFatalFailure());
  }
  const CARDPLAYER atStart = m_settings.rosters.m_humanPlayers.At(0);
  const std::int32_t base = Deal().m_baseScore;
  const std::string file = KeptDealFilePath(m_dir);
  Stop();
  GetParam().spoil(file, m_settings);
  StartAgain();

  ModalAnswerer answers;
  NewGameLeaver leaver;
  m_window->OpenTable();
  ASSERT_FALSE(answers.questions.empty()) << "the player was not told";
  const std::string& told = answers.questions[0];
  EXPECT_NE(told.find("无法继续"), std::string::npos) << told;
  EXPECT_NE(told.find("Tester"), std::string::npos) << told;
  EXPECT_NE(told.find("扣 " + std::to_string(6 * base) + " 分"), std::string::npos) << told;
  EXPECT_GE(leaver.opened, 1) << "the new-game dialog follows";
  EXPECT_FALSE(std::filesystem::exists(file)) << "a lost deal would be counted again";
  bool aside = false;
  for (const auto& e : std::filesystem::directory_iterator(m_dir + "save"))
    aside = aside || e.path().filename().string().rfind("deal-in-progress.dat.damaged-", 0) == 0;
  EXPECT_EQ(aside, GetParam().keptAside);

  // As leaving the deal would count it, and on disk, where the loser is still
  // the last at the table (the new-game dialog offers him).
  SettingsData saved;
  ASSERT_EQ(PeekSettings(m_dir, saved).status, LoadStatus::Ok);
  EXPECT_EQ(saved.storedCurrentHuman, 0);
  for (const PlayerRosters* rosters : {&m_settings.rosters, &saved.rosters}) {
    const CARDPLAYER& human = rosters->m_humanPlayers.At(0);
    EXPECT_EQ(human.deals, atStart.deals + 1);
    EXPECT_EQ(human.losses, atStart.losses + 1);
    EXPECT_EQ(human.totalScore, atStart.totalScore - 6 * base);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptDealLost,
                         ::testing::Values(Spoiler{"Damaged", FlipLastByte, true},
                                           Spoiler{"OtherVersion", OtherVersion, true},
                                           Spoiler{"Truncated", Truncate, true},
                                           Spoiler{"OpponentGone", OpponentGone, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(KeptDealWindowTest, ThePlayerIsToldInEnglishToo) {
  ASSERT_EQ(WriteSettings(m_dir, m_settings), 0);  // Tester at the table, level 1
  std::ofstream(KeptDealFilePath(m_dir), std::ios::binary) << "no deal at all";
  Stop();
  StartAgain();
  ShowLanguage(UiLanguage::English);
  ModalAnswerer answers;
  NewGameLeaver leaver;
  m_window->OpenTable();
  ShowLanguage(UiLanguage::Chinese);
  ASSERT_FALSE(answers.questions.empty());
  const std::string& told = answers.questions[0];
  EXPECT_NE(told.find("cannot be resumed: the file that kept it is damaged."), std::string::npos) << told;
  EXPECT_NE(told.find("Tester loses 6 points."), std::string::npos) << told;
  EXPECT_NE(told.find("The file has been kept as:"), std::string::npos) << told;
  EXPECT_EQ(m_settings.rosters.m_humanPlayers.At(0).losses, 1);
}
