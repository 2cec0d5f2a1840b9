// The bidding at the table: the computer seats' bids with their pauses and
// sounds, the human's bid buttons, and the digger taking the bottom cards.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// Lets the computer seats bid until the human must bid or the bidding is over;
// then the digger takes the bottom cards and the computer turns start.
void RunBidding(TableDeal& s, TableView& view);

// The four bid buttons BTN_NO_BID .. BTN_BID_3.
void OnBidButton(TableDeal& s, TableView& view, int buttonId);
