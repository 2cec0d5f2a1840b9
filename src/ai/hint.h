// The hint's choice: the next lower play the human could make, walking the
// pattern rows down from the hint cursor; after the lowest one the cycle ends.
#pragma once

#include <cstdint>

#include "rules/cards.h"
#include "rules/deal_state.h"

struct HintChoice {
  enum Kind { RAISE, CYCLE_ENDED, NOTHING_TO_PLAY };
  Kind kind = NOTHING_TO_PLAY;
  int row = NO_PATTERN;                  // RAISE: the pattern row
  std::int32_t cards[MAX_PLAY_CARDS] = {};  // RAISE: its cards
};

// Moves the hint cursor past the row it returns.
HintChoice NextHint(DealState& s);
