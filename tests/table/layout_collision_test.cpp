// Nothing on the table covers anything else, at any window size and in every
// state of a deal: the rectangles the renderer reports for its cards, texts,
// bubbles and markers, and the visible buttons and avatars, never meet unless
// they belong to one pile or one block of text, and all stay inside the window.
// Within a pile, nothing covers the index (rank and suit) of a face-up card,
// but in a side's played row too long for its room.
// No line is cut short but where a nickname is too long for it, and no line
// lies on the felt's rim. In Chinese and in English, whose words are mostly longer.
#include <QAbstractButton>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "flow/placement.h"
#include "flow/table_view.h"
#include "table/auto_play.h"
#include "table/auto_play_controls.h"
#include "table/avatar_button.h"
#include "table/card_tracker.h"
#include "table/table_renderer.h"
#include "table_fixture.h"
#include "widgets/ui_language.h"

namespace {

// The longest nicknames a record holds: 15 Chinese characters, and 30 Latin letters.
const char* const kLongNames[] = {"", "早起的虫子被鸟吃早起的虫子被鸟", "早起的虫子被鸟吃早起的虫子被鸟",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
const char kOtherLatinName[] = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
constexpr int kBidButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3};
constexpr int kTurnButtons[] = {BTN_PASS, BTN_PLAY, BTN_HINT};
constexpr int kAllButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3, BTN_PASS, BTN_PLAY, BTN_HINT};

// Whether a line drawn cut short lost only the end of a nickname.
bool CutInANickname(const QString& line) {
  const QString kept = line.left(line.indexOf(QChar(0x2026)));
  for (const char* name : {kLongNames[1], kLongNames[2], kLongNames[3], kOtherLatinName}) {
    const QString whole = QString::fromUtf8(name);
    for (qsizetype n = 1; n < whole.size(); ++n)
      if (kept.endsWith(whole.left(n))) return true;
  }
  return false;
}

using SizeAndLanguage = std::tuple<QSize, UiLanguage>;

class TableStates;

struct State {
  const char* name;
  std::function<void(TableStates&)> stage;
};
const std::vector<State>& States();

class TableStates : public TableWindowTest, public ::testing::WithParamInterface<SizeAndLanguage> {
 public:
  void SetUp() override {
    ShowLanguage(std::get<1>(GetParam()));
    TableWindowTest::SetUp();
    // The grid reaches client sizes beyond the largest window with its menu bar.
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SeatHuman();
    for (int position = 1; position <= 3; ++position) m_window->AvatarAt(position)->show();
  }

  void TearDown() override {
    TableWindowTest::TearDown();
    ShowLanguage(UiLanguage::Chinese);
  }

  TableDeal& D() { return m_window->Deal(); }

