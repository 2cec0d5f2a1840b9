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

// Seeds from the clock, discards one draw and runs both shuffle passes over
// the first n entries of the pack.
void ShufflePack(DealState& s, int n);

// The new-game reset: the full pack face down on the table, empty hands.
void LayOutNewGame(DealState& s, TableView& view);
