// The deal history at the table: a deal played in the window and a forfeited
// one are recorded; a damaged file is kept aside and the player told once;
// the record list, the replay and the statistics only read.
#include <QComboBox>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <set>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "flow/deal_start.h"
#include "history/deal_replay.h"
#include "history/history_store.h"
#include "modal_answerer.h"
#include "rules/dealing.h"
#include "table/auto_play.h"
#include "table/history/history_dlg.h"
#include "table/history/replay_dlg.h"
#include "table/history/stats_dlg.h"
#include "table/history/table_history.h"
#include "table/table_renderer.h"
#include "table_fixture.h"
#include "widgets/ui_language.h"

namespace {

constexpr int TIME_DIVISOR = 50;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string. The
// tests use it to check that a replay leaves the history file byte for byte as it was, and that
// the damaged file kept aside still holds its bytes.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Clicks away the information boxes the table shows, keeping their texts.
class InfoAnswerer {
 public:
  // Every 5 ms the timer looks at the active modal widget. It records the text of each message box
  // it finds and accepts it, so a test can count how often the player was told something.
  InfoAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // Boxes offering Yes are questions. They are left alone so that a yes/no answerer, not
        // this one, decides them.
        if (box->standardButtons() & QMessageBox::Yes) return;  // a question: the other answerer's
        texts.push_back(box->text().toStdString());
        box->accept();
      }
    });
    m_timer.start();
  }
  // Texts in the order the boxes appeared.
  std::vector<std::string> texts;

 private:
  QTimer m_timer;
};

// The result dialog gets its answer; information boxes are left to the test.
class ResultAnswerer {
 public:
  // Polls every 5 ms for the result dialog, counts it and rejects it. Results() falls back to this
  // count when a test has dropped m_answers.
  ResultAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* result = qobject_cast<CGameOverDlg*>(QApplication::activeModalWidget())) {
        ++results;
        result->reject();
      }
    });
    m_timer.start();
  }
  int results = 0;

 private:
  QTimer m_timer;
};

// Each test gets its own temporary data folder, so history and settings files never carry over
// between tests.
class HistoryWindowTest : public TableWindowTest {
 protected:
  // The folder, its save subfolder and any prepared files exist before TableWindowTest::SetUp
  // runs. Anything that SetUp builds through MakeWindow therefore already sees them.
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array rather than a
    // literal.
    char pattern[] = "/tmp/quillan-table-history-XXXXXX";
    m_dir = mkdtemp(pattern);
    // The trailing slash lets paths be formed by plain concatenation, as with m_dir + "save".
    m_dir += '/';
    // The game's own data folder has its save folder: the settings are saved too.
    std::filesystem::create_directory(m_dir + "save");
    PrepareDataFolder();
    TableWindowTest::SetUp();
    SeatForQuickDeals(TIME_DIVISOR);
  }
  void TearDown() override {
    // The window is destroyed before its data folder is removed.
    TableWindowTest::TearDown();
    m_window.reset();
    std::filesystem::remove_all(m_dir);
  }
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    // The window is given the temporary folder as its data folder, so the history and settings it
    // writes land there.
    return std::make_unique<CMorvelDlg>(m_settings, m_dir, &m_sound);
  }
  // Hook for subclasses to place files in the folder before the window is made.
  // DamagedHistoryWindowTest writes an unreadable history file here.
  virtual void PrepareDataFolder() {}

  TableDeal& Deal() { return m_window->Deal(); }
  std::string File() const { return HistoryFilePath(m_dir); }

  // A bid is due only when the no-bid button is both shown and enabled.
  bool HumanToBid() { return ButtonShown(BTN_NO_BID) && m_window->Button(BTN_NO_BID)->isEnabled(); }
  // The human is to play when the play button shows and the computers are not in the middle of
  // their turns.
  bool HumanToPlay() { return ButtonShown(BTN_PLAY) && !m_window->ComputersPlaying(); }

  // Deals and lets the hint play for the human until the result shows.
  void PlayOneDeal() {
    m_window->OnDeal();
    // The 400-turn bound keeps a stuck deal from looping forever.
    for (int turn = 0; turn < 400; ++turn) {
      // ASSERT and FAIL here return only from PlayOneDeal. Callers must check HasFatalFailure()
      // afterwards.
      ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || Results() > 0; }));
      if (Results() > 0) return;
      if (HumanToBid()) {
        ClickButton(BTN_NO_BID);
        continue;
      }
      ClickButton(BTN_HINT);
      // If the play button is gone after the hint, nothing is clicked and the loop waits again.
      if (!ButtonShown(BTN_PLAY)) continue;
      // Plays when the button is enabled, otherwise passes.
      ClickButton(m_window->Button(BTN_PLAY)->isEnabled() ? BTN_PLAY : BTN_PASS);
    }
    FAIL() << "the deal did not end";
  }

  // Opens a fresh reader on each call. Failures are non-fatal expectations, so the returned list
  // may be empty or partial.
  std::vector<DealRecord> Recorded() {
    HistoryReader reader(File());
    std::vector<DealRecord> deals;
    EXPECT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
    EXPECT_TRUE(reader.ReadDeals(deals)) << reader.Error();
    return deals;
  }

  // The ModalAnswerer's count wins; with neither answerer present there are no results.
  int Results() const { return m_answers ? m_answers->results : m_results ? m_results->results : 0; }

  std::string m_dir;
  // Questions and results; a test that watches the information boxes itself
  // answers only the results.
  std::optional<ModalAnswerer> m_answers{std::in_place};
  std::optional<ResultAnswerer> m_results;
};


