// The runner's life cycle: the automatic pass, runs that a newer start
// supersedes, the window that is busy when a step is due, and the abort of
// the closing window during a search, a pause or a wait.
#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

#include "flow/null_table.h"
#include "flow/turn_driver.h"

#include "position_builder.h"
#include "runner_fixture.h"

namespace {

constexpr int kRowSingle3 = 12;

class RunnerLifecycleTest : public RunnerTest {
 protected:
  void SetUpPosition(const PositionBuilder& b) {
    b.Fill(s);
    s.Human().soundOn = 1;
    s.Human().animFrames = 0;
    view.Clear();
  }

  // Seat 3 leads with a few cards; whatever it plays can be beaten, so the
  // play is followed by the 500 ms pause.
  void SeatThreeLeads() {
    PositionBuilder b;
    b.Give(1, "9A").Give(2, "78").Give(3, "55K").Turn(3).Leading().Digger(3);
    b.Player(1, Calm(100)).Player(3, Calm(100));
    SetUpPosition(b);
  }

  // Seat 3 leads from a long hand with slow players: a search of many moves.
  void LongSearchAhead() {
    PositionBuilder b;
    b.Give(1, "A K Q J T 9 8 7 6 5 4 4 5").Give(2, "A K Q J T 9 8 7 6 5 4 4 5");
    b.Give(3, "3 3 2 2 A K Q J T 9 8 7 6 6").Turn(3).Leading().Digger(3);
    b.Player(1, Calm(0)).Player(3, Calm(0));
    SetUpPosition(b);
  }

  // Seat 1 played a 3 that nobody can beat; the human is to act.
  void NobodyBeatsSeatOnesThree() {
    PositionBuilder b;
    b.Give(1, "KQ").Give(2, "7").Give(3, "5").Turn(SEAT_HUMAN).Following(SEAT_ONE, kRowSingle3).Digger(3);
    b.Player(1, Calm(100)).Player(3, Calm(100));
    SetUpPosition(b);
  }

  void RunUntilSteps(int n) {
    for (int i = 0; i < 5000 && steps < n; ++i) RunEventsFor(1);
    ASSERT_GE(steps, n);
  }

