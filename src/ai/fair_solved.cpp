#include "ai/fair_solved.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "ai/likely_dealer.h"
#include "ai/solver.h"

namespace {

// A smaller table than the solver's default: the positions solved here are
// small, and every thread that decides keeps one.
constexpr int kTableBits = 17;
// The pass's place in a deal's set of winning moves.
constexpr int kPassSlot = PATTERN_COUNT;

using WinningMoves = std::bitset<PATTERN_COUNT + 1>;

Solver& ThreadSolver() {
  thread_local Solver solver(kTableBits);
  return solver;
}

int WinsOf(const SolvedVotes& votes, int slot) { return slot == kPassSlot ? votes.passWins : votes.wins[slot]; }

// The leader and the move next to it, over the moves of the root; the
// deals split between them.
VoteLead LeadOf(const SolvedVotes& votes, const std::vector<WinningMoves>& perDeal, const WinningMoves& moves) {
  int first = -1;
  int second = -1;
  for (int slot = 0; slot <= kPassSlot; ++slot) {
    if (!moves[slot]) continue;
    if (first < 0 || WinsOf(votes, slot) > WinsOf(votes, first)) {
      second = first;
      first = slot;
    } else if (second < 0 || WinsOf(votes, slot) > WinsOf(votes, second)) {
      second = slot;
    }
  }
  VoteLead lead;
  if (second < 0) return lead;
  lead.lead = WinsOf(votes, first) - WinsOf(votes, second);
  for (const WinningMoves& won : perDeal)
    if (won[first] != won[second]) ++lead.split;
  return lead;
}

}  // namespace

SolvedVotes VoteBySolving(const SeatView& view, const SolvedVoteLimits& limits) {
  SolvedVotes votes;
  const SearchPosition& known = view.known;
  if (known.digger < 1 || known.digger >= SEATS) return votes;
  Solver& solver = ThreadSolver();
  LikelyDealer dealer(view);
  const int deals = dealer.Varies() ? limits.deals : 1;
  std::vector<WinningMoves> perDeal;
  WinningMoves moves;  // every root move: the same in every deal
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
    WinningMoves& won = perDeal.emplace_back();
    for (const SolvedMove& m : r.moves) {
      const int slot = m.row == kPassMove ? kPassSlot : m.row;
      moves.set(static_cast<std::size_t>(slot));
      if (!m.wins) continue;
      won.set(static_cast<std::size_t>(slot));
      if (slot == kPassSlot)
        ++votes.passWins;
      else
        ++votes.wins[slot];
    }
    if (votes.solved >= limits.minDeals && LeadOf(votes, perDeal, moves).Clear()) break;
  }
  return votes;
}
