// While the boss key hides the game, the game waits: no computer turn and no
// step of 托管 is played, and no window of the game opens; what was due (a
// deal's result) comes once the game is shown again.
#include <QTimer>
#include <algorithm>

#include "table/auto_play.h"
#include "whole_deal_fixture.h"

namespace {

// Runs a hook once, when the deal is decided (a seat's last card is noted)
// and its end has not yet been run.
class DecidedHook : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  std::function<void()> whenDecided;

  void NoteDealStep(const DealState& s, const DealStep& step) override {
    CMorvelDlg::NoteDealStep(s, step);
    if (whenDecided && s.m_dealOver == 0 && s.m_bidTurns >= 3 &&
        std::any_of(std::begin(s.m_cardsLeft) + 1, std::end(s.m_cardsLeft), [](int n) { return n == 0; })) {
      const std::function<void()> run = std::move(whenDecided);
      whenDecided = nullptr;
      run();
    }
  }
};

// Counts the game's windows that are shown while `hidden` is set.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(const bool& hidden) : m_hidden(hidden) { qApp->installEventFilter(this); }
  ~ShowWatch() override { qApp->removeEventFilter(this); }
  std::vector<QString> shownWhileHidden;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && m_hidden && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      shownWhileHidden.push_back(static_cast<QWidget*>(watched)->windowTitle());
    return false;
  }

 private:
  const bool& m_hidden;
};

// What the computers' turns and 托管 change.
struct DealMoment {
  std::vector<int> owners, lastPlays, handLens;
  int bidTurns, bid, turnSeat, dealOver, pack;
  explicit DealMoment(const DealState& s)
      : owners(std::begin(s.m_owner), std::end(s.m_owner)),
        bidTurns(s.m_bidTurns), bid(s.m_bid), turnSeat(s.m_turnSeat), dealOver(s.m_dealOver), pack(s.m_pack.count) {
    for (int seat = 1; seat <= 3; ++seat) {
      lastPlays.push_back(s.m_lastPlay[seat].count);
      handLens.push_back(s.m_handLen[seat]);
    }
  }
  bool operator==(const DealMoment&) const = default;
};

class BossKeyWaitTest : public WholeDealTest {
 protected:
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<DecidedHook>(m_settings, std::string(), nullptr);
    m_hooked = window.get();
    return window;
  }
  void Hide() {
    m_window->OnBossKey();
    m_hidden = true;
  }
  void Show() {
    m_hidden = false;
    m_window->OnBossKey();
  }
  // 托管 plays the human's seat: nothing but the game itself moves the deal.
  void DealUnderAutoPlay() {
    ClickPack();
    m_window->AutoPlayer().SetOn(true);
  }

  DecidedHook* m_hooked = nullptr;
  bool m_hidden = false;
  ShowWatch m_shows{m_hidden};
};

TEST_F(BossKeyWaitTest, ADealDecidedWhileHiddenShowsItsResultOnlyOnceShown) {
  int resultsWhileHidden = -1, overWhileHidden = -1;
  bool visibleWhileHidden = true;
  // Shown again from the event loop: the game may wait anywhere meanwhile.
  m_hooked->whenDecided = [&] {
    Hide();
    QTimer::singleShot(300, m_window.get(), [&] {  // far longer than a deal's end needs at this pace
      resultsWhileHidden = m_answers.results;
      overWhileHidden = Deal().m_dealOver;
      visibleWhileHidden = m_window->isVisible();
      Show();
    });
  };
  DealUnderAutoPlay();
  ASSERT_TRUE(WaitUntil([&] { return m_answers.results >= 1; }, 60000)) << "the result never came";
  ASSERT_NE(resultsWhileHidden, -1) << "the game was never hidden";
  EXPECT_FALSE(visibleWhileHidden);
  EXPECT_EQ(resultsWhileHidden, 0) << "本局得分 opened on the hidden game";
  EXPECT_EQ(overWhileHidden, 0) << "the deal ended while hidden";
  EXPECT_NE(Deal().m_dealOver, 0);
  EXPECT_EQ(m_shows.shownWhileHidden, std::vector<QString>{});
}

// The game is hidden again and again through a whole deal, in whatever pause
// or turn it is: while hidden nothing of the deal changes.
TEST_F(BossKeyWaitTest, NothingOfTheDealMovesWhileHidden) {
  int hides = 0, moved = 0;
  std::unique_ptr<DealMoment> atHide;
  QTimer toggle;
  toggle.callOnTimeout([&] {
    if (!m_hidden) {
      if (QApplication::activeModalWidget()) return;  // the result is answered by the test
      Hide();
      ++hides;
      atHide = std::make_unique<DealMoment>(Deal());
    } else {
      if (!(DealMoment(Deal()) == *atHide)) ++moved;
      Show();
    }
  });
  toggle.start(23);
  DealUnderAutoPlay();
  const bool ended = WaitUntil([&] { return m_answers.results >= 1; }, 120000);
  toggle.stop();
  if (m_hidden) Show();
  ASSERT_TRUE(ended) << "the deal did not end";
  EXPECT_GT(hides, 10);
  EXPECT_EQ(moved, 0) << "the deal moved on while hidden";
  EXPECT_EQ(m_shows.shownWhileHidden, std::vector<QString>{});
}

}  // namespace
