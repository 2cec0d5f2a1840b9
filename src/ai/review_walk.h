// A recorded deal walked step by step over a position with every hand
// known: each bid and play is checked at its point and shown to the caller
// before it is applied.
#pragma once

#include <functional>
#include <string>

#include "ai/review.h"
#include "ai/search_position.h"

struct ReviewWalk {
  // Before each bid: the position (pos.turnSeat bids) and the highest bid so far.
  std::function<void(int step, const SearchPosition& pos, int highestBid, const ReviewInput::Bid& bid)> onBid;
  // The bidding is over and the digger holds the bottom cards: the first play is next.
  std::function<void(const SearchPosition& pos, int highestBid)> onOpening;
  // Before each play or pass.
  std::function<void(int step, const SearchPosition& pos, int highestBid, const ReviewInput::Play& play)> onPlay;
};

// Empty when every step was allowed; otherwise the first fault (the walk
// stops there).
std::string WalkReviewDeal(const ReviewInput& deal, const ReviewWalk& walk);