TEST_F(HistoryWindowTest, APlayedDealAndAForfeitedOneAreRecorded) {
  // Taken before the deal so that the recorded score can be checked against the change in total.
  const int before = m_settings.rosters.m_humanPlayers.At(0).totalScore;
  PlayOneDeal();
  ASSERT_FALSE(HasFatalFailure());
  // The deal is recorded once the result shows; waiting for the computers to stop keeps the checks
  // away from a table that is still moving.
  ASSERT_TRUE(WaitUntil([&] { return !m_window->ComputersPlaying(); }));
  EXPECT_EQ(m_window->History()->Written(), 1);
  std::vector<DealRecord> deals = Recorded();
  ASSERT_EQ(deals.size(), 1u);
  const DealRecord& played = deals[0];
  EXPECT_EQ(played.seats[2].nickname, "Tester");
  EXPECT_TRUE(played.seats[2].human);
  EXPECT_FALSE(played.seats[1].human);
  // With fresh settings, seat 1 holds the first virtual player in the roster.
  EXPECT_EQ(played.seats[1].nickname, NicknameUtf8(m_settings.rosters.m_virtualPlayers.At(0)));
  EXPECT_EQ(played.winner, Deal().m_dealOver);
  EXPECT_FALSE(played.forfeited);
  EXPECT_FALSE(played.autoplay);
  // The recorded score must be exactly what was added to the human's total, e.g. a total of 100
  // before and 130 after means scores[2] is 30.
  EXPECT_EQ(played.scores[2], m_settings.rosters.m_humanPlayers.At(0).totalScore - before)
      << "the score change as applied to the statistics";
  const ReplayResult replay = ReplayRecordedDeal(played);
  EXPECT_TRUE(replay.consistent) << replay.reason;

  // The next deal is given up for another one while the human is to act.
  m_window->OnDeal();
  ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay(); }));
  m_window->History()->MarkAutoplay();  // as 托管 does when it plays for the human
  // Queues a yes for the question that the second OnDeal asks while a deal is still running.
  m_answers->yesNo = {true};
  // Starting a new deal mid-deal asks one question. Answering yes gives the current deal up, which
  // writes it as the second record.
  m_window->OnDeal();
  ASSERT_EQ(m_answers->questions.size(), 1u);
  deals = Recorded();
  ASSERT_EQ(deals.size(), 2u);
  const DealRecord& given = deals[1];
  EXPECT_TRUE(given.forfeited);
  EXPECT_TRUE(given.autoplay);
  // A given-up deal records no winner.
  EXPECT_EQ(given.winner, 0);
  // Worked through: with a base score of 10, the human loses 60 and seat 1 gains 30.
  EXPECT_EQ(given.scores[2], -6 * Deal().m_baseScore);
  EXPECT_EQ(given.scores[1], 3 * Deal().m_baseScore);
  EXPECT_TRUE(ReplayRecordedDeal(given).consistent) << ReplayRecordedDeal(given).reason;
}

