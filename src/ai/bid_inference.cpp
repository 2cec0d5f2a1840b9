#include "ai/bid_inference.h"

#include <algorithm>
#include <cmath>

#include "ai/bid_choice.h"
#include "ai/review_judge.h"
#include "rules/variants.h"

namespace {

// The seats in bidding order from the first bidder.
void BiddingOrder(int firstSeat, int order[3]) {
  order[0] = firstSeat;
  order[1] = NextSeat(order[0]);
  order[2] = NextSeat(order[1]);
}

// The deal as it lay while the seats bid: every played card back in its
// seat's hand, the bottom cards shown back in the bottom. False when the
// hands do not come out at the pack's hand size.
bool WhileBidding(SearchPosition& pos) {
  const int pack = PackSizeOf(pos.gameType);
  for (int c = 0; c < CARD_COUNT; ++c) {
    const int o = pos.owners[c];
    if (o <= -1 && o >= -3 && IsCardInPack(pack, c)) pos.owners[c] = -o;
  }
  for (int k = 0; k < BOTTOM_CARDS; ++k)
    if (pos.shownBottom[k] >= 0 && pos.shownBottom[k] < CARD_COUNT) pos.owners[pos.shownBottom[k]] = 0;
  CountCards(pos);
  const int handSize = HandSizeOfPack(pack);
  for (int seat = 1; seat < SEATS; ++seat)
    if (pos.aiCardsLeft[seat] != handSize) return false;
  pos.tablePattern = -1;
  pos.lastPlaySeat = pos.firstSeat;
  std::fill(std::begin(pos.shownBottom), std::end(pos.shownBottom), -1);
  return true;
}

}  // namespace

BidBounds BidBoundsOf(const SearchPosition& pos) {
  BidBounds b;
  const int first = pos.firstSeat;
  const int digger = pos.digger;
  const int bid = pos.highestBid;
  if (first < 1 || first >= SEATS || digger < 0 || digger >= SEATS || bid < 0 || bid > 3) return b;
  const bool over = pos.bidTurns >= 3;
  if (over && (digger == 0 || bid < 1)) return b;  // a bidding not on record
  int order[3];
  BiddingOrder(first, order);
  const int turns = over ? 3 : std::max(pos.bidTurns, 0);
  // Nobody bidding makes the first bidder digger at 1: then a 1 from it and none at all look alike.
  const bool maybeNobody = over && digger == first && bid == 1;
  bool diggerSeen = false;
  for (int k = 0; k < turns; ++k) {
    const int seat = order[k];
    if (over && diggerSeen && bid == 3) break;  // a 3 ends the bidding
    b.known[seat] = true;
    b.turnsThen[seat] = k;
    if (digger == 0) {
      b.high[seat] = 0;
    } else if (seat == digger) {
      diggerSeen = true;
      b.low[seat] = maybeNobody ? 0 : bid;
      b.high[seat] = bid;
    } else if (!diggerSeen) {
      b.high[seat] = maybeNobody ? 1 : bid - 1;
    } else {
      b.high[seat] = bid;
      b.diggerThen[seat] = maybeNobody ? 0 : digger;
    }
  }
  return b;
}

double BidFit(const SearchPosition& deal, const BidBounds& bounds, int viewer) {
  if (!bounds.Any()) return 1;
  SearchPosition then = deal;
  if (!WhileBidding(then)) return 1;
  double fit = 1;
  for (int seat = 1; seat < SEATS; ++seat) {
    if (seat == viewer || !bounds.known[seat]) continue;
    then.turnSeat = seat;
    then.digger = bounds.diggerThen[seat];
    then.bidTurns = bounds.turnsThen[seat];
    const int bid = ChooseBid(then);
    const int miss = bid < bounds.low[seat] ? bounds.low[seat] - bid : bid > bounds.high[seat] ? bid - bounds.high[seat] : 0;
    if (miss > 0) fit *= std::pow(kBidMiss, miss);
  }
  return fit;
}
