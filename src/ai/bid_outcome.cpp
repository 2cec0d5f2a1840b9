/*
 * Stake prices a deal in base scores, BiddingAfter plays out the rest of the bidding, and
 * JudgeBids scores each candidate bid.
 */
#include "ai/bid_outcome.h"

#include <algorithm>
#include <optional>

#include "ai/bid_choice.h"

// A bid of 0 counts as 1, and the digger's stake is doubled: bid 3 gives the digger 6 and each
// other seat 3.
int Stake(int seat, int digger, int bid) { return std::max(bid, 1) * (seat == digger ? 2 : 1); }

SearchPosition BiddingAfter(SearchPosition pos, int& highest, int bid) {
  ApplyBidTo(pos, bid, highest);
  while (pos.bidTurns < 3) ApplyBidTo(pos, ChooseBid(pos), highest);
  TakeBottom(pos, highest);
  return pos;
}

void JudgeBids(DealJudge& judge, const SearchPosition& deal, int highest, const std::vector<int>& bids,
               DealTrial* trials) {
  const int seat = deal.turnSeat;
  std::optional<DealOutcome> byDigger[SEATS];
  for (std::size_t k = 0; k < bids.size(); ++k) {
    int after = highest;
    const SearchPosition opening = BiddingAfter(deal, after, bids[k]);
    // Bids that leave the same digger share one judged outcome; only the stake differs between
    // them.
    std::optional<DealOutcome>& o = byDigger[opening.digger];
    if (!o) o = judge.Outcome(opening, seat);
    const int stake = Stake(seat, opening.digger, after);
    trials[k] = {o->sideWins, static_cast<double>(o->sideWins ? stake : -stake), o->exact};
  }
}
