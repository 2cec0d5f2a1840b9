// What the bidding tells about the hands a seat cannot see. Every seat is
// taken to bid as the computer players do (ChooseBid), a person too; the
// bids are read from what the table shows everybody: who digs, at what bid,
// who bid first and how many seats have bid.
#pragma once

#include "ai/search_position.h"

// The bid each seat must have chosen for the bidding to go as it went.
struct BidBounds {
  bool known[SEATS] = {};  // the seat has bid
  int low[SEATS] = {};
  int high[SEATS] = {};
  int diggerThen[SEATS] = {};  // the digger as the seat saw it when it bid (a guess before the digger)
  int turnsThen[SEATS] = {};   // the bids before the seat's
  bool Any() const { return known[1] || known[2] || known[3]; }
};

BidBounds BidBoundsOf(const SearchPosition& pos);

// How well a deal of every hand fits the bidding, 0..1: 1 when each seat
// other than viewer would have bid within its bounds, a factor kBidMiss for
// each step off. 1 as well when the hands cannot be put back as they were
// while the seats bid.
inline constexpr double kBidMiss = 0.15;
double BidFit(const SearchPosition& deal, const BidBounds& bounds, int viewer);
