// The deal as one seat may see it: the server fills a SeatState from the
// whole deal, leaving out every card the seat cannot see.
#pragma once

#include "net/net_deal.h"
#include "net/seat_state.h"

// Fills the deal's half of `out` for `seat` (hand, counts, plays, calls,
// bidding, turn, bottom once shown, the last event, the result). The
// table's half (seq, code, names, kinds, totals, clock) is the caller's.
void FillDealView(const NetDeal& deal, int seat, SeatState& out);

const char* PhaseName(DealPhase phase);
