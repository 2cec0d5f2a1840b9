// Starting a deal at the table: forfeit check, random change of opponents,
// shuffle and deal with the cards flying.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// The deal command, a click on the full pack, and "再玩一局".
void StartDeal(TableDeal& s, TableView& view);
void ChangeVirtualPlayers(TableDeal& s, TableView& view);
// The table cleared for a new deal's cards: no bid or turn buttons.
void ShowTableCleared(TableView& view);
// Shuffles, deals with animation, sets the bottom cards aside, sorts the
// hands and chooses the first bidder.
void ShuffleAndDeal(TableDeal& s, TableView& view);
// ShuffleAndDeal after the shuffle: deals the pack as it lies, shuffled with
// m_shuffleClock (a deal taken back after the program was stopped while its
// cards flew is dealt again from its kept pack).
void DealShuffledPack(TableDeal& s, TableView& view);

// PrepareDeal, with the dealing's status and every card turned to m_revealAll.
bool PrepareTableDeal(TableDeal& s);

// The new-game reset: the full pack face down on the table, empty hands.
void LayOutNewGame(TableDeal& s, TableView& view);
