// What the strongest fair players read from the bidding, and when their
// solved votes stop.
#include <gtest/gtest.h>

#include <vector>

#include "ai/bid_inference.h"
#include "ai/fair_solved.h"
#include "ai/likely_dealer.h"
#include "ai/self_play.h"
#include "flow/null_table.h"

namespace {

// Expected bounds for seats 1 to SEATS-1; index 0 is never compared by the test.
struct BoundsCase {
  const char* name;
  int firstSeat, digger, highestBid, bidTurns;
  int low[SEATS], high[SEATS];  // low -1: the seat has not bid
};

TEST(BidInference, EachSeatsBidIsBoundedByWhatTheTableShows) {
  const BoundsCase cases[] = {
      {"a 2 from the second bidder", 1, 2, 2, 3, {0, 0, 2, 0}, {0, 1, 2, 2}},
      {"a 3 from the first ends it", 1, 1, 3, 4, {0, 3, -1, -1}, {0, 3, 0, 0}},
      {"a 3 from the last", 2, 1, 3, 3, {0, 3, 0, 0}, {0, 3, 2, 2}},
      {"nobody or the first bidder at 1", 2, 2, 1, 3, {0, 0, 0, 0}, {0, 1, 1, 1}},
      {"two seats without a bid so far", 3, 0, 0, 2, {0, 0, -1, 0}, {0, 0, 0, 0}},
      {"one bid of 2 so far", 1, 1, 2, 1, {0, 2, -1, -1}, {0, 2, 0, 0}},
      {"a bidding not on record", 1, 2, 0, 3, {0, -1, -1, -1}, {0, 0, 0, 0}},
  };
  // Each case sets only firstSeat, digger, highestBid and bidTurns on a default position, so the
  // bounds depend on those four fields alone.
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    SearchPosition pos;
    pos.firstSeat = c.firstSeat;
    pos.digger = c.digger;
    pos.highestBid = c.highestBid;
    pos.bidTurns = c.bidTurns;
    const BidBounds b = BidBoundsOf(pos);
    for (int seat = 1; seat < SEATS; ++seat) {
      // known must be true exactly where low is non-negative. For "a 3 from the first ends it",
      // seats 2 and 3 must be unknown, and their low and high are not checked.
      EXPECT_EQ(b.known[seat], c.low[seat] >= 0) << "seat " << seat;
      if (!b.known[seat]) continue;
      EXPECT_EQ(b.low[seat], c.low[seat]) << "seat " << seat;
      EXPECT_EQ(b.high[seat], c.high[seat]) << "seat " << seat;
    }
  }
}

// The first position of the play of self-played deals by computer players:
// their bids were made by the rule the inference assumes.
std::vector<SearchPosition> OpeningsOfSelfPlayedDeals(int deals) {
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  std::vector<SearchPosition> out;
  NullTable table;
  for (int k = 0; k < deals; ++k) {
    SelfPlaySetup setup;
    setup.gameType = 1 + k % 2;
    // The (k + 4*seat) index gives each deal a different set of built-in players, and gameType
    // alternates between 1 and 2.
    for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[(k + 4 * seat) % builtIn.size()];
    // One fixed clock per deal keeps the dealing and bidding reproducible from run to run.
    setup.clock = 1700004000 + k;
    SelfPlayDeal deal;
    const TableDeal s = DealAndBid(setup, table, deal);
    SearchPosition pos = MakeSearchPosition(s);
    pos.abort = nullptr;
    // Each deal gives three positions that differ only in turnSeat, so the same bidding is read
    // once from each seat's view.
    for (int seat = 1; seat < SEATS; ++seat) {
      pos.turnSeat = seat;
      out.push_back(pos);
    }
  }
  return out;
}

// Deals drawn to fit the bidding fit it far better than deals drawn blind,
// and the deal as it was dealt fits it too.
TEST(BidInference, TheLikelyDealerDrawsDealsThatFitTheBidding) {
  // 24 deals of three seats give 72 positions.
  const std::vector<SearchPosition> openings = OpeningsOfSelfPlayedDeals(24);
  double blindFit = 0;
  double likelyFit = 0;
  int realFits = 0;
  constexpr int kDraws = 8;
  for (const SearchPosition& pos : openings) {
    const SeatView view = MakeSeatView(pos);
    const BidBounds bounds = BidBoundsOf(view.known);
    UnseenDealer blind(view);
    LikelyDealer likely(view);
    for (int i = 0; i < kDraws; ++i) {
      blindFit += BidFit(blind.Next(), bounds, pos.turnSeat);
      likelyFit += BidFit(likely.Next(), bounds, pos.turnSeat);
    }
    if (BidFit(pos, bounds, pos.turnSeat) == 1) ++realFits;
  }
  // 72 positions times 8 draws gives n = 576 samples per dealer.
  const double n = static_cast<double>(openings.size() * kDraws);
  EXPECT_GT(likelyFit / n, 0.85);
  EXPECT_LT(blindFit / n, 0.75);
  // At least 80% of the real deals must fit exactly. For 72 positions this means realFits*10 >=
  // 576, so at least 58.
  EXPECT_GE(realFits * 10, static_cast<int>(openings.size()) * 8);
}

TEST(SolvedVotes, TheLeaderIsClearOnceItsLeadOutgrowsTheNoiseOfTheSplitDeals) {
  struct Case {
    int lead, split;
    bool clear;
  };
  const Case cases[] = {{0, 0, true}, {2, 1, true}, {1, 1, false}, {3, 3, false},
                        {4, 4, true}, {0, 3, false}, {5, 7, false}, {6, 9, true}};
  // A lead of 0 with a split of 0 counts as clear. A lead of 1 with a split of 1 does not, while a
  // lead of 2 with a split of 1 does.
  for (const Case& c : cases) EXPECT_EQ((VoteLead{c.lead, c.split}.Clear()), c.clear) << c.lead << "/" << c.split;
}

}  // namespace
