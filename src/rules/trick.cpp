/*
 * Moves a seat's played cards from its hand to the table and records passes, both in the per-seat
 * m_lastPlay. Its count holds either the cards shown or, at or below CALL_FIRST_PASS, a pass
 * phrase. LayPlay empties the hand entries and lets an optional callback place each card.
 * CompletePlay then clears the neighbouring calls, copies the count into the hand length and
 * advances the turn. ApplyPlay runs the two in that order.
 */
#include "rules/trick.h"

#include <algorithm>

int HandIndexOf(const DealState& s, int seat, int card) {
  // The clamp keeps a bad m_handLen from reading past the array; emptied slots hold -1 and never
  // match a card.
  const int len = std::clamp(s.m_handLen[seat], 0, MAX_HAND);
  for (int i = 0; i < len; ++i)
    if (s.m_hand[seat][i] == card) return i;
  return -1;
}

DealStep LayPlay(DealState& s, int seat, int row, const std::int32_t* cards, int count, const LayingCard& laying) {
  s.m_tablePattern = row;
  s.m_lastPlaySeat = seat;
  PlayedCards& shown = s.m_lastPlay[seat];
  shown.count = 0;
  count = std::clamp(count, 0, MAX_HAND);
  for (int k = 0; k < count; ++k) {
    const int card = cards[k];
    s.m_owner[card] = -seat;
    // m_handLen is left alone here: until CompletePlay copies m_cardsLeft into it, the hand keeps
    // its old length with -1 holes.
    --s.m_cardsLeft[seat];
    if (laying) laying(card, k);
    shown.cards[k] = card;
    // The count rises only after the callback, so during laying(card, k) the play shown holds just
    // the k earlier cards.
    shown.count = k + 1;
    // Looked up after the table had its say: it may have moved the card within the hand.
    if (const int i = HandIndexOf(s, seat, card); i >= 0) {
      s.m_hand[seat][i] = -1;
      if (seat == SEAT_HUMAN) s.m_selected[i] = 0;
    }
  }
  return DealStep::Play(seat, row, shown.cards, shown.count);
}

void CompletePlay(DealState& s, int seat) {
  PlayedCards& before = s.m_lastPlay[PrevSeat(seat)];
  if (before.count <= CALL_FIRST_PASS) before.count = 0;
  s.m_lastPlay[NextSeat(seat)].count = 0;
  s.m_handLen[seat] = s.m_aiCardsLeft[seat] = s.m_cardsLeft[seat];
  s.m_turnSeat = NextSeat(seat);
}

DealStep ApplyPlay(DealState& s, int seat, int row, const std::int32_t* cards, int count) {
  const DealStep step = LayPlay(s, seat, row, cards, count);
  CompletePlay(s, seat);
  return step;
}

DealStep ApplyPass(DealState& s, int seat, int phrase) {
  // For example, phrase 3 stores CALL_FIRST_PASS - 3. The clamp maps any phrase to 0..9, so every
  // pass lands at or below CALL_FIRST_PASS.
  s.m_lastPlay[seat].count = CALL_FIRST_PASS - std::clamp(phrase, 0, PASS_PHRASES - 1);
  s.m_turnSeat = NextSeat(seat);
  return DealStep::Pass(seat);
}

bool BothPassed(const DealState& s, int seat) { return s.m_lastPlay[PrevSeat(seat)].count <= CALL_FIRST_PASS; }

void ClearPasses(DealState& s, int seat) {
  if (BothPassed(s, seat)) {
    s.m_lastPlay[PrevSeat(seat)].count = 0;
    s.m_lastPlay[seat].count = 0;
  }
  s.m_lastPlay[NextSeat(seat)].count = 0;
}
