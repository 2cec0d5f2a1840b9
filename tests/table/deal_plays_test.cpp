// 本局出牌: the panel's rows for a scripted deal; the panel following whole
// deals of both packs at the table, step by step, showing no card the human
// has not seen and opening, where the screen has no room beside the table,
// over felt that holds no control and no card; the replay's panel at its
// step; and the texts in English.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <set>

#include "ai/self_play.h"
#include "history/recording_table.h"
#include "history/scripted_deal.h"
#include "table/auto_play_controls.h"
#include "table/avatar_button.h"
#include "table/deal_plays_panel.h"
#include "table/history/replay_deal_plays.h"
#include "table/history/replay_dlg.h"
#include "table/suited_text_delegate.h"
#include "table/table_deal_plays.h"
#include "table/table_renderer.h"
#include "whole_deal_fixture.h"
#include "widgets/ui_language.h"

namespace {

// Covers U+2E80 to U+FFEF, from the CJK radicals to the full-width forms: 叫 lies inside, while ♥
// (U+2665) lies below, so suit signs never count as Chinese.
bool HasCjk(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0xFFEF; });
}

// The cases fix the numbering: card / 4 picks the rank, with 0 giving 3, 2 giving A, 6 giving 10
// and 12 giving 4, and card % 4 the suit in the order ♠ ♥ ♣ ♦, so 25 is 6 and 1, 10♥.
TEST(DealPlaysTexts, CardsAsTheirCornersShowThem) {
  struct Case {
    std::vector<int> cards;
    const char* text;
  };
  const Case cases[] = {
      {{25}, "10♥"},
      {{24, 26}, "10♠ 10♣"},
      {{8}, "A♠"},
      {{3}, "3♦"},
      {{48, 49, 50, 51}, "4♠ 4♥ 4♣ 4♦"},
      {{12, 17, 22}, "K♠ Q♥ J♣"},
      {{}, ""},
  };
  // Cards are joined by single spaces, and an empty list gives empty text; in the HTML, "<" is
  // escaped so card text cannot be read as markup.
  for (const Case& c : cases) EXPECT_EQ(DealPlaysPanel::CardsText(c.cards), QString::fromUtf8(c.text)) << c.text;
  // Drawn with the hearts and diamonds in red.
  EXPECT_EQ(SuitedTextDelegate::Html(QString::fromUtf8("10♥ 10♠ 3♦ <")),
            QString::fromUtf8("<span style=\"color: #c01010\">10♥</span> 10♠ <span style=\"color: #c01010\">3♦</span> &lt;"));
}

// The rows of the scripted deal, in the shown language.
QStringList ScriptedRows(bool english) {
  // Three columns joined by " | ": the round or phase, only on the first row of its group; the
  // seat's nickname; and what it did. Nicknames stay as they are in English, and the bottom row
  // follows the bidding.
  const char* const zh[] = {"叫分 | 乙 | 不叫",       " | 甲 | 叫 2 分",  " | 小明 | 不叫",   "底牌 | 甲 | 3♥ K♣ 10♥ 4♦",
                            "1 | 甲 | 4♠",           " | 小明 | 5♠",     " | 乙 | 不出",     " | 甲 | 6♠",
                            " | 小明 | 不出",        " | 乙 | 不出",     "2 | 甲 | 10♠ 10♣", " | 小明 | J♠ J♥",
                            " | 乙 | 不出",          " | 甲 | 不出",     "3 | 小明 | 2♥"};
  const char* const en[] = {"Bidding | 乙 | No bid",   " | 甲 | Bids 2",   " | 小明 | No bid", "Bottom | 甲 | 3♥ K♣ 10♥ 4♦",
                            "1 | 甲 | 4♠",           " | 小明 | 5♠",     " | 乙 | Pass",     " | 甲 | 6♠",
                            " | 小明 | Pass",        " | 乙 | Pass",      "2 | 甲 | 10♠ 10♣", " | 小明 | J♠ J♥",
                            " | 乙 | Pass",          " | 甲 | Pass",      "3 | 小明 | 2♥"};
  QStringList rows;
  for (const char* row : english ? en : zh) rows << QString::fromUtf8(row);
  return rows;
}