  // An empty table in the middle of a deal.
  void Reset(bool clockwise) {
    TableDeal& s = D();
    s.Human().clockwise = clockwise ? 1 : 0;
    for (int seat = 1; seat <= 3; ++seat) {
      SetNickname(s.m_player[seat], kLongNames[seat]);
      s.m_handLen[seat] = s.m_cardsLeft[seat] = 0;
      s.m_lastPlay[seat].count = 0;
    }
    s.m_pack.count = 0;
    s.m_packSize = 52;
    s.m_bottomCount = 0;
    std::fill(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), -1);
    std::fill(std::begin(s.m_selected), std::end(s.m_selected), 0);
    for (CardPos& p : s.m_cardPos) p = {0, 0, 0};
    s.m_digger = s.m_bid = s.m_bidTurns = 0;
    s.m_dealOver = 0;
    s.Human().totalScore = -1234567;
    s.Human().deals = 123456;
    s.Human().wins = 61728;
    s.Human().losses = 61728;
    for (int id : kAllButtons) m_window->ShowButton(id, false);
    m_next = 0;
  }

  int NextCard(bool faceUp) {
    if (m_next >= CARD_COUNT) ADD_FAILURE() << "a state uses more than the pack";
    const int c = m_next++ % CARD_COUNT;
    D().m_cardPos[c].faceUp = faceUp ? 1 : 0;
    return c;
  }
  void Hand(int seat, int n, bool faceUp) {
    for (int i = 0; i < n; ++i) D().m_hand[seat][i] = NextCard(faceUp || seat == SEAT_HUMAN);
    D().m_handLen[seat] = D().m_cardsLeft[seat] = n;
  }
  void Played(int seat, int n) {
    for (int i = 0; i < n; ++i) D().m_lastPlay[seat].cards[i] = NextCard(true);
    D().m_lastPlay[seat].count = n;
  }
  void Call(int seat, int code) { D().m_lastPlay[seat].count = code; }
  void Pack(int n) {
    for (int i = 0; i < n; ++i) D().m_pack.ids[i] = NextCard(false);
    D().m_pack.count = n;
  }
  // The bottom cards on the table, or shown at the top once the digger took them.
  void Bottom(bool taken) {
    for (int k = 0; k < 4; ++k) {
      if (taken)
        D().m_shownBottom[k] = D().m_hand[D().m_digger][k];
      else
        D().m_bottom[k] = NextCard(false);
    }
    D().m_bottomCount = taken ? 0 : 4;
  }
  void Digger(int seat, int bid) {
    D().m_digger = seat;
    D().m_bid = bid;
  }
  void Show(std::initializer_list<int> ids) {
    for (int id : ids) m_window->ShowButton(id, true);
  }

  // Every card at its place, as a resize puts them.
  void PlaceAll() {
    TableDeal& s = D();
    for (int seat = 1; seat <= 3; ++seat)
      for (int i = 0; i < s.m_lastPlay[seat].count; ++i)
        m_window->PlaceCard(s.m_lastPlay[seat].cards[i], -seat, i, s.m_lastPlay[seat].count, 0);
    for (int i = 0; i < s.m_pack.count; ++i) m_window->PlaceCard(s.m_pack.ids[i], ZONE_PACK, i, s.m_packSize, 0);
    for (int seat = 1; seat <= 3; ++seat)
      for (int i = 0; i < s.m_cardsLeft[seat]; ++i) m_window->PlaceCard(s.m_hand[seat][i], seat, i, s.m_cardsLeft[seat], 0);
    for (int i = 0; i < s.m_bottomCount; ++i) m_window->PlaceCard(s.m_bottom[i], ZONE_BOTTOM, i, 4, 0);
  }

  DrawnItems Drawn() {
    DrawnItems drawn;
    QImage buffer;
    // As the table shows it: with 托管中 above the status text while 托管 is on.
    ComposeTable(buffer, m_window->Scene(), m_window->Pictures(), m_window->Fonts(), &drawn);
    for (int id : kAllButtons)
      if (m_window->IsButtonVisible(id)) drawn.push_back({QStringLiteral("buttons"), m_window->Button(id)->geometry()});
    const QAbstractButton* cancel = m_window->AutoPlayUi().CancelButton();
    if (cancel->isVisibleTo(m_window.get())) drawn.push_back({QStringLiteral("取消托管"), cancel->geometry()});
    for (int position = 1; position <= 3; ++position)
      drawn.push_back({QStringLiteral("avatar %1").arg(position), m_window->AvatarAt(position)->geometry()});
    return drawn;
  }

  // The faults of one state, as readable lines; empty when there are none.
  std::string Faults() {
    const QRect window(QPoint(0, 0), m_window->Canvas()->size());
    const DrawnItems drawn = Drawn();
    std::string faults;
    const auto text = [](const DrawnItem& item) {
      const QRect& r = item.rect;
      return item.group.toStdString() + " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
             std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
    };
    // Lines of text stay inside the felt's rim, about as far from the edges as the cards.
    const int margin = D().m_layout.sideMargin - 1;
    const QRect felt = window.adjusted(margin, margin, -margin, -margin);
    // A side's played row too long for the room between its hand and the
    // middle packs tighter than the index is wide: the only cards whose index
    // may be covered.
    std::set<QString> packed;
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
      if (drawn[i].group.startsWith(QStringLiteral("play")) && drawn[i + 1].group == drawn[i].group &&
          drawn[i + 1].rect.x() - drawn[i].rect.x() < D().m_layout.step)
        packed.insert(drawn[i].group);
    // The 记牌器 strip's band comes first, then each of its texts, all within it.
    const auto band = std::find_if(drawn.begin(), drawn.end(), [](const DrawnItem& item) { return item.group == "tracker"; });
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (!window.contains(drawn[i].rect)) faults += "  outside the window: " + text(drawn[i]) + "\n";
      if (!drawn[i].text.isEmpty() && !felt.contains(drawn[i].rect))
        faults += "  on the rim: " + text(drawn[i]) + " \"" + drawn[i].text.toStdString() + "\"\n";
      if (drawn[i].group == "tracker" && !band->rect.contains(drawn[i].rect))
        faults += "  cut short: " + text(drawn[i]) + " \"" + drawn[i].text.toStdString() + "\"\n";
      if (drawn[i].text.contains(QChar(0x2026)) && !CutInANickname(drawn[i].text))
        faults += "  cut short: " + text(drawn[i]) + " \"" + drawn[i].text.toStdString() + "\"\n";
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (drawn[i].group != drawn[j].group && drawn[i].rect.intersects(drawn[j].rect))
          faults += "  " + text(drawn[i]) + " meets " + text(drawn[j]) + "\n";
        // Whatever comes later lies on top.
        else if (drawn[j].rect.intersects(drawn[i].index) && !packed.count(drawn[i].group))
          faults += "  " + text(drawn[j]) + " covers the index of " + text(drawn[i]) + "\n";
      }
    }
    return faults;
  }

  // The window at the size of the test; the table takes all of it below the menu bar.
  void SizeTheWindow() {
    const QSize size = std::get<0>(GetParam());
    if (size.height() > 0) {
      ResizeClient(size.width(), size.height());
      ASSERT_EQ(m_window->Canvas()->size(), size);
    } else {
      m_window->resize(size.width(), m_window->minimumHeight());
      QApplication::processEvents();
      ASSERT_LT(m_window->Canvas()->height(), 375);
    }
  }

  void ExpectEveryStateClear() {
    for (bool clockwise : {false, true}) {
      for (const State& state : States()) {
        Reset(clockwise);
        state.stage(*this);
        PlaceAll();
        const std::string faults = Faults();
        EXPECT_EQ(faults, "") << state.name << (clockwise ? ", clockwise" : "");
      }
    }
  }

  int m_next = 0;
};


