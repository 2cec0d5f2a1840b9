// Whole deals against the real computer players: a scripted human bids,
// passes, asks for hints and plays whenever the runner hands over, and the
// deal state holds together after every step of either side.
#include <random>

#include "flow/bidding_flow.h"
#include "flow/deal_start.h"
#include "flow/hint_press.h"
#include "flow/human_turn.h"
#include "rules/bidding.h"
#include "rules/dealing.h"
#include "runner_fixture.h"

namespace {

class WholeDealsTest : public RunnerTest {
 protected:
  // The human's move once the runner has handed over.
  void HumanActs() {
    if (s.m_dealOver != 0) return NextDeal();
    if (s.m_bidTurns < 3) return Bid();
    ASSERT_EQ(s.m_turnSeat, SEAT_HUMAN);
    ASSERT_TRUE(view.IsButtonVisible(BTN_PLAY) && view.IsButtonVisible(BTN_PASS) && view.IsButtonVisible(BTN_HINT))
        << "the runner stopped without handing over";
    EXPECT_EQ(view.IsButtonEnabled(BTN_PASS), s.m_lastPlaySeat != SEAT_HUMAN);
    // A beaten-proof play is passed for the human, never shown to him.
    EXPECT_TRUE(s.m_lastPlaySeat == SEAT_HUMAN || !IsTopOfKind(s.m_tablePattern));
    ++humanTurns;

    if (view.IsButtonEnabled(BTN_PASS) && m_script() % 3 == 0) {
      if (m_script() % 2 == 0) {
        Act("hint", [this] { OnHint(s, view); });  // raised cards: the pass asks first
        if (s.m_turnSeat != SEAT_HUMAN) return;     // the hint found nothing and passed
      }
      return Act("pass", [this] { PassTurn(s, view); });
    }
    // Hints until a play is raised; a hint that finds nothing passes by itself.
    const int presses = 1 + static_cast<int>(m_script() % 3);
    for (int i = 0; i < 3 * CARD_COUNT; ++i) {
      Act("hint", [this] { OnHint(s, view); });
      if (s.m_turnSeat != SEAT_HUMAN) return;
      if (i + 1 >= presses && view.IsButtonEnabled(BTN_PLAY)) return Act("play", [this] { PlaySelection(s, view); });
    }
    FAIL() << "the hint never raised a play";
  }

  void Bid() {
    ASSERT_EQ(s.m_turnSeat, SEAT_HUMAN);
    std::vector<int> offered;
    for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3})
      if (view.IsButtonVisible(id) && view.IsButtonEnabled(id)) offered.push_back(id);
    ASSERT_FALSE(offered.empty());
    const int id = offered[m_script() % offered.size()];
    Act("bid", [this, id] { OnBidButton(s, view, id); });
  }

  void NextDeal() {
    // Both hand orders, and the computer hands now hidden, now shown.
    s.Human().sortBigFirst = view.dealResults % 2;
    s.m_revealAll = view.dealResults / 2 % 2;
    s.m_clock = CalendarClock::Fixed(s.m_clock.Now() + 1);
    Act("deal", [this] { StartDeal(s, view); });
  }

  // A window operation: runs while no run is under way, leaves the deal whole.
  template <typename Operation>
  void Act(const std::string& what, Operation operation) {
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(s.m_busy, 0) << "the menu would stay greyed for the human's " << what;
    operation();
    CheckDeal("the human's " + what);
  }

  void PlayDeals(int deals) {
    NextDeal();
    for (int moves = 0; view.dealResults < deals; ++moves) {
      ASSERT_LT(moves, 200 * deals) << "the deals do not end";
      LetComputersPlay();
      view.Clear();
      HumanActs();
      if (::testing::Test::HasFatalFailure()) return;
    }
    LetComputersPlay();
  }

  std::mt19937 m_script{20240611};
  int humanTurns = 0;
};

TEST_F(WholeDealsTest, ManyDealsAgainstTheComputerPlayers) {
  QuickComputerPlayers();
  // Now and then the window is busy when a step is due: it waits its turn.
  int offers = 0;
  refuseStep = [&offers] { return ++offers % 7 == 0; };
  // Every other deal is asked for again from the result dialog, so that the
  // next deal and its run start inside the report of the last one.
  view.playAgain = [this] { return view.dealResults % 2 == 1; };

  PlayDeals(20);
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_GE(view.dealResults, 20);
  EXPECT_GT(dealEnds, 0);  // deals a computer seat ended, reported by the runner
  EXPECT_GT(humanTurns, 20);
  EXPECT_GT(refusals, 0);
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(s.m_busy, 0);
  // Every finished deal counted once for every seat.
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_player[seat].deals, view.dealResults);
}

TEST_F(WholeDealsTest, WholeDealsWithFairComputerPlayers) {
  QuickComputerPlayers();
  FairMode fair;
  fair.on = true;
  runner.SetFairMode(fair);
  view.bidMode = fair;
  view.playAgain = [this] { return view.dealResults % 2 == 1; };

  PlayDeals(4);
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_GE(view.dealResults, 4);
  EXPECT_GT(humanTurns, 4);
  EXPECT_FALSE(runner.IsRunning());
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_player[seat].deals, view.dealResults);
}

}  // namespace
