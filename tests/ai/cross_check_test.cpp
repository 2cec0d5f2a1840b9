// The fast analysis and search against the plain owner-array version: the
// same values, decisions, cards and node counts on many positions.
#include <gtest/gtest.h>

#include "ai/bench_positions.h"
#include "ai/bid_choice.h"
#include "ai/search_context.h"
#include "ai/turn_decision.h"
#include "flow/bidding_flow.h"
#include "flow/deal_start.h"
#include "flow/null_table.h"
#include "flow/turn_driver.h"
#include "naive_search.h"
#include "random_positions.h"
#include "rules/bidding.h"
#include "rules/dealing.h"

namespace {

TEST(CrossCheck, EvaluateHandMatchesInPlayAndBidding) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    // Odd seeds give play positions and even seeds give bidding positions, 200 of each. Each is
    // checked for all twelve pairs of a in 1..3 and w in 0..3.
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

// Node counts and think time must match as well as the move, so the fast search has to visit the
// same nodes as the plain one.
void ExpectSameDecision(const SearchPosition& pos) {
  const TurnDecision fast = DecideComputerTurn(pos);
  const TurnDecision naive = NaiveSearch(pos).Decide();
  ASSERT_EQ(fast.choice, naive.choice);
  ASSERT_EQ(fast.cardCount, naive.cardCount);
  // Only the first cardCount entries are compared.
  for (int i = 0; i < fast.cardCount; ++i) ASSERT_EQ(fast.cards[i], naive.cards[i]);
  ASSERT_EQ(fast.nodes, naive.nodes);
  ASSERT_EQ(fast.thinkMs, naive.thinkMs);
}

TEST(CrossCheck, DecisionsMatch) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ExpectSameDecision(RandomPlayPosition(seed, 5));
  }
}

TEST(CrossCheck, BenchmarkPositionsWithinReachOfThePlainSearch) {
  for (const BenchPosition& p : BenchPositions()) {
    // The shallow first leads and the end-games take the plain search a second at most.
    const bool small = p.name.rfind("end-game", 0) == 0 ||
                       (p.name.rfind("first lead", 0) == 0 && p.position.searchDepth <= 7);
    if (!small) continue;
    SCOPED_TRACE(p.name);
    ExpectSameDecision(p.position);
  }
}

// Every bid and every turn of self-played deals (searched to depth 4 at most,
// so the plain search keeps up), with the public cards of real deals.
TEST(CrossCheck, SelfPlayedDealsDecideAlike) {
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int k = 0; k < 6; ++k) {
    TableDeal s;
    s.m_gameType = 1 + k % 2;
    s.m_gameLevel = 1;
    for (int seat = 1; seat < SEATS; ++seat) s.m_player[seat] = builtIn[(3 * k + seat) % builtIn.size()];
    s.Human().soundOn = 0;
    s.Human().animFrames = 0;
    // A fixed clock per deal makes the deal and every decision reproducible.
    s.m_clock = CalendarClock::Fixed(1700001000 + k);
    NullTable table;
    ASSERT_TRUE(PrepareTableDeal(s));
    ShuffleAndDeal(s, table);
    // Each bid is compared with the plain version before TakeBid records it, until three bid turns
    // have passed.
    while (s.m_bidTurns < 3) {
      SearchPosition pos = MakeSearchPosition(s);
      const int bid = ChooseBid(pos);
      ASSERT_EQ(bid, NaiveChooseBid(pos)) << "deal " << k;
      TakeBid(s, bid);
    }
    RunBidding(s, table);
    for (int turn = 0;; ++turn) {
      SearchPosition pos = PrepareComputerTurn(s, table);
      // Both searches receive the same capped position, because the cap is applied before
      // ExpectSameDecision.
      pos.searchDepth = std::min(pos.searchDepth, 4);
      SCOPED_TRACE(testing::Message() << "deal " << k << " turn " << turn);
      ExpectSameDecision(pos);
      // A failed ASSERT in ExpectSameDecision returns only from that helper, so the test has to
      // stop here itself.
      if (HasFatalFailure()) return;
      // The fast decision drives the deal forward. The loop ends when a seat goes out.
      const TurnOutcome out = ApplyComputerTurn(s, table, DecideComputerTurn(pos));
      ASSERT_NE(out.kind, TurnOutcome::DROPPED);
      if (out.kind == TurnOutcome::SEAT_WENT_OUT) break;
    }
  }
}

}  // namespace
