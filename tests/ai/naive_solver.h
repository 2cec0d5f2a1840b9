// The exact value written the plain way, as the cross-check of the solver:
// no table, no ordering, no shortcuts; every play is found by walking the
// owner array and tested with the rules' own IsLegalPlay.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/cards.h"

struct NaivePosition {
  std::int32_t owners[CARD_COUNT] = {};  // 1..3 held by that seat, anything else out of the play
  int digger = 1;
  int turnSeat = 1;
  int lastPlaySeat = 1;
  int tablePattern = -1;
};

struct NaiveMove {
  int row = -1;  // -1: the pass
  bool wins = false;
};

// Whether the side of the seat to move wins with best play.
bool NaiveSideWins(const NaivePosition& p);
// Every move of the seat to move, highest row first, the pass last.
std::vector<NaiveMove> NaiveMoves(const NaivePosition& p);
