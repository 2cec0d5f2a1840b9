/*
 * Turns a seat's state into a bid or a play through the fair decision code, and sends it with the
 * step it answers.
 */
#include "net/seat_move.h"

#include "net/seat_client.h"
#include "net/seat_position.h"

SeatMove ChooseSeatMove(const SeatState& st, const CARDPLAYER& player, const FairSettings& settings,
                        const CalendarClock& clock) {
  const SearchPosition pos = PositionForSeat(st, PersonalityOf(player), clock);
  SeatMove move;
  if (st.phase == QLatin1String("bidding")) {
    const int chosen = ChooseFairBid(pos, settings);
    move.kind = SeatMove::BID;
    // A bid not above the current highest becomes 0: with st.bid 2, a chosen 2 sends 0.
    move.bid = chosen > st.bid ? chosen : 0;
    return move;
  }
  const TurnDecision d = DecideFairTurn(pos, settings);
  // No choice while following returns the default move, a PASS.
  if (d.choice < 0 && !st.lead) return move;
  move.kind = SeatMove::PLAY;
  move.cards.assign(d.cards, d.cards + d.cardCount);
  // A leader must play: the lowest card, when the decision had nothing.
  if (move.cards.empty() && !st.hand.empty()) move.cards.push_back(st.hand.back());
  return move;
}

void SendSeatMove(SeatClient& client, const SeatMove& move, std::int64_t seq) {
  switch (move.kind) {
    case SeatMove::BID: return client.Bid(move.bid, seq);
    case SeatMove::PASS: return client.Pass(seq);
    case SeatMove::PLAY: return client.Play(move.cards, seq);
  }
}