// A table window with 本局出牌 at hand.
class DealPlaysTest : public WholeDealTest {
 protected:
  DealPlaysPanel& Panel() { return m_window->Plays().Panel(); }
  QAction* Item() { return m_window->Action(CMD_DEAL_PLAYS); }
};

// With the bottom shown, all fifteen rows appear; without it, only the 底牌 row at index 3 goes; a
// progress of {2, 0, false} leaves the first two rows; and no deal clears the list.
TEST_F(DealPlaysTest, TheScriptedDealRowByRowWithTheBottomOnlyOnceShown) {
  const DealRecord deal = RecordScriptedDeal();
  Panel().ShowDeal(&deal, WholeDeal(deal, true));
  EXPECT_EQ(Panel().RowTexts(), ScriptedRows(false));
  // 小明's own rows stand out.
  QTableWidget* list = Panel().List();
  for (int row = 0; row < list->rowCount(); ++row)
    EXPECT_EQ(list->item(row, 2)->font().bold(), list->item(row, 1)->text() == QStringLiteral("小明")) << row;
  Panel().ShowDeal(&deal, WholeDeal(deal, false));
  QStringList withoutBottom = ScriptedRows(false);
  withoutBottom.removeAt(3);
  EXPECT_EQ(Panel().RowTexts(), withoutBottom);
  Panel().ShowDeal(&deal, {2, 0, false});
  EXPECT_EQ(Panel().RowTexts(), ScriptedRows(false).mid(0, 2));
  Panel().ShowDeal(nullptr, {});
  EXPECT_EQ(Panel().RowTexts(), QStringList());
}

