// 托管 next to the computer-turn runner, wired as the table window wires
// them: whole deals of both packs that the human's seat plays by itself (now
// seeing every hand, now fairly), and a decision that comes back after 托管
// was turned off, which must be dropped.
#include "flow/deal_start.h"
#include "position_builder.h"
#include "rules/dealing.h"
#include "runner_fixture.h"
#include "support/worker_hold.h"
#include "table/auto_play.h"

namespace {

class AutoPlayTest : public RunnerTest {
 protected:
  AutoPlayTest() {
    autoPlay.SetThinkingDivisor(kTimeDivisor);
    // The window runs one operation at a time: a runner step waits while a
    // 托管 step is under way and the other way round.
    refuseStep = [this] { return inAutoStep; };
    autoPlay.SetStepGate([this](const std::function<void()>& step) {
      if (inStep || inAutoStep) return false;
      inAutoStep = true;
      step();
      inAutoStep = false;
      ++autoSteps;
      CheckDeal("a 托管 step");
      autoPlay.HumanMayAct();  // as at the end of every window operation
      return true;
    });
    afterStep = [this] { autoPlay.HumanMayAct(); };
  }

  bool WaitFor(const std::function<bool()>& done, int ms) {
    for (int waited = 0; !done(); waited += 5) {
      if (waited > ms) return false;
      RunEventsFor(5);
    }
    return true;
  }

  AutoPlay autoPlay{s, view};
  bool inAutoStep = false;
  int autoSteps = 0;
};

TEST_F(AutoPlayTest, PlaysWholeDealsOfBothPacksByItself) {
  constexpr int kDeals = 4;
  QuickComputerPlayers();
  // 再玩一局 after each result, the packs in turn.
  view.playAgain = [this] {
    if (view.dealResults >= kDeals) return false;
    s.m_gameType = view.dealResults % 2 == 0 ? 1 : 2;
    s.m_clock = CalendarClock::Fixed(s.m_clock.Now() + 7);
    return true;
  };
  int humanPlays = 0;
  view.onStartComputerTurns = [this, &humanPlays] {
    if (inAutoStep && s.m_bidTurns >= 3 && s.m_lastPlaySeat == SEAT_HUMAN) ++humanPlays;
    runner.Start();
  };

  // Every other deal with 电脑不看牌: 托管 then decides as fairly as the
  // computer seats (on a small budget, so that the sanitizer builds keep up).
  int fairDecisions = 0;
  autoPlay.FollowFairMode([this, &fairDecisions] {
    FairMode mode;
    mode.on = view.dealResults % 2 == 1;
    mode.settings.nodeBudget = 20000;
    fairDecisions += mode.on;
    return mode;
  });

  autoPlay.SetOn(true);
  StartDeal(s, view);
  autoPlay.HumanMayAct();
  ASSERT_TRUE(WaitFor([&] { return view.dealResults >= kDeals && !runner.IsRunning(); }, 120000))
      << "托管 stopped after " << view.dealResults << " deals: turn " << s.m_turnSeat << ", bid turns "
      << s.m_bidTurns << ", deciding " << autoPlay.Deciding() << ", running " << runner.IsRunning()
      << ", play shown " << view.IsButtonVisible(BTN_PLAY) << ", bids shown " << view.IsButtonVisible(BTN_NO_BID)
      << ", busy " << s.m_busy << ", over " << s.m_dealOver;

  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_TRUE(autoPlay.IsOn()) << "it stays on from deal to deal";
  EXPECT_GE(autoSteps, kDeals) << "every deal has at least the human's bid";
  EXPECT_GT(humanPlays, 0);
  EXPECT_GT(fairDecisions, 0);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_player[seat].deals, kDeals);
  EXPECT_EQ(s.Human().wins + s.Human().losses, kDeals);
}

TEST_F(AutoPlayTest, TheHumanSeatDecidesAsANeutralComputerPlayer) {
  PositionBuilder b;
  b.Give(1, "9A").Give(2, "78K").Give(3, "55").Turn(SEAT_HUMAN).Leading().Digger(3);
  b.Fill(s);
  for (AutoPlayTurn turn : {AutoPlayTurn::BID, AutoPlayTurn::PLAY}) {
    const SearchPosition pos = AutoPlayPosition(s, turn);
    EXPECT_EQ(pos.turnSeat, SEAT_HUMAN);
    const Personality& p = pos.personality[SEAT_HUMAN];
    EXPECT_EQ(std::vector<int>({p.speed, p.conservativeness, p.cooperation, p.randomness}),
              std::vector<int>({50, 50, 50, 0}));
    // The computer seats keep their own players.
    EXPECT_EQ(pos.personality[SEAT_ONE].speed, s.m_player[SEAT_ONE].speed);
  }
  EXPECT_EQ(AutoPlayPosition(s, AutoPlayTurn::PLAY).aiCardsLeft[SEAT_HUMAN], 3);
}

TEST_F(AutoPlayTest, ADecisionThatComesBackAfterItWasTurnedOffIsDropped) {
  PositionBuilder b;
  b.Give(1, "9A").Give(2, "78K").Give(3, "55").Turn(SEAT_HUMAN).Leading().Digger(3);
  b.Fill(s);
  runner.Start();
  LetComputersPlay();
  ASSERT_TRUE(view.IsButtonVisible(BTN_PLAY)) << "the human is to play";

  // A search that answers in full, however late, once the test lets it.
  WorkerHold hold;
  autoPlay.SetDeciders(nullptr, [&hold](const SearchPosition& pos) {
    hold.Wait();
    SearchPosition whole = pos;
    whole.abort = nullptr;
    return DecideComputerTurn(whole);
  });
  autoPlay.SetOn(true);
  ASSERT_TRUE(WaitFor([&] { return hold.reached.load(); }, 5000));
  EXPECT_TRUE(autoPlay.Deciding());
  autoPlay.SetOn(false);
  hold.Release();
  RunEventsFor(200);

  EXPECT_FALSE(autoPlay.Deciding());
  EXPECT_EQ(autoSteps, 0) << "nothing was carried out";
  EXPECT_EQ(s.m_cardsLeft[SEAT_HUMAN], 3);
  EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
  EXPECT_TRUE(view.IsButtonVisible(BTN_PLAY));

  // On again, it decides afresh and plays (the quick computer seats may
  // hand the turn back, and 托管 play on, before the test looks).
  autoPlay.SetOn(true);
  ASSERT_TRUE(WaitFor([&] { return s.m_cardsLeft[SEAT_HUMAN] < 3; }, 5000));
  EXPECT_GE(autoSteps, 1);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
