// 记牌器: the counts of unseen cards through whole deals of both packs,
// checked after every picture of the table against what the human was shown
// (the hand dealt to him, every played card, the bottom cards once shown);
// the choice kept in the preferences; and a strip on the felt where the
// table has room for it, else in the menu bar, taking nothing from the table.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <set>

#include "flow/deal_start.h"
#include "rules/dealing.h"
#include "support/recording_table.h"
#include "table/card_tracker.h"
#include "table/preferences.h"
#include "table/table_renderer.h"
#include "whole_deal_fixture.h"

namespace {

int FaceIndexOf(int card) { return RANK_GROUPS - 1 - RankGroup(card); }

TEST(UnseenCounts, BeforeADealEveryCardOfTheGamesPackIsUnseen) {
  TableDeal s;
  RecordingTable table(s);
  EXPECT_EQ(UnseenCounts(s), FaceCounts{}) << "no game chosen";
  struct Case {
    int gameType;
    FaceCounts full;
  };
  const Case cases[] = {
      {1, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
      {2, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 3, 3}},  // no A, three 2s and three 3s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    s.m_gameType = c.gameType;
    // Whatever the owners of the last deal say: a new game's pack on the
    // table, and the moment between a deal's reset and its shuffle.
    for (int card = 0; card < CARD_COUNT; ++card) s.m_owner[card] = card % 2 ? SEAT_HUMAN : -SEAT_ONE;
    LayOutNewGame(s, table);
    EXPECT_EQ(UnseenCounts(s), c.full);
    ASSERT_TRUE(PrepareTableDeal(s));
    s.m_pack.count = 0;
    EXPECT_EQ(UnseenCounts(s), c.full);
  }
  EXPECT_EQ(TrackerFaceLabel(0), QStringLiteral("4"));
  EXPECT_EQ(TrackerFaceLabel(6), QStringLiteral("10"));
  EXPECT_EQ(TrackerFaceLabel(12), QStringLiteral("3"));
}

// Keeps, independently of the tracker, what the human was shown: every card
// placed into his hand or into a play area since the deal's pack was laid.
class WatchedWindow : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  std::set<int> pack;
  std::set<int> shown;
  std::vector<std::string> mismatches;
  int renders = 0;
  bool dealing = false;

  void PlaceCard(int card, int zone, int slot, int slotCount, int frames) override {
    if (zone == ZONE_PACK) {
      // A deal lays its shuffled pack out first; a new game lays out a pack
      // that is never dealt.
      if (slot == 0) {
        pack.clear();
        shown.clear();
        dealing = Deal().m_dealOver == 0;
      }
      if (dealing) pack.insert(card);
    } else if (zone == SEAT_HUMAN || (zone <= -1 && zone >= -3)) {
      shown.insert(card);
    }
    CMorvelDlg::PlaceCard(card, zone, slot, slotCount, frames);
  }

  void RenderTable(int mode) override {
    CMorvelDlg::RenderTable(mode);
    if (!dealing) return;
    const TableDeal& s = Deal();
    FaceCounts expected{};
    std::set<int> seen = shown;
    for (int c : s.m_shownBottom)
      if (c >= 0) seen.insert(c);
    for (int c : pack)
      if (!seen.count(c)) ++expected[FaceIndexOf(c)];
    ++renders;
    if (Tracker().Counts() != expected) {
      std::string what = "turn " + std::to_string(s.m_turnSeat) + ", bid turns " + std::to_string(s.m_bidTurns) + ":";
      for (int i = 0; i < TRACKER_FACES; ++i)
        what += " " + std::to_string(Tracker().Counts()[i]) + "/" + std::to_string(expected[i]);
      mismatches.push_back(what);
    }
  }
};

class CardTrackerDealsTest : public WholeDealTest {
 protected:
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<WatchedWindow>(m_settings, std::string(), &m_sound);
    m_watched = window.get();
    return window;
  }
  int Unseen() {
    int n = 0;
    for (int count : m_window->Tracker().Counts()) n += count;
    return n;
  }
  // Once the bidding is over: what the computer seats hold, less the bottom
  // cards among it, which everybody has seen.
  int ComputerCardsNotFromTheBottom() {
    int n = Deal().m_cardsLeft[SEAT_ONE] + Deal().m_cardsLeft[SEAT_THREE];
    for (int c : Deal().m_shownBottom) n -= Deal().m_owner[c] == SEAT_ONE || Deal().m_owner[c] == SEAT_THREE;
    return n;
  }
  WatchedWindow* m_watched = nullptr;
};