const std::vector<State>& States() {
  static const std::vector<State> states = {
      {"before the first deal",
       [](TableStates& t) {
         t.Pack(52);
         t.D().m_status = Note(StatusKind::CLICK_TO_DEAL);
       }},
      {"dealing",
       [](TableStates& t) {
         t.Hand(1, 10, false);
         t.Hand(2, 10, true);
         t.Hand(3, 9, false);
         t.Pack(23);
         t.D().m_status = Note(StatusKind::DEALING);
       }},
      {"the human bids",
       [](TableStates& t) {
         t.Hand(1, 16, false);
         t.Hand(2, 16, true);
         t.Hand(3, 16, false);
         t.Bottom(false);
         t.Call(3, -4);
         t.Call(1, -1);
         t.Digger(1, 1);
         t.Show({BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3});
         t.D().m_status = Note(StatusKind::BIDDING);
       }},
      {"the human has bid",
       [](TableStates& t) {
         t.Hand(1, 16, false);
         t.Hand(2, 16, true);
         t.Hand(3, 16, false);
         t.Bottom(false);
         t.Call(1, -1);
         t.Call(2, -2);
         t.Digger(2, 2);
         t.D().m_status = Note(StatusKind::BIDDING);
       }},
      {"the human digger leads with raised cards",
       [](TableStates& t) {
         t.Hand(1, 16, false);
         t.Hand(2, 20, true);
         t.Hand(3, 16, false);
         t.Digger(2, 3);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         for (int i : {0, 1, 2, 17, 18, 19}) t.D().m_selected[i] = 1;
         t.Show({BTN_PASS, BTN_PLAY, BTN_HINT});
         t.D().m_status = Note(StatusKind::KEY_HOLDER_LEADS);
       }},
      {"the human follows a long play",
       [](TableStates& t) {
         t.Hand(1, 8, false);
         t.Hand(2, 17, true);
         t.Hand(3, 5, false);
         t.Digger(3, 2);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(3, 12);
         t.Call(1, -13);
         t.D().m_selected[4] = 1;
         t.Show({BTN_PASS, BTN_PLAY, BTN_HINT});
         t.D().m_status = Note(StatusKind::YOUR_TURN);
       }},
      {"long plays on both sides",
       [](TableStates& t) {
         t.Hand(1, 4, false);
         t.Hand(2, 2, true);
         t.Hand(3, 4, false);
         t.Digger(1, 1);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(1, 16);
         t.Played(3, 16);
         t.D().m_status = Note(StatusKind::YOUR_TURN);
         t.Show({BTN_PASS, BTN_PLAY, BTN_HINT});
       }},
      {"the human has played, a side digger holds 20",
       [](TableStates& t) {
         t.Hand(1, 2, false);
         t.Hand(2, 6, true);
         t.Hand(3, 20, false);
         t.Digger(3, 3);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(1, 12);
         t.Played(2, 12);
         t.D().m_status = WaitingFor(3);
       }},
      {"side hands face up",
       [](TableStates& t) {
         t.Hand(1, 16, true);
         t.Hand(2, 16, true);
         t.Hand(3, 20, true);
         t.Digger(3, 1);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Call(3, -7);
         t.D().m_selected[2] = t.D().m_selected[3] = 1;
         t.Show({BTN_PASS, BTN_PLAY, BTN_HINT});
         t.D().m_status = Note(StatusKind::YOUR_TURN);
       }},
      {"deal end, the human went out",
       [](TableStates& t) {
         t.Hand(1, 15, true);
         t.Hand(3, 19, true);
         t.Digger(1, 3);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(2, 5);
         t.D().m_dealOver = 2;
         t.D().m_status = Winners(kLongNames[2], kLongNames[3]);
       }},
      {"deal end, two winners with 30-letter nicknames",
       [](TableStates& t) {
         SetNickname(t.D().m_player[1], kOtherLatinName);
         SetNickname(t.D().m_player[2], kLongNames[3]);
         t.Hand(2, 12, true);
         t.Hand(3, 20, true);
         t.Digger(3, 3);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(1, 2);
         t.D().m_dealOver = 1;
         t.D().m_status = Winners(kOtherLatinName, kLongNames[3]);
       }},
      {"deal end, a side went out",
       [](TableStates& t) {
         t.Hand(2, 15, true);
         t.Hand(3, 19, true);
         t.Digger(3, 2);
         t.Bottom(true);
         t.D().m_bidTurns = 3;
         t.Played(1, 8);
         t.D().m_dealOver = 1;
         t.D().m_status = Winners(kLongNames[1], "");
       }},
  };
  return states;
}

