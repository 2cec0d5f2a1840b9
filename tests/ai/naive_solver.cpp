/*
 * Solves the play exactly by brute force: DiggerWins tries every move that Moves lists, and
 * DiggerWinsAfter applies each one to a copy, marking played cards -seat so later scans skip them,
 * until a seat empties its hand. The two exported functions copy the position and turn the
 * digger's result into the result for the mover's side.
 */
#include "naive_solver.h"

#include "rules/deal_state.h"

namespace {

// The lowest ids of the seat that make the row, or false.
bool TakeRow(const std::int32_t* owners, int seat, int row, std::vector<int>& cards) {
  const PATTERN& p = g_patterns[row];
  cards.clear();
  for (int g = 0; g < p.length; ++g) {
    int found = 0;
    // Group g covers the four ids from firstCard + 4g, and the lowest held ids are taken up to the
    // multiplicity; a short group returns false with cards partly filled.
    for (int id = p.firstCard + 4 * g; id < p.firstCard + 4 * g + 4 && found < p.multiplicity; ++id)
      if (owners[id] == seat) {
        cards.push_back(id);
        ++found;
      }
    if (found < p.multiplicity) return false;
  }
  return true;
}

bool HoldsNothing(const std::int32_t* owners, int seat) {
  for (int id = 0; id < CARD_COUNT; ++id)
    if (owners[id] == seat) return false;
  return true;
}

bool DiggerWins(NaivePosition& p);

// The digger's result after the seat to move makes the move.
bool DiggerWinsAfter(NaivePosition& p, int row) {
  const int a = p.turnSeat;
  if (row < 0) {
    NaivePosition next = p;
    next.turnSeat = NextSeat(a);
    return DiggerWins(next);
  }
  std::vector<int> cards;
  TakeRow(p.owners, a, row, cards);
  NaivePosition next = p;
  for (int id : cards) next.owners[id] = -a;
  // Going out ends the deal: the digger wins only if it is the seat that went out.
  if (HoldsNothing(next.owners, a)) return a == p.digger;
  next.turnSeat = NextSeat(a);
  next.lastPlaySeat = a;
  next.tablePattern = row;
  return DiggerWins(next);
}

std::vector<int> Moves(const NaivePosition& p) {
  const bool leading = p.turnSeat == p.lastPlaySeat;
  std::vector<int> moves;
  std::vector<int> cards;
  for (int row = TOP_PATTERN_ROW; row >= 0; --row)
    if (IsLegalPlay(row, leading, p.tablePattern) && TakeRow(p.owners, p.turnSeat, row, cards)) moves.push_back(row);
  // Only a seat that is following may pass; after two passes the turn reaches lastPlaySeat again,
  // and that seat leads.
  if (!leading) moves.push_back(-1);
  return moves;
}

bool DiggerWins(NaivePosition& p) {
  const bool digs = p.turnSeat == p.digger;
  for (int row : Moves(p)) {
    const bool w = DiggerWinsAfter(p, row);
    // The first move that gives the mover's side its result settles the node; if no move does, the
    // other side wins.
    if (w == digs) return w;
  }
  return !digs;
}

}  // namespace

bool NaiveSideWins(const NaivePosition& p) {
  NaivePosition copy = p;
  return DiggerWins(copy) == (p.turnSeat == p.digger);
}

std::vector<NaiveMove> NaiveMoves(const NaivePosition& p) {
  std::vector<NaiveMove> out;
  NaivePosition copy = p;
  for (int row : Moves(p)) out.push_back({row, DiggerWinsAfter(copy, row) == (p.turnSeat == p.digger)});
  return out;
}