// Checks, after every step and every picture of the table, what the panel
// lists against what the deal did and what the human was shown.
class PlaysWatchedWindow : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  // Capped at 20 by Fault, so a broken deal does not flood the output.
  std::vector<std::string> faults;
  int steps = 0;
  int pictures = 0;

  // The base runs first so the panel has already taken the step; nothing is checked while the
  // panel is hidden.
  void NoteDealStep(const DealState& s, const DealStep& step) override {
    CMorvelDlg::NoteDealStep(s, step);
    if (!Plays().Panel().isVisible()) return;
    ++steps;
    const QStringList rows = Plays().Panel().RowTexts();
    // The seat is clamped into 0 to 3 before it indexes m_player.
    const QString name = QString::fromStdString(NicknameUtf8(s.m_player[std::clamp(step.seat, 0, 3)]));
    QString expected;
    // DEALT starts a new count of rows and played cards; ENDED and FORFEITED add no row, and with
    // expected left empty only the row count is checked.
    switch (step.kind) {
      case DealStep::DEALT:
        m_played.clear();
        m_rows = 0;
        break;
      case DealStep::BID:
        // A bid of 0 reads 不叫; a bid of 2 reads " | 叫 2 分".
        expected = name + (step.bid == 0 ? QStringLiteral(" | 不叫") : QStringLiteral(" | 叫 %1 分").arg(step.bid));
        break;
      case DealStep::PASS: expected = name + QStringLiteral(" | 不出"); break;
      case DealStep::PLAY: {
        const std::vector<int> cards(step.cards, step.cards + step.cardCount);
        m_played.insert(cards.begin(), cards.end());
        expected = name + QStringLiteral(" | ") + DealPlaysPanel::CardsText(cards);
        break;
      }
      case DealStep::ENDED:
      case DealStep::FORFEITED: break;
    }
    if (!expected.isEmpty()) ++m_rows;
    // The 底牌 row is one row more once any bottom card is face up: three bids and a shown bottom
    // give four rows.
    const int bottomRows = BottomShown(s) ? 1 : 0;
    if (rows.size() != m_rows + bottomRows)
      Fault("step " + std::to_string(step.kind) + ": " + std::to_string(rows.size()) + " rows, not " +
            std::to_string(m_rows + bottomRows));
    else if (!expected.isEmpty() && !rows.back().endsWith(QStringLiteral("| ") + expected))
      Fault("the last row \"" + rows.back().toStdString() + "\" is not \"" + expected.toStdString() + "\"");
  }

  void RenderTable(int mode) override {
    CMorvelDlg::RenderTable(mode);
    if (!Plays().Panel().isVisible()) return;
    ++pictures;
    const TableDeal& s = Deal();
    const QStringList rows = Plays().Panel().RowTexts();
    // A 底牌 row must be listed exactly when some bottom card is face up.
    const bool bottomRow = std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith(QStringLiteral("底牌 |")); });
    if (bottomRow != BottomShown(s)) Fault(bottomRow ? "the bottom listed face down" : "the bottom shown, not listed");
    // Every card listed was played or is a bottom card turned up.
    std::set<int> seen = m_played;
    for (int c : s.m_shownBottom)
      if (c >= 0) seen.insert(c);
    // section(" | ", 2) takes the third column onward; its words that are not a single card's
    // text, such as 不出, miss the map and are skipped.
    for (const QString& row : rows)
      for (const QString& word : row.section(QStringLiteral(" | "), 2).split(QLatin1Char(' '))) {
        const auto card = Cards().find(word);
        if (card != Cards().end() && !seen.count(card->second)) Fault("a card not shown: " + row.toStdString());
      }
    CheckFeltRoom();
  }

 private:
  static bool BottomShown(const DealState& s) {
    return std::any_of(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), [](int c) { return c >= 0; });
  }
  // Reverse map from each single card's text to its number, built once on first use.
  static const std::map<QString, int>& Cards() {
    static const std::map<QString, int> cards = [] {
      std::map<QString, int> m;
      for (int c = 0; c < CARD_COUNT; ++c) m[DealPlaysPanel::CardsText({c})] = c;
      return m;
    }();
    return cards;
  }
  void Fault(const std::string& what) {
    if (faults.size() < 20) faults.push_back(what);
  }
  // Where the panel opens on a full screen: no card, text, button or avatar of
  // the table there but the game's information block and the 记牌器.
  void CheckFeltRoom() {
    // The room must be at least 250 by 80 for the panel to open over the felt.
    const QRect room = PlaysPanelFeltRoom(Deal().m_layout);
    if (room.width() < 250 || room.height() < 80) Fault("a felt room of " + std::to_string(room.width()) + " x " + std::to_string(room.height()));
    DrawnItems drawn;
    QImage picture;
    ComposeTable(picture, Scene(), Pictures(), Fonts(), &drawn);
    // The game buttons, 取消托管 and the avatars are added by their widget geometry, so the room is
    // checked against them as well as against everything drawn.
    for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3, BTN_PASS, BTN_PLAY, BTN_HINT})
      drawn.push_back({QStringLiteral("button"), Button(id)->geometry()});
    drawn.push_back({QStringLiteral("取消托管"), AutoPlayUi().CancelButton()->geometry()});
    for (int position = 1; position <= 3; ++position) drawn.push_back({QStringLiteral("avatar"), AvatarAt(position)->geometry()});
    for (const DrawnItem& item : drawn)
      if (item.group != QStringLiteral("info") && item.group != QStringLiteral("tracker") && item.rect.intersects(room))
        Fault("the felt room meets " + item.group.toStdString() + " " + item.text.toStdString() + " at " +
              std::to_string(Deal().m_layout.width) + " x " + std::to_string(Deal().m_layout.height));
  }

  // Every card played in the current deal, reset on DEALT.
  std::set<int> m_played;
  // The rows expected from bids, passes and plays, without the 底牌 row.
  int m_rows = 0;
};

class DealPlaysLiveTest : public DealPlaysTest {
 protected:
  // The fixture builds this watched window in place of the plain one; the raw pointer stays valid
  // as long as the fixture owns the window.
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<PlaysWatchedWindow>(m_settings, std::string(), &m_sound);
    m_watched = window.get();
    return window;
  }
  PlaysWatchedWindow* m_watched = nullptr;
};

