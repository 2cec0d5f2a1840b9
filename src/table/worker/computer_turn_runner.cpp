#include "table/worker/computer_turn_runner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "flow/turn_driver.h"

namespace {

// How often the closing wait looks whether the runner has come to rest.
constexpr int kIdlePollMs = 5;

// Leaves the counter as it found it, also when a step throws.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& m_depth;
};

}  // namespace

ComputerTurnRunner::ComputerTurnRunner(TableDeal& deal, TableView& view, SeatWentOutHandler onSeatWentOut,
                                       QObject* parent)
    : QObject(parent), m_deal(deal), m_view(view, deal.m_abort), m_onSeatWentOut(std::move(onSeatWentOut)) {}

ComputerTurnRunner::~ComputerTurnRunner() {
  if (!m_worker.Running()) return;
  // The runner goes with its window: the search must not outlive either.
  m_deal.m_abort = 1;
  m_worker.Join();
}

void ComputerTurnRunner::Start() {
  if (m_deal.m_abort) return;
  const std::uint64_t generation = ++m_lastGeneration;
  m_runGeneration = generation;
  m_worker.DropWaiting();  // a search queued for an older run is not wanted any more
  m_deal.m_busy = 1;
  Post(generation, 0, [this, generation] { Advance(generation); });
}

bool ComputerTurnRunner::IsRunning() const { return m_runGeneration != 0 || m_worker.Running(); }

bool ComputerTurnRunner::GoesOn(std::uint64_t generation) {
  if (!IsCurrent(generation)) return false;
  if (m_deal.m_abort) {
    Finish(generation);
    return false;
  }
  return true;
}

void ComputerTurnRunner::Finish(std::uint64_t generation) {
  if (!IsCurrent(generation)) return;  // a newer run owns the flags
  m_runGeneration = 0;
  m_worker.DropWaiting();
  m_deal.m_busy = 0;
  emit RunEnded();
}

void ComputerTurnRunner::Post(std::uint64_t generation, int delayMs, std::function<void()> fn) {
  QTimer::singleShot(std::max(delayMs, 0), this,
                     [this, generation, fn = std::move(fn)] { RunStep(generation, fn); });
}

void ComputerTurnRunner::RunStep(std::uint64_t generation, const std::function<void()>& fn) {
  bool deferred = false;
  const auto step = [this, generation, &fn, &deferred] {
    if (!GoesOn(generation)) return;
    // Another step is waiting in a pause further down the stack: one at a time.
    if (m_stepDepth > 0) {
      deferred = true;
      return;
    }
    DepthGuard guard(m_stepDepth);
    fn();
  };
  if (!GoesOn(generation)) return;
  if (m_stepDepth > 0 || (m_gate && !m_gate(step)))
    deferred = true;
  else if (!m_gate)
    step();
  if (deferred) Post(generation, STEP_RETRY_MS, fn);
}

void ComputerTurnRunner::Advance(std::uint64_t generation) {
  TableDeal& s = m_deal;
  while (GoesOn(generation)) {
    if (s.m_dealOver != 0) return Finish(generation);
    if (s.m_turnSeat == SEAT_HUMAN) {
      if (HumanTurnStep(s, m_view)) continue;  // passed for the human automatically
      if (!GoesOn(generation)) return;
      HandOverToHuman(s, m_view);
      return Finish(generation);
    }
    if (s.m_turnSeat != SEAT_ONE && s.m_turnSeat != SEAT_THREE) return Finish(generation);
    const SearchPosition position = PrepareComputerTurn(s, m_view);
    if (!GoesOn(generation)) return;
    return Search(generation, position);
  }
}

void ComputerTurnRunner::Search(std::uint64_t generation, const SearchPosition& position) {
  if (m_source) {
    // A stale answer finds its generation gone, as a stale search does.
    m_source(position, [this, generation](const TurnDecision& decision) { OnDecisionReady(generation, decision); });
    return;
  }
  // Written by the worker while it runs, read on the GUI thread once it is joined.
  auto decision = std::make_shared<TurnDecision>();
  // An older run's search may not have come back yet; this one then follows it.
  m_worker.Run(
      generation, [decision, position, mode = m_fairMode] { *decision = DecideTurn(position, mode); },
      [this, decision](std::uint64_t ticket) { OnDecisionReady(ticket, *decision); });
}

void ComputerTurnRunner::OnDecisionReady(std::uint64_t generation, const TurnDecision& decision) {
  if (!GoesOn(generation)) return;  // stale or aborted: nothing of it is applied
  if (decision.aborted) return Finish(generation);
  Post(generation, decision.thinkMs / m_thinkingDivisor,
       [this, generation, decision] { Apply(generation, decision); });
}

void ComputerTurnRunner::Apply(std::uint64_t generation, const TurnDecision& decision) {
  const TurnOutcome outcome = ApplyComputerTurn(m_deal, m_view, decision);
  if (!GoesOn(generation)) return;
  switch (outcome.kind) {
    case TurnOutcome::NEXT_TURN:
      return Advance(generation);
    case TurnOutcome::SEAT_WENT_OUT: {
      // Reported from the event loop, once this step is off the stack.
      const int seat = outcome.seat;
      return Post(generation, 0, [this, generation, seat] { Report(generation, seat); });
    }
    case TurnOutcome::DROPPED:
      return Finish(generation);
  }
}

void ComputerTurnRunner::Report(std::uint64_t generation, int seat) {
  Finish(generation);
  if (m_onSeatWentOut) m_onSeatWentOut(seat);
}

bool ComputerTurnRunner::Idle() const {
  if (m_worker.Busy()) return false;
  if (m_runGeneration == 0) return true;
  // A step waiting in a pause below us finishes on the deal state alone.
  return m_deal.m_abort && m_stepDepth > 0;
}

bool ComputerTurnRunner::WaitUntilIdle(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (m_deal.m_abort && m_runGeneration != 0 && m_stepDepth == 0) Finish(m_runGeneration);
    if (Idle()) return true;
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0) return false;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(std::min<qint64>(left, kIdlePollMs)), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
}
