// The strongest fair players' bid: the usual bid (fallback), unless another
// bid scores clearly better over deals of the unseen cards drawn to fit the
// bidding so far, the rest of each deal's bidding and its play judged as
// the review judges them. A more conservative player asks a little more of
// each step of a bid.
#pragma once

#include "ai/fair_decision.h"
#include "ai/review_judge.h"

// How each deal is judged: smaller solves than the review's, for speed.
inline constexpr JudgeLimits kBidJudgeLimits{20'000, 30, 2'000, 3};

struct BidScoreLimits {
  int deals = 10;  // deals of the unseen cards
  double riskPerStep = 0.3;  // the score a fully conservative player gives up for each step of its bid
};

// The bid of the view's seat.
int ChooseBidByExpectedScore(const SeatView& view, int fallback, const BidScoreLimits& limits = {});
