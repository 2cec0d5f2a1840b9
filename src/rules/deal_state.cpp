/*
 * Checks a deal in progress and returns the first fault as text. For each seat, the owner table,
 * the cards-left count and the listed hand must agree, and the hand must follow the sort order.
 * Cards outside the pack must have no owner, and the selection's pattern must match the raised
 * cards.
 */
#include "rules/deal_state.h"

#include "rules/hand.h"
#include "rules/variants.h"

std::string CheckDealInvariants(const DealState& s) {
  if (s.m_dealOver != 0) return {};
  for (int seat = 1; seat <= 3; ++seat) {
    int held = 0;
    for (int c = 0; c < CARD_COUNT; ++c)
      if (s.m_owner[c] == seat) ++held;
    if (held != s.m_cardsLeft[seat])
      return "seat " + std::to_string(seat) + " holds " + std::to_string(held) +
             " cards but m_cardsLeft says " + std::to_string(s.m_cardsLeft[seat]);
    int inHand = 0;
    int previous = -1;
    // Negative entries are skipped and not counted. The loop also stops at MAX_HAND, whatever
    // m_handLen says.
    for (int i = 0; i < s.m_handLen[seat] && i < MAX_HAND; ++i) {
      const int c = s.m_hand[seat][i];
      if (c < 0) continue;
      ++inHand;
      if (c >= CARD_COUNT || s.m_owner[c] != seat)
        return "seat " + std::to_string(seat) + " hand entry " + std::to_string(i) +
               " is not owned by the seat";
      if (previous >= 0) {
        // With sortBigFirst the ids must rise along the hand, since lower ids are higher ranks.
        const bool ordered = s.Human().sortBigFirst ? c > previous : c < previous;
        if (!ordered) return "seat " + std::to_string(seat) + " hand is not sorted";
      }
      previous = c;
    }
    if (inHand != held)
      return "seat " + std::to_string(seat) + " hand lists " + std::to_string(inHand) +
             " cards, owns " + std::to_string(held);
  }
  for (int c = 0; c < CARD_COUNT; ++c) {
    if (!IsCardInPack(s.m_packSize, c) && s.m_owner[c] != -1)
      return "left-out card " + std::to_string(c) + " has owner " + std::to_string(s.m_owner[c]);
  }
  // The selection's pattern always matches the raised cards.
  int raised[MAX_HAND];
  const int n = RaisedCards(s, raised);
  if (ClassifyCards(raised, n) != s.m_selPattern)
    return "m_selPattern " + std::to_string(s.m_selPattern) + " does not match the raised cards";
  return {};
}
