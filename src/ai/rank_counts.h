// A seat's holding as card counts per rank group, packed one nibble per group
// (nibble g = cards of rank group g, 0..4). Whether a seat holds a pattern row
// is then a handful of shifts and masks instead of a walk over 52 owners, and
// a simulated play is one subtraction that a saved word undoes.
#pragma once

#include <cstdint>

#include "rules/cards.h"

using RankCounts = std::uint64_t;

inline constexpr RankCounts kGroupOnes = 0x1111111111111ull;  // 13 nibbles
inline constexpr RankCounts kGroupHighs = kGroupOnes << 3;

// Bit 4g+3 is set for every group g holding at least m cards (1 <= m <= 4).
// The per-nibble sum stays below 16, so no carry crosses a nibble.
inline RankCounts GroupsWithAtLeast(RankCounts counts, int m) {
  return (counts + static_cast<RankCounts>(8 - m) * kGroupOnes) & kGroupHighs;
}

// Bit 4g+3 is set where the groups g .. g+len-1 all qualify in `groups`.
inline RankCounts RunStarts(RankCounts groups, int len) {
  RankCounts runs = groups;
  for (int i = 1; i < len; ++i) runs &= groups >> (4 * i);
  return runs;
}

inline int GroupOfBit(int bit) { return bit >> 2; }

inline int CountInGroup(RankCounts counts, int group) {
  return static_cast<int>((counts >> (4 * group)) & 0xF);
}

// All cards of the counts: nibble pairs into bytes, then the bytes summed.
inline int TotalCards(RankCounts counts) {
  const RankCounts bytes = (counts & 0x0F0F0F0F0F0F0F0Full) + ((counts >> 4) & 0x0F0F0F0F0F0F0F0Full);
  return static_cast<int>((bytes * 0x0101010101010101ull) >> 56);
}

// The counts of the cards whose owner entry equals `owner`.
RankCounts CountsOfOwner(const std::int32_t* owners, int owner);

struct RowMasks {
  RankCounts groupOnes;   // a 1 in the nibble of each rank group of the row
  RankCounts higherTops;  // bit 4g+3 for the top group of each higher row of the kind
  int kind;
  int multiplicity;
  int length;
  int cards;
  int value;  // (kind + 1) x rankInKind, the row's weight in a hand's strength
};

struct KindMasks {
  RankCounts tops;  // bit 4g+3 for the top group of each row of the kind
  int multiplicity;
  int length;
  int cards;
  int firstRow;
  int lastRow;
  int rowOfTop[RANK_GROUPS];  // row whose top rank group is g, or -1
};

struct PatternMasks {
  RowMasks rows[PATTERN_COUNT];
  KindMasks kinds[PATTERN_KINDS];
};

// Built once from the pattern table.
const PatternMasks& GetPatternMasks();
