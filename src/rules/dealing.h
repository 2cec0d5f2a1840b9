// Starting a deal: the table reset, the shuffle and the key card.
#pragma once

#include <cstdint>

#include "rules/deal_state.h"

// The table reset that starts every deal, before the shuffle: pack size by
// m_gameType, the deal-start values, the pack in id order (the 46-card pack
// puts 46..51 in place of the left-out ids); from here a deal is in
// progress. False when no game type is chosen (nothing changes then).
bool PrepareDeal(DealState& s);

// Seeds from the clock, discards one draw and runs both shuffle passes over
// the first n entries of the pack. Returns the seconds it seeded with.
std::int64_t ShufflePack(DealState& s, int n);

// The card that chooses the first bidder: the lowest of the hearts 4, 5, 6,
// 7, 8 (49, 45, 41, 37, 33) that is not a bottom card.
int ChooseKeyCard(const DealState& s);

// The new-game reset: no deal runs, the hands are empty, the pack lies in id
// order (not yet counted on the table).
void ClearTable(DealState& s);