TEST_F(HistoryWindowTest, ADealPlayedUnderAutoPlayIsMarkedAndReplaysConsistent) {
  m_window->OnDeal();
  m_window->Action(CMD_AUTO_PLAY)->trigger();  // 托管 plays the human's seat
  ASSERT_TRUE(m_window->AutoPlayer().IsOn());
  // Auto-play plays a whole deal, so the wait is longer than the default.
  ASSERT_TRUE(WaitUntil([&] { return Results() > 0; }, 60000)) << "托管 did not finish the deal";
  m_window->AutoPlayer().SetOn(false);
  const std::vector<DealRecord> deals = Recorded();
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_TRUE(deals[0].autoplay);
  EXPECT_FALSE(deals[0].forfeited);
  const ReplayResult replay = ReplayRecordedDeal(deals[0]);
  EXPECT_TRUE(replay.consistent) << replay.reason;
}

// From the moment the result shows, the settings file holds the deal's
// statistics and score: whatever ends the program then, the two files agree.
TEST_F(HistoryWindowTest, TheResultShowsOnceTheSettingsFileAgreesWithTheHistory) {
  const CARDPLAYER human = m_settings.rosters.m_humanPlayers.At(0);
  std::optional<SettingsData> onDisk;
  std::vector<DealRecord> recorded;
  // Runs on each modal that the answerer sees. Only the first result dialog triggers a read of the
  // settings file and the history from disk, while the dialog is still open.
  m_answers->look = [&](QWidget* w) {
    if (onDisk || !qobject_cast<CGameOverDlg*>(w)) return;
    onDisk.emplace();
    PeekSettings(m_dir, *onDisk);
    recorded = Recorded();
  };
  PlayOneDeal();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(onDisk.has_value());
  ASSERT_EQ(recorded.size(), 1u);
  ASSERT_EQ(onDisk->rosters.m_humanPlayers.Size(), 1);
  const CARDPLAYER& saved = onDisk->rosters.m_humanPlayers.At(0);
  EXPECT_EQ(saved.deals, 1);
  EXPECT_EQ(saved.wins + saved.losses, 1);
  EXPECT_EQ(saved.totalScore - human.totalScore, recorded[0].scores[2]);
  // This virtual player's total equals this one deal's score, so the test takes that player to
  // start at zero.
  const CARDPLAYER& left = onDisk->rosters.m_virtualPlayers.At(human.seat1VP);
  EXPECT_EQ(left.deals, 1);
  EXPECT_EQ(left.totalScore, recorded[0].scores[1]);
}

class DamagedHistoryWindowTest : public HistoryWindowTest {
 protected:
  void PrepareDataFolder() override {
    // Bytes that are not an SQLite database, written before the window opens the history.
    std::ofstream(HistoryFilePath(m_dir), std::ios::binary) << "these bytes are no database";
  }
};

TEST_F(DamagedHistoryWindowTest, TheFileIsKeptAsideAndThePlayerToldOnce) {
  // Without the ModalAnswerer, InfoAnswerer sees the information boxes. ResultAnswerer still
  // dismisses result dialogs so that PlayOneDeal can finish.
  m_answers.reset();
  m_results.emplace();
  InfoAnswerer info;
  // Called twice on purpose: only one box may appear.
  m_window->History()->TellOnce();
  m_window->History()->TellOnce();
  ASSERT_EQ(info.texts.size(), 1u);
  std::string kept;
  for (const auto& entry : std::filesystem::directory_iterator(m_dir))
    if (entry.path().filename().string().rfind("history.sqlite.damaged-", 0) == 0) kept = entry.path().string();
  ASSERT_FALSE(kept.empty());
  // The kept file must hold the original bytes untouched.
  EXPECT_EQ(ReadFile(kept), "these bytes are no database");
  // The message must give the kept file's full path so the player can find it.
  EXPECT_NE(info.texts[0].find(kept), std::string::npos) << info.texts[0];

  PlayOneDeal();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Recorded().size(), 1u) << "the deals go into the new file";
  // Gives any late second box time to appear before the count is checked.
  QTest::qWait(20);
  EXPECT_EQ(info.texts.size(), 1u) << "told once";
}

