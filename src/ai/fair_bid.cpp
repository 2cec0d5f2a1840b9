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

// How much better a is than b over the same deals, when the difference is
// at least twice its standard error (the best of a few noisy means is
// otherwise too often a risky bid that was lucky); 0 when it is not.
double ClearLead(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  if (a.size() < 2) return 0;
  double sum = 0;
  double squares = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double d = a[i] - b[i];
    sum += d;
    squares += d * d;
  }
  const double mean = sum / n;
  const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
  return mean > 0 && mean * mean * n >= 4 * variance ? mean : 0;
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
  // scores[k][i]: bid k on deal i, less what the player's caution asks of its steps.
  const double caution = limits.riskPerStep *
                         std::clamp(DrawSeatPersonality(known, seat, known.personality[seat].conservativeness),
                                    0.0f, 100.0f) / 100.0;
  std::vector<std::vector<double>> scores(bids.size(), std::vector<double>(static_cast<std::size_t>(deals)));
  std::vector<DealTrial> trials(bids.size());
  for (int i = 0; i < deals; ++i) {
    JudgeBids(judge, dealer.Next(), highest, bids, trials.data());
    for (std::size_t k = 0; k < bids.size(); ++k)
      scores[k][static_cast<std::size_t>(i)] = trials[k].score - caution * bids[k];
  }
  // A usual bid not above the highest counts as none.
  const auto usual = std::find(bids.begin(), bids.end(), fallback > highest ? fallback : 0);
  const std::size_t u = static_cast<std::size_t>(usual - bids.begin());
  std::size_t best = u;
  double bestLead = 0;
  for (std::size_t k = 0; k < bids.size(); ++k) {
    const double lead = ClearLead(scores[k], scores[u]);
    if (lead > bestLead) {
      bestLead = lead;
      best = k;
    }
  }
  return best == u ? fallback : bids[best];
}