TEST_F(DealPlaysLiveTest, FollowsWholeDealsOfBothPacksStepByStep) {
  ASSERT_NE(Item(), nullptr);
  EXPECT_EQ(Item()->text(), QStringLiteral("本局出牌(&L)"));
  EXPECT_EQ(Item()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_TRUE(Item()->isCheckable());
  EXPECT_FALSE(Item()->isChecked()) << "off until the player asks for it";
  EXPECT_TRUE(Panel().isHidden());
  // Lifts any maximum size so the 1680 by 1050 client below is not clipped.
  m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  Item()->trigger();
  ASSERT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().RowTexts(), QStringList()) << "no deal yet";

  // Indexed by gameType - 1: pack 1 plays at the small size, pack 2 at the large.
  const QSize sizes[] = {{680, 375}, {1680, 1050}};
  for (int gameType : {1, 2}) {
    SCOPED_TRACE(gameType);
    ResizeClient(sizes[gameType - 1].width(), sizes[gameType - 1].height());
    Deal().m_gameType = gameType;
    LayOutNewGame(Deal(), *m_window);
    // The panel must stay empty for a new game's pack, which is never dealt.
    m_window->RenderTable(0);
    EXPECT_EQ(Panel().RowTexts(), QStringList()) << "a new game's pack";
    m_answers.results = 0;
    // pictures is not reset, so for pack 2 its count includes pack 1's pictures.
    m_watched->steps = 0;
    PlayDeals(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(m_watched->steps, 10);
    EXPECT_GT(m_watched->pictures, 20);
    EXPECT_EQ(m_watched->faults, std::vector<std::string>{});
    m_watched->faults.clear();
    // The finished deal stays listed while its cards lie on the table.
    ASSERT_TRUE(WaitUntil([&] { return !m_window->ComputersPlaying(); }));
    EXPECT_GT(Panel().RowTexts().size(), 10);
    const QStringList rows = Panel().RowTexts();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith(QStringLiteral("底牌 |")); }));
  }

  // Closed by its own close button: the item follows; Ctrl+L's item opens it again.
  Panel().close();
  // Closing the panel unchecks its menu item.
  EXPECT_FALSE(Item()->isChecked());
  Item()->trigger();
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_GT(Panel().RowTexts().size(), 10) << "the last deal, listed again";
}

// With 300 by 400 wanted: 100 + 680 leaves room at x = 780; 1500 + 410 leaves only 10 pixels on
// the right, so it goes left to 1500 - 300 = 1200; a top of 900 would run past 1080, so it moves
// up to 680. In these cases the height is the larger of the window's and 400.
TEST(PlaysPanelPlaceTest, BesideTheWindowWhereTheScreenHasRoomElseOverTheFeltRoom) {
  const QRect screen(0, 0, 1920, 1080);
  const QSize wanted(300, 400);
  const QRect felt(900, 40, 500, 250);
  struct Case {
    const char* what;
    QRect window;
    QRect place;
  };
  const Case cases[] = {
      {"room on the right", {100, 100, 680, 420}, {780, 100, 300, 420}},
      {"room on the left only", {1500, 100, 410, 300}, {1200, 100, 300, 400}},
      {"near the bottom: moved up to stay on the screen", {100, 900, 680, 100}, {780, 680, 300, 400}},
      {"a window filling the screen", {0, 0, 1920, 1080}, felt},
      {"no room on either side", {200, 0, 1600, 1080}, felt},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaysPanelPlace(c.window, felt, screen, wanted), c.place) << c.what;
}

DealRecord SelfPlayedDeal(const SeatRecords& players) {
  DealRecord out;
  // The recorder's callback copies the finished record into out.
  DealRecorder recorder([&](DealRecord& r) { out = r; });
  RecordedTable table(recorder);
  SelfPlaySetup setup;
  setup.gameType = 2;
  setup.clock = 1700000021;
  for (int seat = 1; seat < SEATS; ++seat) {
    setup.players[seat] = players[seat];
    // Seats 1 to SEATS - 1 are copied from the given players, with speed set to 100.
    setup.players[seat].speed = 100;
  }
  PlaySelfPlayDeal(setup, table);
  return out;
}

