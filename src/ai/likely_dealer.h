// Deals of the unseen cards in proportion to how well they fit the bidding
// and the passes in the trick on the table: each deal the plain dealer draws
// is kept with the chance BidFit and PassFit give it together,
// or drawn again, a bounded number of times; the best fitting of those
// stands when none was kept. The same view gives the same deals.
#pragma once

#include <cstdint>

#include "ai/bid_inference.h"
#include "ai/fair_decision.h"
#include "ai/pass_inference.h"

class LikelyDealer {
 public:
  static constexpr int kTries = 10;  // draws per deal at most

  explicit LikelyDealer(const SeatView& view);
  bool Varies() const { return m_dealer.Varies(); }
  SearchPosition Next();

 private:
  double Uniform();

  UnseenDealer m_dealer;
  BidBounds m_bounds;
  TrickPasses m_passes;
  int m_viewer;
  std::uint64_t m_state;
};
