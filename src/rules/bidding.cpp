/*
 * Moves a deal through bidding: ApplyBid records each seat's call and raises the high bid,
 * SettleDigger gives the first bidder the role at 1 point when nobody bid, and TakeBottom then
 * hands the bottom cards over for play.
 */
#include "rules/bidding.h"

DealStep ApplyBid(DealState& s, int seat, int bid, Bidder bidder) {
  const bool counts = bid > s.m_bid;
  if (counts) {
    s.m_bid = bid;
    s.m_digger = seat;
    // Calls are stored as negative counts, so a counting bid of 2 shows as -2.
    s.m_lastPlay[seat].count = -bid;
  } else {
    s.m_lastPlay[seat].count = CALL_NO_BID;
  }
  if (counts && bid == 3)
    s.m_bidTurns = bidder == Bidder::Computer ? 4 : 3;
  else
    ++s.m_bidTurns;
  s.m_turnSeat = NextSeat(seat);
  return DealStep::Bid(seat, counts ? bid : 0);
}

void MarkUnbidSeatsNoBid(DealState& s, int bidder) {
  for (int seat = 1; seat <= 3; ++seat)
    if (seat != bidder && s.m_lastPlay[seat].count == 0) s.m_lastPlay[seat].count = CALL_NO_BID;
}

void TakeBottom(DealState& s) {
  const int d = s.m_digger;
  for (int k = 0; k < 4; ++k) {
    s.m_shownBottom[k] = s.m_bottom[k];
    s.m_owner[s.m_bottom[k]] = d;
  }
  s.m_bottomCount = 0;
  for (int seat = 1; seat <= 3; ++seat) s.m_lastPlay[seat].count = 0;
  s.m_turnSeat = s.m_firstSeat;
}

bool SettleDigger(DealState& s) {
  if (s.m_digger != 0) return false;
  s.m_bid = 1;
  s.m_digger = s.m_firstSeat;
  return true;
}
