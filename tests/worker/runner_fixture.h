// The computer-turn runner wired as the table window wires it, on a recording
// table whose pauses run a local event loop (shortened), with the computer
// players' real bids and a step gate that checks the deal after every step.
#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ai/fair_decision.h"
#include "flow/deal_end_flow.h"
#include "players/gbk.h"
#include "players/roster.h"
#include "rules/deal_end.h"
#include "support/recording_table.h"
#include "support/seated_table.h"
#include "table/worker/computer_turn_runner.h"

// Every wait of the tests is this many times shorter than the game's.
inline constexpr int kTimeDivisor = 100;

// Lets the event loop run for about ms milliseconds.
inline void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class WaitingTable : public RecordingTable {
 public:
  using RecordingTable::RecordingTable;

  // The answer of the deal-result dialog: true asks for the next deal.
  std::function<bool()> playAgain = [] { return false; };

  void Pause(int ms) override {
    RecordingTable::Pause(ms);
    RunEventsFor(ms / kTimeDivisor);
  }
  // Runs when a seat's avatar starts to bob (the human's: the hand-over).
  std::function<void(int)> onAvatarTimer;
  void StartAvatarTimer(int seat) override {
    RecordingTable::StartAvatarTimer(seat);
    if (onAvatarTimer) onAvatarTimer(seat);
  }
  // How the computer seats bid, as the window takes it from its runner.
  FairMode bidMode;
  int ChooseBid(const DealState& s, int seat) override {
    RecordingTable::ChooseBid(s, seat);
    return ChooseBidInMode(s, seat, bidMode);
  }
  bool ShowDealResult() override {
    RecordingTable::ShowDealResult();
    return playAgain();
  }
};

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() {
    SeatTestPlayers(s, rosters, 1700000000);

    runner.SetThinkingDivisor(kTimeDivisor);
    runner.SetStepGate([this](const std::function<void()>& step) {
      if (refuseStep && refuseStep()) {
        ++refusals;
        return false;
      }
      if (s.m_busy != 1) Fault("a step ran with m_busy " + std::to_string(s.m_busy));
      if (inStep) Fault("a step ran inside another");
      ++steps;
      inStep = true;
      step();
      inStep = false;
      CheckDeal("a step");
      if (afterStep) afterStep();
      return true;
    });
    view.onStartComputerTurns = [this] { runner.Start(); };
    QObject::connect(&runner, &ComputerTurnRunner::RunEnded, [this] { ++runsEnded; });
  }

  void Fault(const std::string& what) { faults.push_back(what); }
  void CheckDeal(const std::string& after) {
    const std::string fault = CheckDealInvariants(s);
    if (!fault.empty()) Fault("after " + after + ": " + fault);
  }

  // Gives the computer seats quick players, so that a deal takes little time.
  void QuickComputerPlayers() {
    for (int seat : {SEAT_ONE, SEAT_THREE}) {
      s.m_player[seat].speed = 100;
      s.m_player[seat].randomness = 0;
    }
  }

  // Lets the runner play until it hands over (or the time runs out).
  void LetComputersPlay() { ASSERT_TRUE(runner.WaitUntilIdle(60000)) << "the computer players did not stop"; }

  PlayerRosters rosters;
  TableDeal s;
  WaitingTable view{s};
  int dealEnds = 0;
  ComputerTurnRunner runner{s, view, [this](int seat) {
                              ++dealEnds;
                              EndDeal(s, view, seat);
                            }};

  std::function<bool()> refuseStep;  // true: the window is busy, the step must wait
  std::function<void()> afterStep;   // what the window does when an operation ends
  int steps = 0;
  bool inStep = false;
  int refusals = 0;
  int runsEnded = 0;
  std::vector<std::string> faults;
};
