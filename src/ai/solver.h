// The exact solver: with every hand known, whether the side of the seat to
// move (the digger alone, or the digger's two opponents together) goes out
// first with best play by all three seats. Alpha-beta over won/lost with a
// transposition table; the result depends on the ranks held and the trick
// only, never on suits, the clock, personalities or threads.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "ai/solver_state.h"
#include "ai/solver_table.h"

struct SolvedMove {
  int row = kPassMove;  // kPassMove for the pass
  bool wins = false;    // the mover's side still wins after it
};

struct SolveResult {
  bool solved = false;  // false: the node limit was reached first; nothing else is known
  bool sideWins = false;
  std::vector<SolvedMove> moves;  // highest row first, the pass last when allowed
  std::int64_t nodes = 0;
};

class Solver {
 public:
  static constexpr int kDefaultTableBits = 20;
  explicit Solver(int tableBits = kDefaultTableBits);

  // Positions visited per solve, the root included; past it a solve gives up.
  void SetNodeLimit(std::int64_t limit) { m_nodeLimit = limit; }
  // Positions with at least this many cards at the table try their moves
  // with growing node budgets: a move that wins quickly is found before a
  // first move that takes long to refute. The answers never change with it.
  static constexpr int kDefaultBudgetedFrom = 24;
  void SetBudgetedSearchFrom(int cards) { m_budgetedFrom = cards; }

  // With the table kept, each solve starts from what the solves before it
  // proved (the entries are exact, so the answers never change): the many
  // related positions of one review share their work. Cleared only on demand.
  void SetKeepTable(bool keep) { m_keepTable = keep; }
  void ClearTable() { m_table.Clear(); }

  // The value and every move of the seat to move. When a hand is empty the
  // deal is over: solved, the side of that seat has won, no moves.
  SolveResult Solve(const SolverState& s);
  // Only the value: stops at the first winning move.
  SolveResult SolveValue(const SolverState& s);

 private:
  // Whether the mover's side wins; after a stop (m_stopped) the result means nothing.
  bool MoverWins(const SolverState& s);
  bool SomeMoveWins(const SolverState& s, const std::int16_t* moves, int n);
  bool SomeMoveWinsBudgeted(const SolverState& s, const std::int16_t* moves, int n);
  int OrderedMoves(const SolverState& s, std::int16_t* moves) const;
  void Reset();
  bool Visit();

  SolverTable m_table;
  std::int64_t m_nodeLimit = std::numeric_limits<std::int64_t>::max();
  std::int64_t m_nodes = 0;
  std::int64_t m_stop = 0;  // the node count at which the search stops: the limit or a move's budget
  bool m_stopped = false;
  bool m_keepTable = false;
  int m_budgetedFrom = kDefaultBudgetedFrom;
};