TEST_F(DealPlaysTest, TheReplaysPanelListsTheDealUpToItsStep) {
  const DealRecord deal = SelfPlayedDeal(Deal().m_player);
  CReplayDlg replay(deal, Deal().Human(), m_window.get());
  replay.show();
  // Ctrl+L below reaches only the active window's shortcuts.
  QApplication::setActiveWindow(&replay);  // as when it runs modally over the table
  DealPlaysPanel& panel = replay.Plays().Panel();
  auto* button = replay.findChild<QPushButton*>(QStringLiteral("dealPlays"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(panel.isHidden()) << "closed until asked for";
  QTest::keyClick(&replay, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(panel.isVisible());
  EXPECT_TRUE(button->isChecked());

  const std::vector<ReplayFrame>& frames = replay.Replay().frames;
  const int n = replay.StepCount();
  ASSERT_GT(n, 10);
  // Checks the first, an early, the middle and the last two steps; n > 10 keeps them apart.
  for (int step : {0, 1, 4, n / 2, n - 2, n - 1}) {
    replay.ShowStep(step);
    // DealPlayLines computes the expected lines for the same progress on its own, so the panel's
    // row count must match it at each step.
    const std::vector<PlayLine> lines = DealPlayLines(deal, ReplayProgress(frames, step));
    const QStringList rows = panel.RowTexts();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(lines.size())) << "step " << step;
    const ReplayFrame& f = frames[static_cast<std::size_t>(step)];
    if (f.kind == ReplayFrame::PLAY) {
      EXPECT_TRUE(rows.back().endsWith(QString::fromStdString(deal.seats[f.seat].nickname) + QStringLiteral(" | ") +
                                       DealPlaysPanel::CardsText(lines.back().cards)))
          << rows.back().toStdString();
    }
  }
  // The replay's keys stay the replay's while the panel is open.
  replay.ShowStep(n / 2);
  // The Right key still moves the replay on by one step, and the panel follows to that step's
  // lines.
  QTest::keyClick(&replay, Qt::Key_Right);
  EXPECT_EQ(replay.Step(), n / 2 + 1);
  EXPECT_EQ(panel.RowTexts().size(),
            static_cast<qsizetype>(DealPlayLines(deal, ReplayProgress(frames, n / 2 + 1)).size()));
  panel.close();
  EXPECT_FALSE(button->isChecked());
  replay.reject();
}

class DealPlaysEnglishTest : public DealPlaysTest {
 protected:
  void SetUp() override {
    // Set before the fixture builds the window, so every text is made in English; TearDown
    // restores Chinese only after the window is gone.
    ShowLanguage(UiLanguage::English);
    DealPlaysTest::SetUp();
  }
  void TearDown() override {
    DealPlaysTest::TearDown();
    ShowLanguage(UiLanguage::Chinese);
  }
};

TEST_F(DealPlaysEnglishTest, TheMenuItemThePanelAndTheReplayButton) {
  EXPECT_EQ(Item()->text(), QStringLiteral("This Deal's P&lays"));
  Item()->trigger();
  DealPlaysPanel& panel = Panel();
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("This Deal's Plays"));
  QTableWidget* list = panel.List();
  // The label and every column heading are gathered, and each heading must fit within its
  // section's width.
  QStringList words{panel.findChild<QLabel*>()->text()};
  for (int column = 0; column < list->columnCount(); ++column) {
    const QString heading = list->horizontalHeaderItem(column)->text();
    words << heading;
    EXPECT_LE(list->horizontalHeader()->fontMetrics().horizontalAdvance(heading), list->horizontalHeader()->sectionSize(column))
        << heading.toStdString();
  }
  // No gathered word may hold a Chinese character.
  for (const QString& w : words) EXPECT_FALSE(HasCjk(w)) << w.toStdString();
  const DealRecord deal = RecordScriptedDeal();
  panel.ShowDeal(&deal, WholeDeal(deal, true));
  EXPECT_EQ(panel.RowTexts(), ScriptedRows(true));
  EXPECT_EQ(DealPlaysPanel::WhatText({PlayLine::BID, 1, 0, 3, {}}), QStringLiteral("Bids 3"));

  const DealRecord played = SelfPlayedDeal(Deal().m_player);
  CReplayDlg replay(played, Deal().Human(), m_window.get());
  EXPECT_EQ(replay.findChild<QPushButton*>(QStringLiteral("dealPlays"))->text(), QStringLiteral("This Deal's Plays"));
}

}  // namespace
