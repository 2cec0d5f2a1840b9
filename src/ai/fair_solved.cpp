#include "ai/fair_solved.h"

#include <algorithm>

#include "ai/solver.h"

namespace {

// A smaller table than the solver's default: the positions solved here are
// small, and every thread that decides keeps one.
constexpr int kTableBits = 17;

Solver& ThreadSolver() {
  thread_local Solver solver(kTableBits);
  return solver;
}

}  // namespace

SolvedVotes VoteBySolving(const SeatView& view, const SolvedVoteLimits& limits) {
  SolvedVotes votes;
  const SearchPosition& known = view.known;
  if (known.digger < 1 || known.digger >= SEATS) return votes;
  Solver& solver = ThreadSolver();
  UnseenDealer dealer(view);
  const int deals = dealer.Varies() ? limits.deals : 1;
  int unsolved = 0;
  for (int i = 0; i < deals && votes.nodes < limits.total; ++i) {
    const SearchPosition deal = dealer.Next();
    solver.SetNodeLimit(std::min(limits.perDeal, limits.total - votes.nodes));
    const SolveResult r = solver.Solve(
        SolverStateOf(deal.owners, deal.digger, deal.turnSeat, deal.lastPlaySeat, deal.tablePattern));
    votes.nodes += r.nodes;
    if (!r.solved) {
      if (++unsolved >= limits.giveUpAfter && votes.solved == 0) break;
      continue;
    }
    ++votes.solved;
    for (const SolvedMove& m : r.moves) {
      if (!m.wins) continue;
      if (m.row == kPassMove)
        ++votes.passWins;
      else
        ++votes.wins[m.row];
    }
  }
  return votes;
}