// Deals of two humans in both games, written as the table writes them.
void WriteDeals(const std::string& file, int count) {
  HistoryWriter writer(file);
  for (int k = 0; k < count; ++k) {
    DealRecord r;
    // Minutes run from 10 to 59, so the time string always has two-digit minutes.
    r.started = r.ended = "2026-12-13T12:" + std::to_string(10 + k % 50) + ":00Z";
    // Types alternate starting with 1. With ids starting at 1, even ids are type 2.
    r.gameType = 1 + k % 2;
    r.level = 1 + k % 3;
    // Levels 1, 2 and 3 give base scores 1, 10 and 100.
    r.baseScore = r.level == 1 ? 1 : r.level == 2 ? 10 : 100;
    r.seats[1].nickname = "葡萄小丸子";
    // Seat 2 is "Other" for k = 4, 9, 14 and 19. Of 20 deals, 16 are Tester's.
    r.seats[2].nickname = k % 5 == 4 ? "Other" : "Tester";
    r.seats[2].human = true;
    r.seats[3].nickname = "主席夸我帅";
    r.digger = 1 + k % 3;
    r.diggerBid = 1 + k % 3;
    r.winner = 1 + (k / 3) % 3;
    // The digger gains 2k and the other two lose k each, so every deal sums to zero. For k = 5
    // that is +10, -5 and -5.
    for (int seat = 1; seat <= 3; ++seat) r.scores[seat] = seat == r.digger ? 2 * k : -k;
    ASSERT_TRUE(writer.Append(r));
  }
}

// Runs one statement on the file, as some other program might.
void ExecOn(const std::string& file, const QString& sql) {
  {
    // A separately named connection keeps this one apart from the default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
    db.setDatabaseName(QString::fromStdString(file));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
}

// A deal whose row cannot be read is left out of the list and the charts, the
// player is told, and a file of a newer version is never shown as "no deals".
TEST_F(HistoryWindowTest, DealsThatCannotBeReadAreToldNotHidden) {
  WriteDeals(File(), 20);
  // Id 3 is k = 2, a Tester deal, so Tester's 16 deals drop to 15.
  ExecOn(File(), QStringLiteral("UPDATE deal SET bids = 'x' WHERE id = 3"));
  {
    CHistoryDlg list(File(), Deal().Human());
    EXPECT_EQ(list.VisibleRows(), 15) << "Tester's sixteen deals but the damaged one";
    EXPECT_TRUE(list.Notice().contains(QStringLiteral("1 局"))) << list.Notice().toStdString();
    EXPECT_EQ(list.CountLabel()->text(), QStringLiteral("共 15 局"));
    CStatsDlg stats(File(), Deal().Human());
    EXPECT_EQ(stats.Figures().deals, 15);
    EXPECT_TRUE(stats.Summary()->text().contains(list.Notice())) << stats.Summary()->text().toStdString();
  }
  // A schema version higher than the program knows. Everything is refused, and the list must say
  // so rather than show the empty-history text.
  ExecOn(File(), QStringLiteral("PRAGMA user_version = 99"));
  CHistoryDlg list(File(), Deal().Human());
  EXPECT_EQ(list.VisibleRows(), 0);
  EXPECT_FALSE(list.Notice().isEmpty());
  EXPECT_NE(list.CountLabel()->text(), QStringLiteral("还没有牌局记录"));
  CStatsDlg stats(File(), Deal().Human());
  // The statistics say exactly what the list says.
  EXPECT_EQ(stats.Summary()->text(), list.Notice());
}

// Why a deal could not be written, told in the player's language without the
// database's own words, one text for each cause.
TEST(HistoryProblemText, TellsEachCauseInThePlayersLanguage) {
  const HistoryFault faults[] = {HistoryFault::Damaged, HistoryFault::Newer,      HistoryFault::Foreign,
                                 HistoryFault::Locked,  HistoryFault::Full,       HistoryFault::Unwritable,
                                 HistoryFault::WriteError};
  // Counts only ASCII letters, so digits and punctuation in a Chinese text do not trip it.
  const auto hasLatin = [](const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
  };
  // The range covers CJK symbols and punctuation, kana and the main unified ideograph block.
  const auto hasHan = [](const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() < 0xA000; });
  };
  for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
    ShowLanguage(language);
    const bool chinese = language == UiLanguage::Chinese;
    std::set<QString> texts;
    for (HistoryFault fault : faults) {
      // The empty second argument leaves only the fault itself to shape the text.
      const QString text = TableHistory::ProblemText(fault, {});
      SCOPED_TRACE(text.toStdString());
      EXPECT_FALSE(text.isEmpty());
      EXPECT_FALSE(chinese ? hasLatin(text) : hasHan(text));
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), std::size(faults)) << "each cause its own words";
    EXPECT_TRUE(TableHistory::ProblemText(HistoryFault::Full, {}).contains(chinese ? "磁盘已满" : "full"));
    EXPECT_TRUE(TableHistory::ProblemText(HistoryFault::Locked, {}).contains(chinese ? "占用" : "another program"));
    EXPECT_TRUE(TableHistory::ProblemText(HistoryFault::Unwritable, {}).contains(chinese ? "只读" : "read-only"));
    // No fault means no text.
    EXPECT_TRUE(TableHistory::ProblemText(HistoryFault::None, {}).isEmpty());
  }
  // Puts the language back for the tests that follow.
  ShowLanguage(UiLanguage::Chinese);
}

