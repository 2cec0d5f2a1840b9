// A deal in the play reduced to what decides it once every hand is known:
// the ranks each seat holds, the trick and whose turn it is. Suits play no
// part after the deal, so two deals that differ only in suits are one state.
#pragma once

#include <cstdint>

#include "ai/rank_counts.h"
#include "rules/deal_state.h"

// The pattern masks, looked up once: the solver reads them at every node.
extern const PatternMasks& g_solverMasks;

struct SolverState {
  RankCounts hands[SEATS] = {};  // seats 1..3
  int digger = 1;
  int turnSeat = 1;
  int lastPlaySeat = 1;   // owns the trick; the same as turnSeat when that seat leads
  int tablePattern = -1;  // the row to beat; read only when following

  bool Leading() const { return turnSeat == lastPlaySeat; }
  bool SameSide(int a, int b) const { return (a == digger) == (b == digger); }
};

// From an owner array (1..3 a seat's card, anything else out of the play).
SolverState SolverStateOf(const std::int32_t* owners, int digger, int turnSeat, int lastPlaySeat,
                          int tablePattern);

// Room for every row plus the pass.
inline constexpr int kMaxSolverMoves = PATTERN_COUNT + 1;
inline constexpr int kPassMove = -1;

// The rows the seat to move may lay, highest row first; the pass is not listed.
int ListPlays(const SolverState& s, std::int16_t* rows);
// The hand minus the cards of the row.
inline RankCounts WithoutRow(RankCounts hand, int row) {
  const RowMasks& r = g_solverMasks.rows[row];
  return hand - static_cast<RankCounts>(r.multiplicity) * r.groupOnes;
}
// The state after the seat to move lays the row (its hand may then be empty:
// the deal is over) or passes (kPassMove; only when following).
SolverState AfterMove(const SolverState& s, int move);

// The row the whole hand forms, or NO_PATTERN.
int RowOfWholeHand(RankCounts hand);
// Per kind, bit 4g+3 for each row of the kind the hand holds, g its top group.
struct HeldRows {
  RankCounts tops[PATTERN_KINDS];
};
HeldRows HeldRowsOf(RankCounts hand);
// Whether a row of the row's kind among the held ones beats it.
inline bool HoldsHigher(const HeldRows& held, int row) {
  const RowMasks& r = g_solverMasks.rows[row];
  return (held.tops[r.kind] & r.higherTops) != 0;
}
