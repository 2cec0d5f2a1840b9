/*
 * TrickPassesOf lists the seats that passed over an opponent's play on the table, HoldsHigherRow
 * tests a deal's holding against the higher rows of the play's kind, and PassFit multiplies
 * kPassMiss in for each hit.
 */
#include "ai/pass_inference.h"

#include "ai/rank_counts.h"

namespace {

bool Opposed(int a, int b, int digger) { return (a == digger) != (b == digger); }

}  // namespace

TrickPasses TrickPassesOf(const SearchPosition& pos) {
  TrickPasses passes;
  const int t = pos.turnSeat;
  const int played = pos.lastPlaySeat;
  const int digger = pos.digger;
  // Needs three bid turns, real seats and a row on the table.
  if (!IsSeat(t) || !IsSeat(played) || !IsSeat(digger) || pos.bidTurns < 3) return passes;
  if (pos.tablePattern < 0 || pos.tablePattern >= PATTERN_COUNT) return passes;
  // The seats after the play passed over it, up to t; both others when the lead is back with t.
  for (int seat = NextSeat(played); seat != t && seat != played; seat = NextSeat(seat))
    if (Opposed(seat, played, digger)) passes.seats[passes.count++] = seat;
  if (passes.count > 0) passes.row = pos.tablePattern;
  return passes;
}

bool HoldsHigherRow(const SearchPosition& deal, int seat, int row) {
  const PatternMasks& masks = GetPatternMasks();
  const RowMasks& r = masks.rows[row];
  if (deal.aiCardsLeft[seat] < r.cards) return false;
  const RankCounts held = CountsOfOwner(deal.owners, seat);
  // For pairs, a group holding 2 gives 2 + 6 = 8, its high bit; a run of the row's length must
  // then start at a higher row's top.
  return (RunStarts(GroupsWithAtLeast(held, r.multiplicity), r.length) & masks.kinds[r.kind].tops & r.higherTops) != 0;
}

double PassFit(const SearchPosition& deal, const TrickPasses& passes) {
  double fit = 1;
  for (int k = 0; k < passes.count; ++k)
    if (HoldsHigherRow(deal, passes.seats[k], passes.row)) fit *= kPassMiss;
  return fit;
}