TEST_F(HistoryWindowTest, TheRecordListShowsTheHumansDealsNewestFirstAndFiltersByGame) {
  WriteDeals(File(), 20);
  CHistoryDlg dialog(File(), Deal().Human());
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_EQ(QApplication::focusWidget(), dialog.List()) << "Enter and the arrows work on the list at once";
  ASSERT_EQ(dialog.VisibleRows(), 16) << "only Tester's deals";
  // Tester's ids are 1 to 19 without 5, 10 and 15, so the newest is 19 and the oldest 1.
  EXPECT_EQ(dialog.DealIdAt(0), 19) << "newest first";
  EXPECT_EQ(dialog.DealIdAt(15), 1);
  // The combo box's index 2 is the second game type.
  dialog.TypeFilter()->setCurrentIndex(2);  // 宝鸡挖坑
  // Even Tester ids among 1 to 20, minus 10 and 20 which belong to "Other", leave 8.
  ASSERT_EQ(dialog.VisibleRows(), 8);
  for (int row = 0; row < dialog.VisibleRows(); ++row) EXPECT_EQ(dialog.DealIdAt(row) % 2, 0) << "even ids are type 2";
  // Newest on top: the arrow points down (Qt's header draws its ascending order so).
  QHeaderView* header = dialog.List()->horizontalHeader();
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  // A first click on a heading sorts its column ascending, with the arrow up; a second the other way.
  const auto clickHeading = [&](int column) {
    // Clicks the middle of the heading, in viewport coordinates.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  };
  const QAbstractItemModel* m = dialog.List()->model();
  // Compares the raw scores stored under Qt::UserRole, not the displayed texts. Equal neighbours
  // count as rising.
  const auto scoresRise = [&] {
    for (int row = 1; row < dialog.VisibleRows(); ++row)
      if (m->index(row - 1, HistoryListModel::SCORE).data(Qt::UserRole).toInt() >
          m->index(row, HistoryListModel::SCORE).data(Qt::UserRole).toInt())
        return false;
    return true;
  };
  clickHeading(HistoryListModel::SCORE);
  EXPECT_TRUE(scoresRise());
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder) << "drawn as an upward arrow";
  // The type filter is still on, so every row, the first included, is of that type.
  EXPECT_EQ(m->index(0, HistoryListModel::TYPE).data().toString(), QString::fromUtf8("宝鸡挖坑"));
  clickHeading(HistoryListModel::SCORE);
  EXPECT_FALSE(scoresRise());
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

  CStatsDlg stats(File(), Deal().Human());
  EXPECT_EQ(stats.Figures().deals, 16);
  // The opponents are 葡萄小丸子 and 主席夸我帅.
  EXPECT_EQ(stats.Figures().opponents.size(), 2u);
  for (int i = 0; i < CStatsDlg::CHARTS; ++i) EXPECT_NE(stats.Chart(i), nullptr);
}

