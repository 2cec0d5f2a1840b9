/*
 * Builds and steps the solver's state: SolverStateOf turns an owner array into per-seat rank
 * counts, ListPlays and AfterMove list and apply moves through the shared pattern masks, and
 * RowOfWholeHand and HeldRowsOf read one hand against those masks.
 */
#include "ai/solver_state.h"

#include <bit>

const PatternMasks& g_solverMasks = GetPatternMasks();

namespace {

// Kind of each multiplicity (1..4) and length (1..10), or -1.
struct KindIndex {
  int kind[5][11];
};

const KindIndex& GetKindIndex() {
  // Built once, on the first call; slots that no kind fills stay -1, so RowOfWholeHand rejects any
  // multiplicity and length that form no kind.
  static const KindIndex index = [] {
    KindIndex k{};
    for (auto& row : k.kind)
      for (int& v : row) v = -1;
    const PatternMasks& masks = g_solverMasks;
    for (int kind = 0; kind < PATTERN_KINDS; ++kind)
      k.kind[masks.kinds[kind].multiplicity][masks.kinds[kind].length] = kind;
    return k;
  }();
  return index;
}

}  // namespace

SolverState SolverStateOf(const std::int32_t* owners, int digger, int turnSeat, int lastPlaySeat,
                          int tablePattern) {
  SolverState s;
  for (int seat = 1; seat < SEATS; ++seat) s.hands[seat] = CountsOfOwner(owners, seat);
  s.digger = digger;
  s.turnSeat = turnSeat;
  s.lastPlaySeat = lastPlaySeat;
  // A mover who also laid the last play is leading, so the table row is stored as -1 and plays no
  // part.
  s.tablePattern = turnSeat == lastPlaySeat ? -1 : tablePattern;
  return s;
}

int ListPlays(const SolverState& s, std::int16_t* rows) {
  const PatternMasks& masks = g_solverMasks;
  const RankCounts hand = s.hands[s.turnSeat];
  // Leading searches every kind, from the last down to 0, with no limit; following searches only
  // the table's kind, capped to tops higher than the table row.
  int kindFrom = PATTERN_KINDS - 1;
  int kindTo = 0;
  RankCounts limit = ~RankCounts{0};
  if (!s.Leading()) {
    const RowMasks& table = masks.rows[s.tablePattern];
    kindFrom = kindTo = table.kind;
    limit = table.higherTops;
  }
  int n = 0;
  for (int k = kindFrom; k >= kindTo; --k) {
    const KindMasks& kind = masks.kinds[k];
    // Lower rank groups are higher ranks, so the lowest bit is the highest row.
    for (RankCounts tops = RunStarts(GroupsWithAtLeast(hand, kind.multiplicity), kind.length) & kind.tops & limit;
         tops; tops &= tops - 1)
      rows[n++] = static_cast<std::int16_t>(kind.rowOfTop[GroupOfBit(std::countr_zero(tops))]);
  }
  return n;
}

SolverState AfterMove(const SolverState& s, int move) {
  SolverState next = s;
  next.turnSeat = NextSeat(s.turnSeat);
  if (move == kPassMove) {
    if (next.Leading()) next.tablePattern = -1;
    return next;
  }
  next.hands[s.turnSeat] = WithoutRow(s.hands[s.turnSeat], move);
  next.lastPlaySeat = s.turnSeat;
  next.tablePattern = move;
  return next;
}

int RowOfWholeHand(RankCounts hand) {
  if (hand == 0) return NO_PATTERN;
  const int top = GroupOfBit(std::countr_zero(hand));
  const int m = CountInGroup(hand, top);
  const int cards = TotalCards(hand);
  // Every group must hold as many cards as the top group, so the total must divide into groups of
  // m; e.g. 6 cards with m 2 give length 3, while 7 cards with m 2 fail.
  if (cards % m != 0 || cards / m > 10) return NO_PATTERN;
  const int kind = GetKindIndex().kind[m][cards / m];
  if (kind < 0) return NO_PATTERN;
  const PatternMasks& masks = g_solverMasks;
  const int row = masks.kinds[kind].rowOfTop[top];
  // The row's groups times m must rebuild the hand exactly, which rejects gaps and uneven counts.
  if (row < 0 || static_cast<RankCounts>(m) * masks.rows[row].groupOnes != hand) return NO_PATTERN;
  return row;
}

HeldRows HeldRowsOf(RankCounts hand) {
  const PatternMasks& masks = g_solverMasks;
  // Runs of each multiplicity grow one length at a time.
  RankCounts runs[5][11] = {};
  for (int m = 1; m <= 4; ++m) {
    const RankCounts groups = GroupsWithAtLeast(hand, m);
    runs[m][1] = groups;
    // A run of len starts at group g when a run of len-1 starts there and group g+len-1 (shifted
    // down 4(len-1) bits) also holds at least m cards.
    for (int len = 2; len <= 10; ++len) runs[m][len] = runs[m][len - 1] & (groups >> (4 * (len - 1)));
  }
  HeldRows held;
  for (int k = 0; k < PATTERN_KINDS; ++k) {
    const KindMasks& kind = masks.kinds[k];
    held.tops[k] = runs[kind.multiplicity][kind.length] & kind.tops;
  }
  return held;
}
