/*
 * Turns a hand evaluation into a bid 0..3. The evaluation gives P, the counts of 3s, 2s and aces
 * give T, and both are lowered by the seat's drawn conservativeness. The first table row whose
 * lower bound P reaches then cuts T into a bid.
 */
#include "ai/bid_choice.h"

#include "ai/search_context.h"

namespace {

struct BidThresholds {
  float fromP;  // the row applies when P is at least this
  float below[3];  // T below below[b] gives bid b
};

// By P from the top: the first row whose lower bound P reaches.
constexpr BidThresholds kRows[] = {
    {70, {180, 190, 200}}, {50, {140, 150, 160}}, {40, {150, 160, 170}},
    {30, {160, 170, 180}}, {20, {170, 180, 190}}, {-1e30f, {200, 210, 220}},
};

// Counts the seat's cards among the four consecutive card indices from firstCard; callers pass 0,
// 4 and 8.
int CountOwnedIn(const SearchPosition& pos, int seat, int firstCard) {
  int n = 0;
  for (int c = firstCard; c < firstCard + 4; ++c)
    if (pos.owners[c] == seat) ++n;
  return n;
}

}  // namespace

int ChooseBid(const SearchPosition& pos) {
  const int s = pos.turnSeat;
  if (s < 1 || s >= SEATS) return 0;
  const SearchContext context(pos);
  return ChooseBidFromEvaluation(pos, context.EvaluateHand(s, 0, 0));
}

int ChooseBidFromEvaluation(const SearchPosition& pos, float evaluation) {
  const int s = pos.turnSeat;
  if (s < 1 || s >= SEATS) return 0;
  const double conservative =
      DrawSeatPersonality(pos, s, pos.personality[s].conservativeness);

  float p = static_cast<float>(10.0 * evaluation);
  // The first bidder pays the conservativeness penalty twice.
  if (s == pos.firstSeat) p = static_cast<float>(p - 0.1 * conservative);
  p = static_cast<float>(p - 0.1 * conservative);

  const int threes = CountOwnedIn(pos, s, 0);
  const int twos = CountOwnedIn(pos, s, 4);
  const int aces = CountOwnedIn(pos, s, 8);
  // For example, two 3s, one 2, no aces and a conservativeness of 50 give T = 120 + 10 - 5 = 125.
  float t = static_cast<float>(60 * threes + 10 * twos + 5 * aces - 0.1 * conservative);
  if (threes == 0) t = static_cast<float>(t - 100.0);
  if (pos.gameType == 2) t = static_cast<float>(t + 45.0);

  // For example, P = 55 selects the row at 50; T = 125 is below 140, giving bid 0, while T = 155
  // gives bid 2 and T = 170 gives bid 3.
  for (const BidThresholds& row : kRows) {
    if (p < row.fromP) continue;
    for (int bid = 0; bid < 3; ++bid)
      if (t < row.below[bid]) return bid;
    return 3;
  }
  return 0;
}

int ChooseBidFor(const DealState& s, int seat) {
  SearchPosition pos = MakeSearchPosition(s);
  pos.turnSeat = seat;
  return ChooseBid(pos);
}
