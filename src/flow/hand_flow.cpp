/*
 * Moves cards on screen after a hand changes: PackHand rewrites a seat's hand entries from the
 * owner array, and LowerRaisedCards drops the human's raised cards back into the row. Both leave
 * m_selPattern at NO_PATTERN when they work on the human's hand.
 */
#include "flow/hand_flow.h"

#include <algorithm>

int PackHand(TableDeal& s, TableView& view, int seat, int slotCount, int frames) {
  // Any seat outside 1..3 fills nothing and returns 0.
  if (seat < 1 || seat > 3) return 0;
  if (seat == SEAT_HUMAN) {
    // The entries are about to hold other cards: a raised flag would now
    // point at the wrong card.
    std::fill(std::begin(s.m_selected), std::end(s.m_selected), 0);
    s.m_selPattern = NO_PATTERN;
  }
  int entry = 0;
  // Stops at MAX_HAND entries, even if the seat owns more cards.
  for (int k = 0; k < CARD_COUNT && entry < MAX_HAND; ++k) {
    const int card = CardInDisplayOrder(s, k);
    if (s.m_owner[card] != seat) continue;
    s.m_hand[seat][entry] = card;
    view.PlaceCard(card, seat, entry, slotCount, frames);
    ++entry;
  }
  return entry;
}

int LowerRaisedCards(TableDeal& s, TableView& view, bool soundPerCard) {
  const int n = std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND);
  const int frames = std::clamp(s.Human().animFrames, 0, 2);
  int lowered = 0;
  for (int i = 0; i < n; ++i) {
    if (!s.m_selected[i]) continue;
    s.m_selected[i] = 0;
    ++lowered;
    const int card = s.m_hand[SEAT_HUMAN][i];
    // A played entry (negative id) still has its flag cleared and is counted, but it is not
    // placed.
    if (card < 0) continue;
    view.PlaceCard(card, SEAT_HUMAN, i, n, frames);
    if (soundPerCard && s.Human().soundOn) view.PlaySound("down.wav");
  }
  s.m_selPattern = NO_PATTERN;
  return lowered;
}