// Many opponents with long nicknames: the charts at their first size show
// every axis label whole, the opponents beyond the last bar summed up.
TEST_F(HistoryWindowTest, TheChartsShowEveryLabelWholeWithManyOpponents) {
  {
    HistoryWriter writer(File());
    const char* opponents[] = {"葡萄小丸子", "主席夸我帅", "绝世坑神", "怕瓦落地", "埃及公主",
                               "法号智障", "一二三四五六七八", "Lucky", "Zed"};
    for (int k = 0; k < 40; ++k) {
      DealRecord r;
      r.started = r.ended = "2026-12-13T12:00:00Z";
      r.gameType = 1;
      r.level = 1;
      r.baseScore = 1;
      // Nine names cycle in seat 1 and another sits in seat 3: ten opponents in all, more than the
      // charts have bars for.
      r.seats[1].nickname = opponents[k % 9];
      r.seats[2].nickname = "Tester";
      r.seats[2].human = true;
      r.seats[3].nickname = "早起的虫子被鸟吃";
      r.digger = r.winner = 1 + k % 3;
      r.diggerBid = 1 + k % 3;
      for (int seat = 1; seat <= 3; ++seat) r.scores[seat] = seat == r.digger ? 2 : -1;
      ASSERT_TRUE(writer.Append(r));
    }
  }
  CStatsDlg stats(File(), Deal().Human());
  stats.show();
  // Lets the charts lay out at their first size before their labels are read.
  QTest::qWait(50);
  QStringList labels;
  for (int i = 0; i < CStatsDlg::CHARTS; ++i)
    for (QGraphicsItem* item : stats.Chart(i)->scene()->items())
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) labels << text->toPlainText();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("早起的虫子被鸟吃"))) << labels.join(u'|').toStdString();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("其他")));
  for (const QString& label : labels)
    EXPECT_FALSE(label.endsWith(QChar(0x2026)) || label.endsWith(QLatin1String("..."))) << label.toStdString();
}

TEST_F(HistoryWindowTest, AReplayStepsThroughTheDealAndLeavesTheTableAndTheFilesAlone) {
  PlayOneDeal();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(WaitUntil([&] { return !m_window->ComputersPlaying(); }));
  // A deal in progress while the replay runs.
  m_window->OnDeal();
  ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay(); }));
  // Snapshots taken mid-deal, compared once the replay has closed.
  const TableDeal before = Deal();
  const std::string historyBefore = ReadFile(File());
  const SettingsData settingsBefore = m_settings;

  const std::vector<DealRecord> deals = Recorded();
  ASSERT_EQ(deals.size(), 1u);
  CReplayDlg replay(deals[0], Deal().Human(), m_window.get());
  replay.show();
  ASSERT_TRUE(replay.Replay().consistent);
  const int steps = replay.StepCount();
  // Worked through: a deal with 3 bids and 20 plays gives 1 + 3 + 1 + 20 + 1 = 26 steps.
  EXPECT_EQ(steps, static_cast<int>(1 + deals[0].bids.size() + 1 + deals[0].plays.size() + 1));
  EXPECT_EQ(replay.Step(), 0);
  const QImage dealt = replay.Picture();
  {
    // The viewer's statistics of today are left out of the recorded deal's table.
    TableDeal shown = replay.Replay().frames.back().table;
    // The recorded table carries no window layout, so the window's own layout is put in before
    // drawing.
    shown.m_layout = m_window->Layout();
    // Draws the table and lists the group of each drawn item. The statistics group shows up only
    // when humanStatistics is set.
    const auto groups = [&](bool humanStatistics) {
      QImage buffer;
      DrawnItems drawn;
      ComposeTable(buffer, TableScene{.deal = shown, .humanStatistics = humanStatistics}, m_window->Pictures(),
                   m_window->Fonts(), &drawn);
      QStringList names;
      for (const DrawnItem& item : drawn) names << item.group;
      return names;
    };
    EXPECT_TRUE(groups(true).contains(QStringLiteral("statistics")));
    EXPECT_FALSE(groups(false).contains(QStringLiteral("statistics")));
  }
  QTest::keyClick(&replay, Qt::Key_Right);
  QTest::keyClick(&replay, Qt::Key_Right);
  EXPECT_EQ(replay.Step(), 2);
  EXPECT_NE(replay.Picture(), dealt);
  QTest::keyClick(&replay, Qt::Key_Left);
  EXPECT_EQ(replay.Step(), 1);
  // Space toggles automatic stepping on and off.
  QTest::keyClick(&replay, Qt::Key_Space);
  EXPECT_TRUE(replay.AutoPlaying());
  ASSERT_TRUE(WaitUntil([&] { return replay.Step() >= 2; }, 5000)) << "the automatic play moves on";
  QTest::keyClick(&replay, Qt::Key_Space);
  EXPECT_FALSE(replay.AutoPlaying());
  // Stepping past the end stops at the last step.
  for (int k = 0; k < steps + 3; ++k) replay.Next();
  EXPECT_EQ(replay.Step(), steps - 1);
  QTest::keyClick(&replay, Qt::Key_Escape);
  EXPECT_FALSE(replay.isVisible());

  const TableDeal& after = Deal();
  // The live deal's cards, owners, positions, bids and players must be as before.
  EXPECT_TRUE(std::equal(std::begin(before.m_owner), std::end(before.m_owner), std::begin(after.m_owner)));
  EXPECT_EQ(std::memcmp(before.m_hand, after.m_hand, sizeof before.m_hand), 0);
  EXPECT_EQ(std::memcmp(before.m_cardPos, after.m_cardPos, sizeof before.m_cardPos), 0);
  EXPECT_EQ(after.m_dealOver, 0);
  EXPECT_EQ(after.m_bidTurns, before.m_bidTurns);
  EXPECT_EQ(std::memcmp(&before.m_player, &after.m_player, sizeof before.m_player), 0);
  // The history file's bytes and the serialized settings must be unchanged: the replay only reads.
  EXPECT_EQ(ReadFile(File()), historyBefore);
  EXPECT_EQ(SerializeSettings(settingsBefore), SerializeSettings(m_settings));
}

