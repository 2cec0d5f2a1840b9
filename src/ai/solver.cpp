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
  const PatternMasks& masks = g_solverMasks;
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

SolverState Canonical(SolverState s) {
  if (!s.Leading()) s.tablePattern = CanonicalTable(s);
  return s;
}

// The state after the move, its table in canonical form.
SolverState Child(const SolverState& s, int move) { return Canonical(AfterMove(s, move)); }

bool CanBeatTable(const SolverState& s) {
  const PatternMasks& masks = g_solverMasks;
  const RowMasks& table = masks.rows[s.tablePattern];
  const KindMasks& kind = masks.kinds[table.kind];
  return (RunStarts(GroupsWithAtLeast(s.hands[s.turnSeat], kind.multiplicity), kind.length) & kind.tops &
          table.higherTops) != 0;
}

// What the mover's opponents hold: their rows merged (what could answer the
// mover's plays) and, per opponent, its rows and its card count.
struct Opponents {
  HeldRows merged{};
  HeldRows each[2];
  int cards[2] = {};
  int count = 0;
};

Opponents OpponentsOf(const SolverState& s) {
  Opponents o;
  for (int seat = 1; seat < SEATS; ++seat) {
    if (s.SameSide(seat, s.turnSeat)) continue;
    o.each[o.count] = HeldRowsOf(s.hands[seat]);
    o.cards[o.count] = TotalCards(s.hands[seat]);
    for (int k = 0; k < PATTERN_KINDS; ++k) o.merged.tops[k] |= o.each[o.count].tops[k];
    ++o.count;
  }
  return o;
}

// Whether an opponent might go out by answering the row: it holds a higher
// row of the kind and may by then be down to that many cards, having spent
// up to `spent` cards on earlier answers.
bool MayGoOutOver(const Opponents& o, int row, int spent) {
  const int cards = g_solverMasks.rows[row].cards;
  for (int i = 0; i < o.count; ++i)
    if (HoldsHigher(o.each[i], row) && cards >= o.cards[i] - spent) return true;
  return false;
}

// The highest row of the kind in the hand when no opponent holds one as high
// or higher: it retakes the lead over any answer. NO_PATTERN otherwise.
int DominantRow(RankCounts hand, int k, const Opponents& o) {
  const PatternMasks& masks = g_solverMasks;
  const KindMasks& kind = masks.kinds[k];
  const RankCounts tops = RunStarts(GroupsWithAtLeast(hand, kind.multiplicity), kind.length) & kind.tops;
  if (!tops) return NO_PATTERN;
  const int bit = std::countr_zero(tops);
  // Opponent rows at this top or above it: bits at or below `bit`.
  const RankCounts atOrAbove = (RankCounts{2} << bit) - 1;
  if (o.merged.tops[k] & atOrAbove) return NO_PATTERN;
  return kind.rowOfTop[GroupOfBit(bit)];
}

// The seat on lead goes out without giving up the lead for good: it lays
// rows no opponent can beat (the partner lets them stand), and rows that an
// opponent may beat only when it keeps a dominant row of the same kind to
// take the lead back, until what is left is one row.
bool WinsByControl(RankCounts hand, const Opponents& o, int spent, int& budget) {
  if (RowOfWholeHand(hand) != NO_PATTERN) return true;
  if (--budget < 0) return false;
  const PatternMasks& masks = g_solverMasks;
  const HeldRows own = HeldRowsOf(hand);
  for (int k = PATTERN_KINDS - 1; k >= 0; --k) {
    for (RankCounts tops = own.tops[k]; tops; tops &= tops - 1) {
      const int row = masks.kinds[k].rowOfTop[GroupOfBit(std::countr_zero(tops))];
      const RankCounts rest = WithoutRow(hand, row);
      if (!HoldsHigher(o.merged, row)) {
        if (WinsByControl(rest, o, spent, budget)) return true;
      } else if (!MayGoOutOver(o, row, spent)) {
        const int cover = DominantRow(rest, k, o);
        if (cover != NO_PATTERN && WinsByControl(WithoutRow(rest, cover), o, spent + masks.kinds[k].cards, budget))
          return true;
      }
      if (budget < 0) return false;
    }
  }
  return false;
}

// Rows of a greedy breakdown of the hand, the largest kinds first: about
// how many more plays the hand needs.
int GreedyPieces(RankCounts hand) {
  const PatternMasks& masks = g_solverMasks;
  int pieces = 0;
  for (int k = PATTERN_KINDS - 1; k >= 0 && hand; --k) {
    const KindMasks& kind = masks.kinds[k];
    for (;;) {
      const RankCounts tops = RunStarts(GroupsWithAtLeast(hand, kind.multiplicity), kind.length) & kind.tops;
      if (!tops) break;
      hand = WithoutRow(hand, kind.rowOfTop[GroupOfBit(std::countr_zero(tops))]);
      ++pieces;
    }
  }
  return pieces;
}

}  // namespace

Solver::Solver(int tableBits) : m_table(tableBits) {}

void Solver::Reset() {
  if (!m_keepTable) m_table.Clear();
  m_nodes = 0;
  m_stop = m_nodeLimit;
  m_stopped = false;
}

bool Solver::Visit() {
  if (m_nodes >= m_stop) {
    m_stopped = true;
    return false;
  }
  ++m_nodes;
  return true;
}

