/*
 * Builds the per-row and per-kind mask tables from the pattern table once, on first use, and packs
 * an owner array into per-group counts; a row's higherTops holds the top-group bits of the rows
 * after it in its kind.
 */
#include "ai/rank_counts.h"

namespace {

PatternMasks BuildPatternMasks() {
  PatternMasks t{};
  for (int k = 0; k < PATTERN_KINDS; ++k) {
    KindMasks& kind = t.kinds[k];
    kind.firstRow = FirstRowOfKind(k);
    kind.lastRow = LastRowOfKind(k);
    const PATTERN& first = g_patterns[kind.firstRow];
    kind.multiplicity = first.multiplicity;
    kind.length = first.length;
    kind.cards = first.multiplicity * first.length;
    for (int& r : kind.rowOfTop) r = -1;
    for (int j = kind.firstRow; j <= kind.lastRow; ++j) {
      const int top = g_patterns[j].firstCard / 4;
      kind.rowOfTop[top] = j;
      // An 8 in nibble g is bit 4g+3, the bit GroupsWithAtLeast and RunStarts leave set.
      kind.tops |= RankCounts{8} << (4 * top);
    }
  }
  for (int j = 0; j < PATTERN_COUNT; ++j) {
    const PATTERN& p = g_patterns[j];
    RowMasks& row = t.rows[j];
    row.kind = p.kind;
    row.multiplicity = p.multiplicity;
    row.length = p.length;
    row.cards = p.multiplicity * p.length;
    // A row of kind 1 with rankInKind 3 weighs 2 x 3 = 6.
    row.value = (p.kind + 1) * p.rankInKind;
    const int top = p.firstCard / 4;
    for (int g = top; g < top + p.length; ++g) row.groupOnes |= RankCounts{1} << (4 * g);
    for (int k = j + 1; k <= LastRowOfKind(p.kind); ++k)
      row.higherTops |= RankCounts{8} << (4 * (g_patterns[k].firstCard / 4));
  }
  return t;
}

}  // namespace

RankCounts CountsOfOwner(const std::int32_t* owners, int owner) {
  RankCounts counts = 0;
  for (int c = 0; c < CARD_COUNT; ++c)
    if (owners[c] == owner) counts += RankCounts{1} << (4 * RankGroup(c));
  return counts;
}

const PatternMasks& GetPatternMasks() {
  // A function-local static: built on the first call, even when several threads make it at once.
  static const PatternMasks masks = BuildPatternMasks();
  return masks;
}