  // Cards the seat played (the builder leaves every other card as played by seat 1).
  int CardsPlayedBy(int seat) const {
    int n = 0;
    for (int c = 0; c < CARD_COUNT; ++c) n += s.m_owner[c] == -seat;
    return n;
  }
};

TEST_F(RunnerLifecycleTest, TheHumanPassesWhenTheTableCannotBeBeaten) {
  NobodyBeatsSeatOnesThree();
  // Seat 3 cannot beat the 3 either: both passes stay a second, then go.
  bool bothPassesShown = false;
  size_t eventsBeforeHandOver = 0;
  view.onPause = [&](int ms) {
    if (ms != 1000 || bothPassesShown) return;
    bothPassesShown = s.m_lastPlay[SEAT_HUMAN].count <= CALL_FIRST_PASS &&
                      s.m_lastPlay[SEAT_THREE].count <= CALL_FIRST_PASS;
    eventsBeforeHandOver = view.events.size();
  };

  runner.Start();
  EXPECT_EQ(s.m_busy, 1);
  EXPECT_TRUE(runner.IsRunning());
  LetComputersPlay();

  EXPECT_TRUE(bothPassesShown);
  for (size_t i = 0; i < eventsBeforeHandOver; ++i)
    EXPECT_NE(view.events[i].rfind("show ", 0), 0u) << "a button came up before the human's own turn";
  // Seat 1 led again and the human, who cannot beat it either, decides.
  EXPECT_EQ(s.m_cardsLeft[SEAT_ONE], 1);
  EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
  EXPECT_EQ(s.m_lastPlay[SEAT_HUMAN].count, 0);
  for (int id : {BTN_PLAY, BTN_PASS, BTN_HINT}) EXPECT_TRUE(view.IsButtonVisible(id));
  EXPECT_TRUE(view.IsButtonEnabled(BTN_PASS));
  EXPECT_EQ(s.m_busy, 0);
  EXPECT_EQ(runsEnded, 1);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// A lead where the fair player and the all-seeing one choose differently:
// the runner in fair mode plays the fair choice.
TEST_F(RunnerLifecycleTest, InFairModeTheRunnerPlaysTheFairDecision) {
  std::mt19937 rng(3);
  TurnDecision fair;
  PositionBuilder chosen;
  bool found = false;
  for (int attempt = 0; attempt < 300 && !found; ++attempt) {
    std::vector<int> cards(CARD_COUNT);
    std::iota(cards.begin(), cards.end(), 0);
    std::shuffle(cards.begin(), cards.end(), rng);
    PositionBuilder b;
    for (int i = 0; i < 18; ++i) b.GiveCard(1 + i / 6, cards[static_cast<std::size_t>(i)]);
    b.Turn(SEAT_THREE).Leading().Digger(SEAT_THREE).Player(1, Calm(100)).Player(3, Calm(100));
    TableDeal scratch;
    b.Fill(scratch);
    scratch.m_clock = s.m_clock;  // the seed of the fair player's deals
    NullTable table;
    const SearchPosition pos = PrepareComputerTurn(scratch, table);
    fair = DecideFairTurn(pos);
    found = fair.choice != DecideComputerTurn(pos).choice;
    if (found) chosen = b;
  }
  ASSERT_TRUE(found);
  SetUpPosition(chosen);
  FairMode mode;
  mode.on = true;
  runner.SetFairMode(mode);
  runner.Start();
  LetComputersPlay();

  ASSERT_EQ(CardsPlayedBy(SEAT_THREE), fair.cardCount);
  for (int i = 0; i < fair.cardCount; ++i) EXPECT_EQ(s.m_owner[fair.cards[i]], -SEAT_THREE);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(RunnerLifecycleTest, ANewerStartSupersedesAnOlderRun) {
  // Superseded while its search runs, while its step waits in a pause, from
  // inside its own step, and as it hands over (the human's play that starts
  // the next run comes before the older run has finished its bookkeeping).
  // Each time one run ends, seat 3 plays once and the newer run hands over.
  enum When { DURING_SEARCH, DURING_PAUSE, INSIDE_STEP, AT_HAND_OVER };
  for (When when : {DURING_SEARCH, DURING_PAUSE, INSIDE_STEP, AT_HAND_OVER}) {
    SCOPED_TRACE(when);
    SeatThreeLeads();
    steps = runsEnded = 0;
    bool restarted = false;
    const auto restart = [&](When now) {
      if (when != now || restarted) return;
      restarted = true;
      runner.Start();
    };
    view.onPause = [&](int) { restart(DURING_PAUSE); };
    view.onAvatarTimer = [&](int seat) {
      if (seat == SEAT_HUMAN) restart(AT_HAND_OVER);
    };
    refuseStep = [&] {
      if (steps == 1) restart(INSIDE_STEP);
      return false;
    };

    runner.Start();
    if (when == DURING_SEARCH) {
      RunUntilSteps(1);  // seat 3's search is under way
      restart(DURING_SEARCH);
    }
    LetComputersPlay();

    EXPECT_TRUE(restarted);
    EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
    EXPECT_EQ(CardsPlayedBy(SEAT_THREE), s.m_lastPlay[SEAT_THREE].count) << "seat 3 played twice";
    EXPECT_EQ(s.m_cardsLeft[SEAT_THREE] + CardsPlayedBy(SEAT_THREE), 3);
    EXPECT_EQ(runsEnded, 1) << "the older run ended too";
    // The newer run handed over on its own, after the older one had.
    EXPECT_EQ(view.Matching("avatar timer 2").size(), when == AT_HAND_OVER ? 2u : 1u);
    EXPECT_EQ(s.m_busy, 0);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(faults, std::vector<std::string>{});
    faults.clear();
    view.onPause = nullptr;
    view.onAvatarTimer = nullptr;
    refuseStep = nullptr;
  }
}

TEST_F(RunnerLifecycleTest, AStepWaitsWhileTheWindowIsBusy) {
  SeatThreeLeads();
  bool busy = true;
  refuseStep = [&] { return busy; };
  runner.Start();
  EXPECT_FALSE(runner.WaitUntilIdle(50));
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.m_busy, 1);

  busy = false;
  LetComputersPlay();
  EXPECT_GT(refusals, 0);
  EXPECT_EQ(s.m_lastPlaySeat, SEAT_THREE);
  EXPECT_EQ(s.m_busy, 0);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(RunnerLifecycleTest, AbortDuringASearchEndsItAndAppliesNothing) {
  LongSearchAhead();
  runner.Start();
  RunUntilSteps(1);  // the search is under way
  const std::vector<std::string> before = view.events;
  const TableDeal snapshot = s;

  s.m_abort = 1;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(runner.WaitUntilIdle(30000));
  EXPECT_LT(clock.elapsed(), 10000) << "the search did not give up";
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(s.m_busy, 0);

  RunEventsFor(100);
  runner.Start();  // the closing window starts nothing any more
  RunEventsFor(100);
  EXPECT_EQ(view.events, before);
  EXPECT_EQ(s.m_turnSeat, SEAT_THREE);
  EXPECT_EQ(s.m_lastPlay[SEAT_THREE].count, snapshot.m_lastPlay[SEAT_THREE].count);
  EXPECT_TRUE(std::equal(std::begin(s.m_owner), std::end(s.m_owner), std::begin(snapshot.m_owner)));
  EXPECT_EQ(s.m_busy, 0);
  EXPECT_EQ(runsEnded, 1);
}

TEST_F(RunnerLifecycleTest, AbortInAPauseLeavesTheWindowAlone) {
  // The window closes while both passes are shown: the wait comes back at
  // once, and the rest of the step (clearing the passes, redrawing) no
  // longer reaches the window.
  NobodyBeatsSeatOnesThree();
  bool idleInPause = false;
  size_t eventsAtClose = 0;
  view.onPause = [&](int ms) {
    if (ms != 1000 || s.m_abort) return;
    s.m_abort = 1;
    idleInPause = runner.WaitUntilIdle(1000);
    eventsAtClose = view.events.size();
  };
  runner.Start();
  LetComputersPlay();
  RunEventsFor(50);
  EXPECT_TRUE(idleInPause);
  EXPECT_GT(eventsAtClose, 0u);
  EXPECT_EQ(view.events.size(), eventsAtClose);
  EXPECT_EQ(view.events.back(), "pause 1000");
  EXPECT_EQ(s.m_cardsLeft[SEAT_ONE], 2);
  EXPECT_FALSE(view.IsButtonVisible(BTN_PLAY));
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(s.m_busy, 0);
}

TEST_F(RunnerLifecycleTest, AbortWhileAStepWaitsForTheWindow) {
  SeatThreeLeads();
  refuseStep = [] { return true; };
  runner.Start();
  EXPECT_FALSE(runner.WaitUntilIdle(30));
  s.m_abort = 1;
  EXPECT_TRUE(runner.WaitUntilIdle(1000));
  RunEventsFor(50);
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.m_busy, 0);
}

TEST_F(RunnerLifecycleTest, ARunnerGoesAwayWhileItsSearchRuns) {
  LongSearchAhead();
  auto early = std::make_unique<ComputerTurnRunner>(s, view, [](int) {});
  int earlySteps = 0;
  early->SetStepGate([&](const std::function<void()>& step) {
    step();
    ++earlySteps;
    return true;
  });
  early->Start();
  for (int i = 0; i < 5000 && earlySteps == 0; ++i) RunEventsFor(1);
  ASSERT_EQ(earlySteps, 1);  // the search is under way
  early.reset();             // tells the search to give up and waits for it
  EXPECT_EQ(s.m_abort, 1);
  RunEventsFor(50);  // its wake-up, if posted, went with it
  EXPECT_EQ(CardsPlayedBy(SEAT_THREE), 0);
}

}  // namespace