// Likely winners first: a pass when the partner owns the trick, rows that
// leave one row in the hand, then rows that leave the fewest pieces, many
// cards at once, low ranks before high; a pass last when an opponent owns
// the trick. (Favouring rows no opponent can
// answer made the searches longer: the control check covers those.)
int Solver::OrderedMoves(const SolverState& s, std::int16_t* moves) const {
  const PatternMasks& masks = g_solverMasks;
  const int a = s.turnSeat;
  const int n = ListPlays(s, moves);
  int score[kMaxSolverMoves];
  for (int i = 0; i < n; ++i) {
    const RowMasks& r = masks.rows[moves[i]];
    const RankCounts rest = WithoutRow(s.hands[a], moves[i]);
    int v = r.cards * 64 - 4 * (moves[i] - masks.kinds[r.kind].firstRow) - 200 * GreedyPieces(rest);
    if (RowOfWholeHand(rest) != NO_PATTERN) v += 4000;
    score[i] = v;
  }
  int count = n;
  if (!s.Leading()) {
    score[count] = s.SameSide(a, s.lastPlaySeat) ? 100000 : -100000;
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

bool Solver::MoverWins(const SolverState& s) {
  if (!Visit()) return false;
  if (GoesOutAtOnce(s)) return true;
  const int a = s.turnSeat;
  // A seat that cannot beat the table passes; nothing to choose or store.
  if (!s.Leading() && !CanBeatTable(s)) {
    const SolverState child = Child(s, kPassMove);
    const bool childWins = MoverWins(child);
    return s.SameSide(a, child.turnSeat) ? childWins : !childWins;
  }
  const int stored = m_table.Probe(s);
  if (stored >= 0) return stored == 1;

  const std::int64_t before = m_nodes;
  const Opponents opponents = OpponentsOf(s);
  std::int16_t moves[kMaxSolverMoves];
  const int n = OrderedMoves(s, moves);
  // Control: on lead, or after a row nobody can answer.
  int budget = kControlBudget;
  if (s.Leading()) {
    if (WinsByControl(s.hands[a], opponents, 0, budget)) {
      m_table.Store(s, true, 1);
      return true;
    }
  } else {
    for (int i = 0; i < n && budget >= 0; ++i)
      if (moves[i] != kPassMove && !HoldsHigher(opponents.merged, moves[i]) &&
          WinsByControl(WithoutRow(s.hands[a], moves[i]), opponents, 0, budget)) {
        m_table.Store(s, true, 1);
        return true;
      }
  }

  const bool wins = TotalCards(s.hands[1] + s.hands[2] + s.hands[3]) >= m_budgetedFrom
                        ? SomeMoveWinsBudgeted(s, moves, n)
                        : SomeMoveWins(s, moves, n);
  if (m_stopped) return false;
  m_table.Store(s, wins, m_nodes - before);
  return wins;
}

bool Solver::SomeMoveWins(const SolverState& s, const std::int16_t* moves, int n) {
  const int a = s.turnSeat;
  // The children's buckets are loaded a few moves ahead, so the loads overlap.
  constexpr int kAhead = 4;
  SolverState children[kAhead + 1];  // a ring: child i sits at i % (kAhead + 1)
  for (int i = 0; i < n && i < kAhead; ++i) {
    children[i] = Child(s, moves[i]);
    m_table.Prefetch(children[i]);
  }
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      SolverState& ahead = children[(i + kAhead) % (kAhead + 1)];
      ahead = Child(s, moves[i + kAhead]);
      m_table.Prefetch(ahead);
    }
    const SolverState child = children[i % (kAhead + 1)];
    if (moves[i] != kPassMove && child.hands[a] == 0) return true;
    const bool childWins = MoverWins(child);
    if (m_stopped) return false;
    if (s.SameSide(a, child.turnSeat) == childWins) return true;
  }
  return false;
}

bool Solver::SomeMoveWinsBudgeted(const SolverState& s, const std::int16_t* moves, int n) {
  constexpr std::int64_t kFirstBudget = 256;
  constexpr std::int64_t kGrowth = 8;
  const int a = s.turnSeat;
  std::int16_t open[kMaxSolverMoves];
  std::copy(moves, moves + n, open);
  const std::int64_t outer = m_stop;
  for (std::int64_t budget = kFirstBudget; n > 0; budget = budget > outer / kGrowth ? outer : budget * kGrowth) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
      const SolverState child = Child(s, open[i]);
      if (open[i] != kPassMove && child.hands[a] == 0) return true;
      m_stop = budget >= outer - m_nodes ? outer : m_nodes + budget;
      const bool childWins = MoverWins(child);
      m_stop = outer;
      if (m_stopped) {
        if (m_nodes >= outer) return false;  // the budget from above is spent
        m_stopped = false;
        open[kept++] = open[i];  // unknown yet: again with a larger budget
        continue;
      }
      if (s.SameSide(a, child.turnSeat) == childWins) return true;
    }
    n = kept;
  }
  return false;
}

SolveResult Solver::Solve(const SolverState& s) {
  Reset();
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
    const SolverState child = Child(s, rows[i]);
    SolvedMove move;
    move.row = rows[i];
    if (rows[i] != kPassMove && child.hands[a] == 0) {
      move.wins = true;
    } else {
      const bool childWins = MoverWins(child);
      if (m_stopped) return SolveResult{false, false, {}, m_nodes};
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
  Reset();
  SolveResult result;
  for (int seat = 1; seat < SEATS; ++seat)
    if (s.hands[seat] == 0) {
      result.solved = true;
      result.sideWins = s.SameSide(seat, s.turnSeat);
      return result;
    }
  result.sideWins = MoverWins(Canonical(s));
  result.solved = !m_stopped;
  if (!result.solved) result.sideWins = false;
  result.nodes = m_nodes;
  return result;
}