TEST_F(CardTrackerDealsTest, CountsWhatTheHumanHasNotSeenThroughWholeDealsOfBothPacks) {
  m_window->Action(CMD_CARD_TRACKER)->trigger();
  ASSERT_TRUE(m_window->Tracker().Shown());
  for (int gameType : {1, 2}) {
    SCOPED_TRACE(gameType);
    Deal().m_gameType = gameType;
    LayOutNewGame(Deal(), *m_window);
    m_answers.results = 0;
    m_watched->renders = 0;
    PlayDeals(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(m_watched->renders, 20);
    EXPECT_EQ(m_watched->mismatches, std::vector<std::string>{});
    m_watched->mismatches.clear();
    // The end of the deal turns the computer hands up; they were never
    // shown in play, so they still count.
    EXPECT_EQ(Unseen(), ComputerCardsNotFromTheBottom());
  }
}

TEST_F(CardTrackerDealsTest, TheBottomCardsCountAsSeenOnceTheyAreShown) {
  m_window->Action(CMD_CARD_TRACKER)->trigger();
  // Deals, never bidding, until a computer seat digs: the bottom cards it
  // takes are shown to the human only in the bottom-card row.
  bool computerDug = false;
  for (int deal = 0; deal < 12 && !computerDug; ++deal) {
    Deal().m_gameType = 1 + deal % 2;
    Deal().m_clock = CalendarClock::Fixed(1700000000 + 17 * deal);
    LayOutNewGame(Deal(), *m_window);
    ClickPack();
    ASSERT_TRUE(WaitUntil([&] { return HumanToBid() || HumanToPlay() || m_window->ComputersPlaying(); }));
    if (HumanToBid()) {
      EXPECT_EQ(Unseen(), Deal().m_cardsLeft[SEAT_ONE] + Deal().m_cardsLeft[SEAT_THREE] + 4)
          << "while the bidding lasts the bottom is face down";
      Click(BTN_NO_BID);
    }
    ASSERT_TRUE(WaitUntil([&] { return Deal().m_bidTurns >= 3 && !m_window->ComputersPlaying(); }));
    if (Deal().m_digger != SEAT_HUMAN) {
      computerDug = true;
      EXPECT_EQ(Unseen(), ComputerCardsNotFromTheBottom());
    }
    ASSERT_TRUE(WaitUntil([&] { return HumanToPlay() || Deal().m_dealOver != 0; }));
    Deal().m_dealOver = 1;  // left without the forfeit question
  }
  EXPECT_TRUE(computerDug) << "no computer seat dug in twelve deals";
  EXPECT_EQ(m_watched->mismatches, std::vector<std::string>{});
}

TEST(CardTrackerChoice, IsKeptInThePreferencesAndShownFromThem) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/kessel3/quillan.conf");
  TableDeal deal;
  QImage table;
  {
    Preferences preferences(path);
    QAction item(QStringLiteral("记牌器(&R)"));
    CardTracker tracker(&item, preferences, deal, table, nullptr);
    EXPECT_FALSE(item.isChecked()) << "off by default";
    EXPECT_TRUE(tracker.isHidden());
    EXPECT_EQ(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    item.trigger();
    tracker.Apply();
    EXPECT_FALSE(tracker.isHidden());
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("shown=true"));
  EXPECT_EQ(file.permissions() & 0x0077, 0) << "the file is the owner's alone";
  file.close();

  Preferences again(path);
  QAction item(QStringLiteral("记牌器(&R)"));
  CardTracker tracker(&item, again, deal, table, nullptr);
  EXPECT_TRUE(item.isChecked());
  EXPECT_FALSE(tracker.isHidden());

  // Not a truth value: the default, with a note, and the file left as it is.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("[tracker]\nshown=perhaps\n");
  file.close();
  Preferences odd(path);
  EXPECT_FALSE(odd.CardTracker());
  EXPECT_FALSE(odd.Note().isEmpty());
}

// The pixels where two pictures of the table differ, as one rectangle.
QRect Differences(const QImage& a, const QImage& b) {
  EXPECT_TRUE(a.depth() == 32 && a.format() == b.format() && a.size() == b.size());
  QRect r;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (pa[x] != pb[x]) r |= QRect(x, y, 1, 1);
  }
  return r;
}

