/*
 * Drives the bidding round at the table: RunBidding lets the computer seats bid in turn until it
 * reaches the human, where OfferHumanBid shows the bid buttons and returns. OnBidButton applies
 * the human's bid and calls RunBidding again to resume. Once m_bidTurns reaches 3, FinishBidding
 * settles the digger, moves the four bottom cards into the digger's hand, repacks it and hands the
 * turn to the first seat. Every bid goes through ApplyBid and is reported to the view with
 * NoteDealStep and then DealSettled.
 */
#include "flow/bidding_flow.h"

#include <algorithm>
#include <utility>

#include "flow/hand_flow.h"
#include "flow/human_turn.h"
#include "flow/table_calls.h"
#include "rules/bidding.h"

namespace {


// Bids 1 to 3 have their own sound; 0 and any other value play the pass sound.
const char* BidSound(int bid) {
  switch (bid) {
    case 1: return "dig1.wav";
    case 2: return "dig2.wav";
    case 3: return "dig3.wav";
    default: return "pass.wav";
  }
}

void ComputerBid(TableDeal& s, TableView& view, int seat) {
  // The view's choice is clamped to 0..3, so a choice of 5 bids 3 and a choice of -1 bids nothing
  // (0).
  const DealStep step = ApplyBid(s, seat, std::clamp(view.ChooseBid(s, seat), 0, 3), Bidder::Computer);
  if (step.bid == 3) MarkUnbidSeatsNoBid(s, seat);
  view.NoteDealStep(s, step);
  PlaySoundIfOn(s, view, BidSound(step.bid));
  view.RenderTable(1);
  view.Pause(600);
}

void OfferHumanBid(TableDeal& s, TableView& view) {
  view.Pause(500);
  for (int id : kBidButtons) {
    view.ShowButton(id, true);
    view.EnableButton(id, true);
  }
  // Only bids above the current one are offered.
  if (s.m_bid >= 1) view.EnableButton(BTN_BID_1, false);
  // BTN_BID_3 is never disabled here: with m_bid at 2, only no bid and 3 stay enabled.
  if (s.m_bid >= 2) view.EnableButton(BTN_BID_2, false);
  view.RenderTable(1);
}

// The digger takes the bottom cards and the first bidder leads.
void FinishBidding(TableDeal& s, TableView& view) {
  const bool nobodyBid = SettleDigger(s);
  const int d = s.m_digger;
  AddToCounter(s.m_player[d].digs, 1);
  view.Pause(600);
  view.CardsAboutToShow(s, ShownCards::BOTTOM);

  const int handSize = s.HandSize();
  const int frames = s.Human().animFrames;
  // The bottom cards go in from index 3 down to 0, into entry handSize + 3 - k, so with a hand of
  // 17, k = 3 lands in entry 17 and k = 0 in entry 20.
  for (int k = 3; k >= 0; --k) {
    const int card = s.m_bottom[k];
    s.m_shownBottom[k] = card;
    s.m_owner[card] = d;
    const int first = s.m_hand[d][0];
    // A taken card shows face up or down like the first card already in the digger's hand; if that
    // entry is empty, only the human's cards show face up.
    s.m_cardPos[card].faceUp = first >= 0 ? s.m_cardPos[first].faceUp : (d == SEAT_HUMAN);
    s.m_hand[d][handSize + 3 - k] = card;
    --s.m_bottomCount;
    ++s.m_handLen[d];
    view.PlaceCard(card, d, handSize + 3 - k, handSize, frames);
    if (frames > 0) PlaySoundIfOn(s, view, "outcard.wav");
    ++s.m_cardsLeft[d];
  }
  // The search's count for the digger is set outright to the full hand, not counted up card by
  // card.
  s.m_aiCardsLeft[d] = handSize + 4;
  view.RenderTable(1);

  // The whole hand is laid out again in display order over handSize + 4 slots; only the human's
  // hand moves, with one frame.
  PackHand(s, view, d, handSize + 4, d == SEAT_HUMAN && frames > 0 ? 1 : 0);
  view.RenderTable(1);

  s.m_turnSeat = s.m_firstSeat;
  if (s.m_turnSeat != SEAT_HUMAN)
    s.m_status = WaitingFor(s.m_turnSeat);
  else
    s.m_status = Note(nobodyBid ? StatusKind::YOUR_TURN : StatusKind::KEY_HOLDER_LEADS);
  // The first bidder leads anyway; the line takes the place of saying so.
  s.m_status.nobodyBid = nobodyBid;
  // Every seat's last play count is cleared before play starts.
  for (int seat = 1; seat <= 3; ++seat) s.m_lastPlay[seat].count = 0;
  view.DealSettled(s);
  view.Pause(700);
  view.RenderTable(1);
  view.StartComputerTurns();
}

}  // namespace


void RunBidding(TableDeal& s, TableView& view) {
  view.DealSettled(s);
  while (s.m_bidTurns < 3) {
    const int seat = s.m_turnSeat;
    if (seat == SEAT_ONE || seat == SEAT_THREE) {
      ComputerBid(s, view, seat);
      view.DealSettled(s);
    } else if (seat == SEAT_HUMAN) {
      OfferHumanBid(s, view);
      return;
    } else {
      // A seat that is none of the three only counts a bid turn, so the loop still reaches 3 and
      // ends.
      ++s.m_bidTurns;
    }
  }
  FinishBidding(s, view);
}

void OnBidButton(TableDeal& s, TableView& view, int buttonId) {
  // Button ids are read as consecutive from BTN_NO_BID, so BTN_NO_BID + 2 means bid 2; anything
  // outside 0..3 is ignored.
  const int bid = buttonId - BTN_NO_BID;  // 0 = no bid
  if (bid < 0 || bid > 3) return;
  // Only the human's own turn to bid, and only a bid above the current one.
  if (s.m_bidTurns >= 3 || s.m_turnSeat != SEAT_HUMAN) return;
  // No bid (0) is always accepted; with m_bid at 2, a bid of 2 is ignored and only 3 goes through.
  if (bid != 0 && bid <= s.m_bid) return;

  // The bid's bubble shows once any raised cards are down.
  const int shownCall = s.m_lastPlay[SEAT_HUMAN].count;
  const DealStep step = ApplyBid(s, SEAT_HUMAN, bid, Bidder::Person);
  // The count ApplyBid just set is taken out and the old one put back while the raised cards are
  // lowered; the bid's count is restored right after.
  const int call = std::exchange(s.m_lastPlay[SEAT_HUMAN].count, shownCall);
  view.NoteDealStep(s, step);
  PlaySoundIfOn(s, view, BidSound(bid));
  for (int id : kBidButtons) {
    view.EnableButton(id, false);
    view.ShowButton(id, false);
  }
  LowerRaisedCards(s, view, false);
  s.m_lastPlay[SEAT_HUMAN].count = call;
  if (bid == 3) MarkUnbidSeatsNoBid(s, SEAT_HUMAN);
  view.DealSettled(s);
  view.RenderTable(1);
  view.Pause(600);
  // Back into the loop so the computer seats after the human bid, or the bidding finishes.
  RunBidding(s, view);
}
