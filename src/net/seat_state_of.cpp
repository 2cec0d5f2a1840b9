/*
 * Builds the view that one seat gets of a NetDeal. It contains its own hand, each seat's count,
 * played cards, bid and last call, the bottom once shown, and the last event. Once the deal is
 * over it adds the winner, the score changes and every hand. Cards are found through m_owner,
 * where a seat number marks a card in hand and its negative marks a played card. Before the deal
 * starts, only seat, phase and the game settings are written.
 */
#include "net/seat_state_of.h"

namespace {

// Scans every card id, so the list comes out in ascending id order.
std::vector<int> CardsOwnedBy(const DealState& s, int owner) {
  std::vector<int> cards;
  for (int card = 0; card < CARD_COUNT; ++card)
    if (s.m_owner[card] == owner) cards.push_back(card);
  return cards;
}

// The sign of m_lastPlay's count carries the seat's last call. A positive count is cards played,
// and other values are calls tested in this order, so a value matching several tests is read by
// the first. For a pass, the phrase is how far the count lies at or below CALL_FIRST_PASS: two
// below gives phrase 2.
void FillCall(const DealState& s, int seat, SeatInfo& info) {
  const PlayedCards& p = s.m_lastPlay[seat];
  info.shown.clear();
  if (p.count > 0) {
    info.call = QStringLiteral("play");
    // At most MAX_HAND cards are copied, however large the count.
    info.shown.assign(p.cards, p.cards + std::min<int>(p.count, MAX_HAND));
  } else if (p.count <= CALL_FIRST_PASS) {
    info.call = QStringLiteral("pass");
    info.phrase = CALL_FIRST_PASS - p.count;
  } else if (p.count == CALL_NO_BID) {
    info.call = QStringLiteral("nobid");
  } else if (p.count < 0) {
    info.call = QStringLiteral("bid");
  } else {
    info.call.clear();
  }
}

const char* EventName(DealEvent::Kind kind) {
  switch (kind) {
    case DealEvent::DEALT: return "dealt";
    case DealEvent::BID: return "bid";
    case DealEvent::PLAY: return "play";
    case DealEvent::PASS: return "pass";
    case DealEvent::NONE: break;
  }
  return "";
}

}  // namespace

// Any phase not listed falls back to "waiting".
const char* PhaseName(DealPhase phase) {
  switch (phase) {
    case DealPhase::WAITING: return "waiting";
    case DealPhase::BIDDING: return "bidding";
    case DealPhase::PLAYING: return "playing";
    case DealPhase::OVER: return "over";
  }
  return "waiting";
}

void FillDealView(const NetDeal& deal, int seat, SeatState& out) {
  const DealState& s = deal.State();
  const DealPhase phase = deal.Phase();
  out.seat = seat;
  out.phase = QString::fromLatin1(PhaseName(phase));
  out.game = s.m_gameType;
  out.level = s.m_gameLevel;
  // The base is never reported below 1.
  out.baseScore = std::max(s.m_baseScore, 1);
  // Before the deal starts, the other fields are left as the caller had them.
  if (phase == DealPhase::WAITING) return;

  out.hand = CardsOwnedBy(s, seat);
  for (int k = 1; k < SEATS; ++k) {
    SeatInfo& info = out.seats[k];
    info.count = std::max(s.m_cardsLeft[k], 0);
    info.played = CardsOwnedBy(s, -k);
    info.bid = deal.BidOf(k);
    FillCall(s, k, info);
  }
  out.keyCard = s.m_keyCard;
  out.firstSeat = s.m_firstSeat;
  out.bid = s.m_bid;
  out.digger = s.m_digger;
  const bool running = phase == DealPhase::BIDDING || phase == DealPhase::PLAYING;
  // 0 tells the client that nobody is to act while waiting or after the deal is over.
  out.turn = running ? s.m_turnSeat : 0;
  out.lead = phase == DealPhase::PLAYING && deal.Leads(s.m_turnSeat);
  out.tablePattern = phase == DealPhase::PLAYING ? s.m_tablePattern : -1;
  out.lastPlaySeat = phase == DealPhase::PLAYING ? s.m_lastPlaySeat : 0;
  out.bottom.clear();
  // A negative first entry means the bottom has not been shown, so the list stays empty.
  if (s.m_shownBottom[0] >= 0)
    for (int k = 0; k < 4; ++k) out.bottom.push_back(s.m_shownBottom[k]);

  const DealEvent& e = deal.LastEvent();
  // Reset before filling, since the event's cards are appended and would otherwise pile up across
  // calls that reuse out.
  out.event = SeatEvent{};
  out.event.kind = QString::fromLatin1(EventName(e.kind));
  out.event.seat = e.seat;
  out.event.bid = e.bid;
  out.event.phrase = e.phrase;
  for (int k = 0; k < e.cardCount; ++k) out.event.cards.push_back(e.cards[k]);
  if (phase == DealPhase::OVER) {
    out.winner = deal.Winner();
    for (int k = 1; k < SEATS; ++k) {
      out.change[k] = deal.Score().change[k];
      // The hands are shown once the deal is over, as at a real table.
      out.seats[k].left = CardsOwnedBy(s, k);
    }
  }
}
