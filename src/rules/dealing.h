// Starting a deal: forfeit check, random change of opponents, shuffle and deal.
#pragma once

#include "rules/deal_state.h"
#include "rules/table_view.h"

// The deal command, a click on the full pack, and "再玩一局".
void StartDeal(DealState& s, TableView& view);
void ChangeVirtualPlayers(DealState& s, TableView& view);
// Shuffles, deals with animation, sets the bottom cards aside, sorts the
// hands and chooses the first bidder.
void ShuffleAndDeal(DealState& s, TableView& view);
// ShuffleAndDeal after the shuffle: deals the pack as it lies, shuffled with
// m_shuffleClock (a deal taken back after the program was stopped while its
// cards flew is dealt again from its kept pack).
void DealShuffledPack(DealState& s, TableView& view);

// The table reset that starts every deal, before the shuffle: pack size and
// panel text by m_gameType, the deal-start values, the pack in id order (the
// 46-card pack puts 46..51 in place of the left-out ids), every card turned
// to m_revealAll; from here a deal is in progress. False when no game type
// is chosen (nothing changes then).
bool PrepareDeal(DealState& s);

// Seeds from the clock, discards one draw and runs both shuffle passes over
// the first n entries of the pack. Returns the seconds it seeded with.
std::int64_t ShufflePack(DealState& s, int n);

// The card that chooses the first bidder: the lowest of the hearts 4, 5, 6,
// 7, 8 (49, 45, 41, 37, 33) that is not a bottom card.
int ChooseKeyCard(const DealState& s);

// The new-game reset: the full pack face down on the table, empty hands.
void LayOutNewGame(DealState& s, TableView& view);
