// Reproducible random positions for comparing implementations.
#pragma once

#include <cstdint>

#include "ai/search_position.h"
#include "flow/table_deal.h"

// A position in the play: every seat holds 1..20 cards, the rest is played;
// a digger, a seat to move, and either a lead or a play to follow.
SearchPosition RandomPlayPosition(std::uint32_t seed, int maxDepth);
// A position while bidding: 16 cards each (14 in the short pack), four in
// the bottom, a highest bidder or nobody.
SearchPosition RandomBiddingPosition(std::uint32_t seed);

// The bid of the seat whose turn it is, taken as the bidding flow takes it:
// it counts only when higher, and 3 ends the bidding.
void TakeBid(TableDeal& s, int bid);