// On the felt where the table has room for the strip, else in the menu bar;
// never both, and it moves as the window is resized across the line. The
// table keeps its size, and the strip's picture changes nothing but its band.
TEST_F(TableWindowTest, TheStripStandsOnTheFeltWhereTheTableHasRoomElseInTheMenuBar) {
  const QMenuBar* menu = m_window->findChild<QMenuBar*>();
  ASSERT_NE(menu, nullptr);
  SeatHuman();
  LayOutNewGame(m_window->Deal(), *m_window);
  const CardTracker& strip = m_window->Tracker();
  struct Case {
    QSize window;  // empty for the design size of the table
    bool onFelt;
  };
  const Case cases[] = {{QSize(MIN_WINDOW_W, MIN_WINDOW_H), false},
                        {QSize(MAX_WINDOW_W, MAX_WINDOW_H), true},
                        {QSize(MIN_WINDOW_W, MIN_WINDOW_H), false},
                        {QSize(), true},
                        {QSize(MAX_WINDOW_W, MAX_WINDOW_H), true},
                        {QSize(MIN_WINDOW_W, MIN_WINDOW_H), false}};
  m_window->Action(CMD_CARD_TRACKER)->trigger();  // on through the resizes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.isEmpty() ? std::string("design size") : std::to_string(c.window.width()));
    if (c.window.isEmpty())
      ResizeClient(DESIGN_WIDTH, DESIGN_HEIGHT);
    else
      m_window->resize(c.window);
    QApplication::processEvents();
    ASSERT_TRUE(strip.Shown());
    EXPECT_EQ(strip.OnTable() != nullptr, c.onFelt);
    EXPECT_EQ(strip.isVisible(), !c.onFelt) << "in the menu bar exactly when not on the felt";
    // A screen reader hears the counts wherever the strip stands.
    const QString heard = m_window->Canvas()->accessibleDescription();
    EXPECT_EQ(!heard.isEmpty(), c.onFelt) << heard.toStdString();
    if (c.onFelt) {
      EXPECT_TRUE(heard.endsWith(strip.accessibleDescription())) << heard.toStdString();
    }
    const QImage with = m_window->BackBuffer().copy();
    const QRect tableWith = m_window->Canvas()->geometry();
    if (c.onFelt) {
      // Its tip, as in the menu bar.
      const QPoint at = m_window->Fonts().tracker.band.center();
      QHelpEvent tip(QEvent::ToolTip, at, m_window->Canvas()->mapToGlobal(at));
      QApplication::sendEvent(m_window->Canvas(), &tip);
      EXPECT_EQ(QToolTip::text(), strip.toolTip());
      QToolTip::hideText();
    }

    // Turned off, the table is drawn again at once where the strip was on it.
    m_window->Action(CMD_CARD_TRACKER)->trigger();
    QApplication::processEvents();
    if (!c.onFelt) m_window->RenderTable(0);
    EXPECT_FALSE(strip.isVisible());
    EXPECT_EQ(m_window->Canvas()->geometry(), tableWith);
    const QRect changed = Differences(with, m_window->BackBuffer());
    const QRect band = m_window->Fonts().tracker.band;
    if (c.onFelt) {
      EXPECT_FALSE(changed.isEmpty()) << "the strip is not drawn";
      EXPECT_TRUE(band.contains(changed)) << "the strip's picture spills out of its band";
      EXPECT_TRUE(QRect(QPoint(0, 0), m_window->Canvas()->size()).contains(band));
    } else {
      EXPECT_TRUE(changed.isEmpty()) << "drawn on the felt as well";
      EXPECT_TRUE(band.isEmpty());
    }
    m_window->Action(CMD_CARD_TRACKER)->trigger();
    QApplication::processEvents();
    if (c.onFelt) continue;
    EXPECT_EQ(strip.parentWidget(), menu);
    EXPECT_TRUE(menu->rect().contains(strip.geometry()));
    EXPECT_EQ(strip.size(), strip.sizeHint()) << "a face does not fit";
    for (QAction* title : menu->actions()) EXPECT_FALSE(menu->actionGeometry(title).intersects(strip.geometry()));
  }
}

// "10" and a count of 4 never read as "104": wherever the strip stands and
// at every size, each count stands on a badge of its own, apart from its face.
TEST_F(TableWindowTest, EveryCountStandsOnABadgeApartFromItsFace) {
  SeatHuman();
  LayOutNewGame(m_window->Deal(), *m_window);
  const CardTracker& strip = m_window->Tracker();
  m_window->Action(CMD_CARD_TRACKER)->trigger();
  bool sawFelt = false;
  bool sawMenu = false;
  for (const QSize client : {QSize(680, 352), QSize(808, 518), QSize(1200, 800), QSize(1680, 1027)}) {
    SCOPED_TRACE(client.width());
    ResizeClient(client.width(), client.height());
    if (const TrackerView* view = strip.OnTable()) {
      sawFelt = true;
      QImage buffer;
      DrawnItems drawn;
      ComposeTable(buffer, TableScene{.deal = m_window->Deal(), .tracker = view}, m_window->Pictures(),
                   m_window->Fonts(), &drawn);
      std::vector<DrawnItem> items;
      for (const DrawnItem& item : drawn)
        if (item.group == QStringLiteral("tracker")) items.push_back(item);
      ASSERT_EQ(items.size(), 1u + 3 * TRACKER_FACES);
      for (int i = 0; i < TRACKER_FACES; ++i) {
        const DrawnItem& face = items[1 + 3 * i];
        const DrawnItem& badge = items[2 + 3 * i];
        const DrawnItem& count = items[3 + 3 * i];
        EXPECT_EQ(face.text, TrackerFaceLabel(i));
        EXPECT_LT(face.rect.right() + 1, badge.rect.left()) << face.text.toStdString();
        EXPECT_TRUE(badge.rect.contains(count.rect)) << face.text.toStdString();
      }
    } else {
      sawMenu = true;
      QFont bold = strip.font();
      bold.setBold(true);
      const QFontMetrics fm(bold);
      for (int i = 0; i < TRACKER_FACES; ++i) {
        EXPECT_LE(fm.horizontalAdvance(TrackerFaceLabel(i)), strip.FaceRect(i).width());
        EXPECT_LT(strip.FaceRect(i).right() + 1, strip.BadgeRect(i).left());
        EXPECT_GE(strip.BadgeRect(i).width(), fm.horizontalAdvance(QStringLiteral("4")) + 2);
      }
    }
  }
  EXPECT_TRUE(sawFelt);
  EXPECT_TRUE(sawMenu);
}

}  // namespace
