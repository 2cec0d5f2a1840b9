#include "ai/solver.h"

#include <algorithm>
#include <bit>

namespace {

// Tries of the quick control check per position; it proves wins, never losses.
constexpr int kControlBudget = 24;

// When following, only which held rows beat the table matters: the table is
// raised to just below the lowest row of its kind any seat holds above it,
// so tables that differ only by ranks nobody can use meet in the table.
int CanonicalTable(const SolverState& s) {
  const PatternMasks& masks = GetPatternMasks();
  const RowMasks& table = masks.rows[s.tablePattern];
  const KindMasks& kind = masks.kinds[table.kind];
  RankCounts held = 0;
  for (int seat = 1; seat < SEATS; ++seat)
    held |= RunStarts(GroupsWithAtLeast(s.hands[seat], kind.multiplicity), kind.length);
  const RankCounts above = held & kind.tops & table.higherTops;
  if (above == 0) return kind.lastRow;
  // The highest group index is the lowest rank, the lowest row above.
  return kind.rowOfTop[GroupOfBit(63 - std::countl_zero(above))] - 1;
}

bool GoesOutAtOnce(const SolverState& s) {
  const int whole = RowOfWholeHand(s.hands[s.turnSeat]);
  if (whole == NO_PATTERN) return false;
  return s.Leading() || CanBeat(whole, s.tablePattern);
}

}  // namespace

Solver::Solver(int tableBits) : m_table(tableBits) {}

bool Solver::Visit() {
  if (m_nodes >= m_nodeLimit) {
    m_outOfNodes = true;
    return false;
  }
  ++m_nodes;
  return true;
}

bool Solver::OpponentsBeat(const SolverState& s, int row) const {
  const int a = s.turnSeat;
  for (int seat = 1; seat < SEATS; ++seat)
    if (!s.SameSide(seat, a) && HoldsHigher(s.hands[seat], row)) return true;
  return false;
}

// The seat to move leads rows no opponent can beat (the partner lets them
// stand) until what is left is one row: it then goes out.
bool Solver::WinsByControl(const SolverState& s, RankCounts hand, int& budget) const {
  if (RowOfWholeHand(hand) != NO_PATTERN) return true;
  if (--budget < 0) return false;
  const PatternMasks& masks = GetPatternMasks();
  for (int k = PATTERN_KINDS - 1; k >= 0; --k) {
    const KindMasks& kind = masks.kinds[k];
    for (RankCounts tops = RunStarts(GroupsWithAtLeast(hand, kind.multiplicity), kind.length) & kind.tops; tops;
         tops &= tops - 1) {
      const int row = kind.rowOfTop[GroupOfBit(std::countr_zero(tops))];
      if (!OpponentsBeat(s, row) && WinsByControl(s, WithoutRow(hand, row), budget)) return true;
      if (budget < 0) return false;
    }
  }
  return false;
}

// Likely winners first: rows no opponent can answer, many cards at once,
// low ranks before high; a pass first when the partner owns the trick.
int Solver::OrderedMoves(const SolverState& s, std::int16_t* moves) const {
  const PatternMasks& masks = GetPatternMasks();
  const int a = s.turnSeat;
  const int n = ListPlays(s, moves);
  int score[kMaxSolverMoves];
  for (int i = 0; i < n; ++i) {
    const RowMasks& r = masks.rows[moves[i]];
    const RankCounts rest = WithoutRow(s.hands[a], moves[i]);
    const bool safe = !OpponentsBeat(s, moves[i]);
    int v = r.cards * 16 - (moves[i] - masks.kinds[r.kind].firstRow);
    if (safe) v += 1000;
    if (safe && RowOfWholeHand(rest) != NO_PATTERN) v += 4000;
    score[i] = v;
  }
  int count = n;
  if (!s.Leading()) {
    const bool partnerOwns = s.SameSide(a, s.lastPlaySeat);
    score[count] = partnerOwns ? 100000 : -100000;
    moves[count++] = kPassMove;
  }
  // Insertion sort, stable: equal scores keep the higher row first.
  for (int i = 1; i < count; ++i) {
    const std::int16_t m = moves[i];
    const int v = score[i];
    int j = i;
    for (; j > 0 && score[j - 1] < v; --j) {
      moves[j] = moves[j - 1];
      score[j] = score[j - 1];
    }
    moves[j] = m;
    score[j] = v;
  }
  return count;
}

bool Solver::MoverWins(const SolverState& given) {
  if (!Visit()) return false;
  if (GoesOutAtOnce(given)) return true;
  SolverState s = given;
  if (!s.Leading()) s.tablePattern = CanonicalTable(s);
  const int stored = m_table.Probe(s);
  if (stored >= 0) return stored == 1;

  const std::int64_t before = m_nodes;
  const int a = s.turnSeat;
  int budget = kControlBudget;
  if (s.Leading() && WinsByControl(s, s.hands[a], budget)) {
    m_table.Store(s, true, 1);
    return true;
  }

  std::int16_t moves[kMaxSolverMoves];
  const int n = OrderedMoves(s, moves);
  for (int i = 0; i < n; ++i) {
    const SolverState child = AfterMove(s, moves[i]);
    bool ours;
    if (moves[i] != kPassMove && child.hands[a] == 0) {
      ours = true;
    } else {
      const bool childWins = MoverWins(child);
      if (m_outOfNodes) return false;
      ours = s.SameSide(a, child.turnSeat) ? childWins : !childWins;
    }
    if (ours) {
      m_table.Store(s, true, m_nodes - before);
      return true;
    }
  }
  m_table.Store(s, false, m_nodes - before);
  return false;
}

SolveResult Solver::Solve(const SolverState& s) {
  m_table.Clear();
  m_nodes = 0;
  m_outOfNodes = false;
  SolveResult result;
  const int a = s.turnSeat;
  for (int seat = 1; seat < SEATS; ++seat)
    if (s.hands[seat] == 0) {
      // The deal is over already: the side of the seat that went out has won.
      result.solved = true;
      result.sideWins = s.SameSide(seat, a);
      return result;
    }
  if (!Visit()) return SolveResult{false, false, {}, m_nodes};

  std::int16_t rows[kMaxSolverMoves];
  int n = ListPlays(s, rows);
  if (!s.Leading()) rows[n++] = kPassMove;
  for (int i = 0; i < n; ++i) {
    const SolverState child = AfterMove(s, rows[i]);
    SolvedMove move;
    move.row = rows[i];
    if (rows[i] != kPassMove && child.hands[a] == 0) {
      move.wins = true;
    } else {
      const bool childWins = MoverWins(child);
      if (m_outOfNodes) return SolveResult{false, false, {}, m_nodes};
      move.wins = s.SameSide(a, child.turnSeat) ? childWins : !childWins;
    }
    result.sideWins = result.sideWins || move.wins;
    result.moves.push_back(move);
  }
  result.solved = true;
  result.nodes = m_nodes;
  return result;
}

SolveResult Solver::SolveValue(const SolverState& s) {
  m_table.Clear();
  m_nodes = 0;
  m_outOfNodes = false;
  SolveResult result;
  for (int seat = 1; seat < SEATS; ++seat)
    if (s.hands[seat] == 0) {
      result.solved = true;
      result.sideWins = s.SameSide(seat, s.turnSeat);
      return result;
    }
  result.sideWins = MoverWins(s);
  result.solved = !m_outOfNodes;
  if (!result.solved) result.sideWins = false;
  result.nodes = m_nodes;
  return result;
}
