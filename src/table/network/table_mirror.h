// A networked deal as the table shows it. The window's own seat sits where
// the human always sits (seat 2) and the others keep the order of play. The
// server never says where the cards this seat cannot see lie, so the table
// puts each of them somewhere it may lie, face down, and trades such cards
// between those places as the server shows them: a play, the bottom cards
// taken, the hands shown at the end. Face down, one card looks like another.
#pragma once

#include <vector>

#include "flow/table_deal.h"
#include "net/seat_state.h"

// The table seat of a networked seat, seen from the window's own `ownSeat`,
// and back.
int TableSeatOf(int netSeat, int ownSeat);
int NetSeatOf(int tableSeat, int ownSeat);

// Orders the pack (as the table's dealing reads it, all its cards in it) so
// that seat 2 is dealt the hand the server dealt and the first bidder the
// key card; the cards nobody here may see go anywhere else. False when the
// hand does not fit the pack.
bool ArrangePackFor(TableDeal& s, const std::vector<int>& ownHand, int keyCard, int firstTableSeat);

// Trades unseen cards so that `cards` lie in the table seat's hand (or, with
// seat 0, in the bottom while it still lies there). False, and nothing
// changed, when one of them is not among the cards this seat cannot see.
bool BringUnseenCards(TableDeal& s, int tableSeat, const std::vector<int>& cards);

// The pattern row of a play as the server told it (its cards); NO_PATTERN for none.
int RowOfPlay(const std::vector<int>& cards);

// The seat's hand in the order the table keeps every hand (its entries and
// their places on the table stay; the cards in them are ordered).
void SortHandForShow(TableDeal& s, int tableSeat);
