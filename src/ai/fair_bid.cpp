#include "ai/fair_bid.h"

#include <algorithm>
#include <vector>

#include "ai/bid_outcome.h"
#include "ai/likely_dealer.h"

namespace {

// Smaller than the review's: a bid's deals are judged one after another
// and every thread that decides keeps a table.
constexpr int kTableBits = 18;

DealJudge& ThreadJudge() {
  thread_local DealJudge judge(kBidJudgeLimits, kTableBits);
  return judge;
}

}  // namespace

int ChooseBidByExpectedScore(const SeatView& view, int fallback, const BidScoreLimits& limits) {
  const SearchPosition& known = view.known;
  const int seat = known.turnSeat;
  if (seat < 1 || seat >= SEATS || known.bidTurns >= 3) return fallback;
  const int highest = std::clamp(known.digger == 0 ? 0 : known.highestBid, 0, 3);
  std::vector<int> bids{0};
  for (int bid = highest + 1; bid <= 3; ++bid) bids.push_back(bid);
  if (bids.size() == 1) return fallback;

  DealJudge& judge = ThreadJudge();
  judge.Begin();
  LikelyDealer dealer(view);
  const int deals = dealer.Varies() ? std::max(limits.deals, 1) : 1;
  std::vector<double> totals(bids.size(), 0.0);
  std::vector<DealTrial> trials(bids.size());
  for (int i = 0; i < deals; ++i) {
    JudgeBids(judge, dealer.Next(), highest, bids, trials.data());
    for (std::size_t k = 0; k < bids.size(); ++k) totals[k] += trials[k].score;
  }

  const double risk = limits.riskPerStep * deals *
                      std::clamp(DrawSeatPersonality(known, seat, known.personality[seat].conservativeness), 0.0f,
                                 100.0f) / 100.0;
  std::size_t best = 0;
  for (std::size_t k = 0; k < bids.size(); ++k) {
    totals[k] -= risk * bids[k];
    if (totals[k] > totals[best]) best = k;
  }
  // The usual bid stands among equals.
  for (std::size_t k = 0; k < bids.size(); ++k)
    if (bids[k] == fallback && totals[k] == totals[best]) return fallback;
  return bids[best];
}
