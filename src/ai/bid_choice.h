// The computer players' bid: how well the hand breaks into patterns and how
// many 3s, 2s and aces it holds, both lowered by conservativeness.
#pragma once

#include "ai/search_position.h"
#include "rules/deal_state.h"

// The bid of 0 (no bid) .. 3 for the seat pos.turnSeat while it bids.
int ChooseBid(const SearchPosition& pos);
// The same, given what EvaluateHand(s, 0, 0) judged the hand worth; the rest
// of the choice reads the seat's own cards only.
int ChooseBidFromEvaluation(const SearchPosition& pos, float evaluation);
// The same for a seat of a running bidding (its m_turnSeat).
int ChooseBidFor(const DealState& s, int seat);
