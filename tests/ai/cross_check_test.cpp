// The fast analysis and search against the plain owner-array version: the
// same values, decisions, cards and node counts on many positions.
#include <gtest/gtest.h>

#include "ai/bid_choice.h"
#include "ai/search_context.h"
#include "ai/turn_decision.h"
#include "naive_search.h"
#include "random_positions.h"

namespace {

TEST(CrossCheck, EvaluateHandMatchesInPlayAndBidding) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const SearchPosition pos = seed % 2 ? RandomPlayPosition(seed, 6) : RandomBiddingPosition(seed);
    const SearchContext fast(pos);
    const NaiveSearch naive(pos);
    for (int a = 1; a <= 3; ++a)
      for (int w = 0; w <= 3; ++w) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " a " << a << " w " << w);
        ASSERT_EQ(fast.EvaluateHand(a, w, 1), naive.EvaluateHand(a, w, 1));
      }
  }
}

TEST(CrossCheck, BidsMatch) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const SearchPosition pos = RandomBiddingPosition(seed);
    ASSERT_EQ(ChooseBid(pos), NaiveChooseBid(pos)) << "seed " << seed;
  }
}

TEST(CrossCheck, DecisionsMatch) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const SearchPosition pos = RandomPlayPosition(seed, 5);
    const TurnDecision fast = DecideComputerTurn(pos);
    const TurnDecision naive = NaiveSearch(pos).Decide();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ASSERT_EQ(fast.choice, naive.choice);
    ASSERT_EQ(fast.cardCount, naive.cardCount);
    for (int i = 0; i < fast.cardCount; ++i) ASSERT_EQ(fast.cards[i], naive.cards[i]);
    ASSERT_EQ(fast.nodes, naive.nodes);
    ASSERT_EQ(fast.thinkMs, naive.thinkMs);
  }
}

}  // namespace
