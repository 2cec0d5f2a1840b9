// Bidding for the digger's role.
#pragma once

#include "rules/deal_state.h"
#include "rules/deal_step.h"

// A computer seat's bid of 3 counts one turn more than a person's (the count
// then reads 4): the fair players' draws are seeded with the count, so the
// difference stays.
enum class Bidder { Person, Computer };

// A seat's bid, 0..3 (0 = 不叫; a bid not above the one before counts as
// 不叫): its call, the highest bid and its bidder, the count of turns (a bid
// of 3 ends the bidding) and the next seat to bid. Returns the step.
DealStep ApplyBid(DealState& s, int seat, int bid, Bidder bidder);
// After a bid of 3 the seats that have not bid yet never will: they show 不叫.
void MarkUnbidSeatsNoBid(DealState& s, int bidder);
// The bidding is over: when nobody bid, the first bidder digs at 1 point (a
// deal is never thrown in). True when nobody bid.
bool SettleDigger(DealState& s);
// The settled digger takes the bottom cards, shown to all; the calls leave
// the table and the first bidder leads. The caller orders the digger's hand.
void TakeBottom(DealState& s);