// A win rate of 0% is a bar labelled 0%, and a role never played in a game
// says so instead of looking like 0%.
TEST_F(HistoryWindowTest, ANoughtPercentBarIsLabelledAndNoDealsIsToldApart) {
  {
    HistoryWriter writer(File());
    // 三人挖坑 only: the human digs twice and loses, defends once and wins.
    for (int digger : {2, 2, 3}) {
      DealRecord r;
      r.started = r.ended = "2026-12-13T12:00:00Z";
      r.gameType = 1;
      r.seats[1].nickname = "Lefty";
      r.seats[2].nickname = "Tester";
      r.seats[2].human = true;
      r.seats[3].nickname = "Righty";
      r.bids = {{digger, 3}};
      r.digger = digger;
      r.diggerBid = 3;
      r.winner = 1;
      // The digger loses 6 and the defenders gain 3 each.
      for (int seat = 1; seat <= 3; ++seat) r.scores[seat] = seat == digger ? -6 : 3;
      ASSERT_TRUE(writer.Append(r));
    }
  }
  CStatsDlg stats(File(), Deal().Human());
  stats.show();
  QTest::qWait(50);
  QStringList shown;
  for (int i = 0; i < CStatsDlg::CHARTS; ++i)
    for (QGraphicsItem* item : stats.Chart(i)->scene()->items()) {
      // Hidden labels stay in the scene, so only visible ones are counted.
      if (!item->isVisible()) continue;
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) shown << text->toPlainText();
      if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) shown << text->text();
    }
  EXPECT_EQ(shown.count(QStringLiteral("0%")), 1) << shown.join(u'|').toStdString();
  EXPECT_EQ(shown.count(QStringLiteral("100%")), 1) << shown.join(u'|').toStdString();
  // Only the first game type was played, so both of the second type's roles say that there are no
  // deals.
  EXPECT_EQ(shown.count(QString::fromUtf8("无牌局")), 2) << shown.join(u'|').toStdString();
}

// The replay writes a play's tens as the cards show them, never as the
// pattern table's "T".
TEST(ReplayCaption, TensAreWrittenAsTheCardsShowThem) {
  DealRecord deal;
  deal.seats[1].nickname = "Lefty";
  // A bare deal is enough, because Caption reads only the frame and the seat's nickname.
  CReplayDlg replay(deal, CARDPLAYER{});
  int tens = 0;
  // Goes through every pattern whose face has a T.
  for (int row = 0; row < NO_PATTERN; ++row) {
    const QString face = QString::fromLatin1(g_patterns[row].face);
    if (!face.contains(QLatin1Char('T'))) continue;
    ++tens;
    ReplayFrame frame;
    frame.kind = ReplayFrame::PLAY;
    frame.seat = 1;
    frame.row = row;
    const QString caption = replay.Caption(frame);
    // Each T becomes 10. A face shown as "TT" is expected to end the caption as "1010".
    const QString expected = QString(face).replace(QLatin1Char('T'), QStringLiteral("10"));
    EXPECT_TRUE(caption.endsWith(expected)) << caption.toStdString();
    EXPECT_FALSE(caption.contains(QLatin1Char('T'))) << caption.toStdString();
  }
  // Guards against the loop having checked nothing.
  EXPECT_GT(tens, 0);
}

}  // namespace
