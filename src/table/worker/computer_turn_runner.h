// The computer seats' turns as the table window runs them. Every change of
// the deal state and every call to the table happens on the GUI thread; only
// the search runs on a worker thread, over its own copy of the position, and
// only the abort flag is shared with it. The thinking pause is a timer, so
// the window keeps painting and taking card clicks while a seat "thinks".
//
// A run goes from Start until it hands the turn to the human, reports a seat
// that went out, or stops (m_abort, or nothing left to play). m_busy is 1
// for exactly that long. Every run has a generation number: whatever is still
// pending from an older run (a search, a thinking pause, a report) finds its
// generation gone and does nothing, so it never applies a stale decision and
// never clears the flags of a newer run.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "ai/fair_decision.h"
#include "ai/search_position.h"
#include "ai/turn_decision.h"
#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "table/worker/decision_worker.h"
#include "table/worker/silent_view.h"

class ComputerTurnRunner : public QObject {
  Q_OBJECT
 public:
  // Called on the GUI thread with the seat that played its last card, after
  // the run is over (m_busy is back to 0): the window ends the deal there.
  // It is called as a step, through the gate, so it is already inside the
  // window's operation.
  using SeatWentOutHandler = std::function<void(int seat)>;
  // The deal state and the view must outlive the runner: the window keeps
  // it as a member declared after its deal state, not as a child object.
  ComputerTurnRunner(TableDeal& deal, TableView& view, SeatWentOutHandler onSeatWentOut,
                     QObject* parent = nullptr);
  // Waits for a search still running; it is told to give up first.
  ~ComputerTurnRunner() override;

  ComputerTurnRunner(const ComputerTurnRunner&) = delete;
  ComputerTurnRunner& operator=(const ComputerTurnRunner&) = delete;

  // Steps of a run go through the gate; a refused one is tried again shortly.
  void SetStepGate(StepGate gate) { m_gate = std::move(gate); }
  // Divides every thinking pause (tests play many deals).
  void SetThinkingDivisor(int divisor) { m_thinkingDivisor = divisor > 0 ? divisor : 1; }
  // How the computer seats decide from the next search on: seeing every
  // hand, or only what a player in their seat would see.
  void SetFairMode(const FairMode& mode) { m_fairMode = mode; }
  const FairMode& Fairness() const { return m_fairMode; }
  // Where the computer seats' decisions come from instead of the search (a
  // networked table's server); none: the search. The source calls `ready`
  // once, on the GUI thread, whenever the decision is known.
  using DecisionReady = std::function<void(const TurnDecision&)>;
  using DecisionSource = std::function<void(const SearchPosition&, DecisionReady ready)>;
  void SetDecisionSource(DecisionSource source) { m_source = std::move(source); }

  // The last step of a window operation that hands the turn on (end of the
  // bidding, the human's play or pass). Sets m_busy; the first step runs from
  // the event loop, after the operation has returned. Ignored once m_abort is set.
  void Start();

  // A run is under way, or a search of an older run has not yet come back.
  bool IsRunning() const;
  // A step of a run is on the stack (waiting in one of its pauses when
  // anything else can run).
  bool InStep() const { return m_stepDepth > 0; }

  // For the closing sequence, after the window has set m_abort: lets events
  // run (without user input) until no search is running and no run can touch
  // the window again, at most timeoutMs. A run that is only waiting (for its
  // search, its thinking pause or its report) ends at once when m_abort is
  // set. Returns whether that point was reached; afterwards the runner does
  // not call the view again.
  bool WaitUntilIdle(int timeoutMs);

 signals:
  // A run ended and m_busy went back to 0 (the menu can be enabled again).
  // For a seat that went out it comes just before the handler is called.
  void RunEnded();

 private:

  bool IsCurrent(std::uint64_t generation) const { return generation == m_runGeneration; }
  // Current and not aborted; a current run that finds m_abort set ends here.
  bool GoesOn(std::uint64_t generation);
  void Finish(std::uint64_t generation);

  // Runs fn as a step of the run, from the event loop after delayMs.
  void Post(std::uint64_t generation, int delayMs, std::function<void()> fn);
  void RunStep(std::uint64_t generation, const std::function<void()>& fn);

  void Advance(std::uint64_t generation);
  void Search(std::uint64_t generation, const SearchPosition& position);
  void OnDecisionReady(std::uint64_t generation, const TurnDecision& decision);
  void Apply(std::uint64_t generation, const TurnDecision& decision);
  void Report(std::uint64_t generation, int seat);

  bool Idle() const;

  TableDeal& m_deal;
  SilentView m_view;
  SeatWentOutHandler m_onSeatWentOut;
  StepGate m_gate;
  int m_thinkingDivisor = 1;
  FairMode m_fairMode;
  DecisionSource m_source;

  std::uint64_t m_lastGeneration = 0;
  std::uint64_t m_runGeneration = 0;  // the run under way, 0 = none
  int m_stepDepth = 0;                // steps on the stack (waiting in a pause)

  // The searches, ticketed with the generation of the run they work for.
  DecisionWorker m_worker{[this](std::uint64_t generation) { return GoesOn(generation); }};
};
