// Whether a seat holds a pattern row, and which cards would make it, read
// from an owner array (the hint uses the live one, the search its copy).
#pragma once

#include <cstdint>

#include "rules/deal_state.h"

struct FinderInputs {
  std::int32_t cardsLeft[SEATS] = {};  // m_aiCardsLeft: the seat's count before anything is marked
  std::int32_t turnSeat = 0;           // this seat plays public cards before hidden ones
  std::uint64_t publicCards = 0;       // the key card and the shown bottom cards
};

FinderInputs FinderInputsOf(const DealState& s);

// out (optional, room for 20) receives multiplicity x length ids, group by
// group from the highest face down. Cards with owner 0 count as the seat's
// own unless the seat is the one to move.
bool FindPatternCards(int row, std::int32_t* out, const std::int32_t* owners, int seat,
                      const FinderInputs& in);