TEST_P(TableStates, NothingCoversAnythingElse) {
  SizeTheWindow();
  if (HasFatalFailure()) return;
  ExpectEveryStateClear();
}

// With 托管 on and the 记牌器 strip shown: the strip is drawn on the felt
// with its thirteen faces and counts, each count on its badge, where the
// table has room for it, else it stands in the menu bar beside the menu's
// titles with room for its thirteen faces; and 取消托管 and the marked
// status text cover nothing on the table.
TEST_P(TableStates, WithAutoPlayAndTheTrackerNothingCoversAnythingElse) {
  // 托管 carries nothing out here: the staged deals are not played.
  AutoPlay& autoPlay = m_window->AutoPlayer();
  autoPlay.SetDeciders([](const SearchPosition&) { return 0; }, [](const SearchPosition&) { return TurnDecision{}; });
  autoPlay.SetStepGate([](const std::function<void()>&) { return true; });
  autoPlay.SetOn(true);
  m_window->Action(CMD_CARD_TRACKER)->trigger();
  const CardTracker& strip = m_window->Tracker();
  ASSERT_TRUE(strip.Shown());
  SizeTheWindow();
  if (HasFatalFailure()) return;
  if (strip.OnTable()) {
    EXPECT_FALSE(strip.isVisible()) << "in the menu bar as well";
    const DrawnItems drawn = Drawn();
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const DrawnItem& item) { return item.group == "tracker"; }),
              1 + 3 * TRACKER_FACES);
  } else {
    ASSERT_TRUE(strip.isVisible());
    const QMenuBar* menu = m_window->findChild<QMenuBar*>();
    EXPECT_TRUE(menu->rect().contains(strip.geometry()));
    EXPECT_EQ(strip.size(), strip.sizeHint());
    for (QAction* title : menu->actions())
      EXPECT_FALSE(menu->actionGeometry(title).intersects(strip.geometry()))
          << title->text().toStdString();
  }
  ExpectEveryStateClear();
}

std::vector<QSize> ClientSizes() {
  std::vector<QSize> sizes;
  for (int w : {680, 744, 808, 960, 1200, 1440, 1680})
    for (int h : {375, 440, 518, 640, 800, 1050}) sizes.emplace_back(w, h);
  // The smallest window leaves less than 375 below its menu bar (and frame).
  sizes.emplace_back(680, 0);
  sizes.emplace_back(1680, 0);
  return sizes;
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, TableStates,
                         ::testing::Combine(::testing::ValuesIn(ClientSizes()),
                                            ::testing::Values(UiLanguage::Chinese, UiLanguage::English)),
                         [](const ::testing::TestParamInfo<SizeAndLanguage>& info) {
                           const QSize size = std::get<0>(info.param);
                           const int h = size.height();
                           return std::to_string(size.width()) + "x" + (h > 0 ? std::to_string(h) : "smallest") +
                                  (std::get<1>(info.param) == UiLanguage::English ? "English" : "Chinese");
                         });

}  // namespace
