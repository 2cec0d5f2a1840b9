/*
 * Checks the deal's invariants, adding the table's rule that the human's cards lie face up, and
 * turns the pack to the reveal key.
 */
#include "flow/table_deal.h"

std::string CheckDealInvariants(const TableDeal& s) {
  if (std::string fault = CheckDealInvariants(static_cast<const DealState&>(s)); !fault.empty()) return fault;
  // Once the deal is over, face-down human cards are allowed.
  if (s.m_dealOver != 0) return {};
  for (int c = 0; c < CARD_COUNT; ++c)
    if (s.m_owner[c] == SEAT_HUMAN && !s.m_cardPos[c].faceUp)
      return "human card " + std::to_string(c) + " lies face down";
  return {};
}

void TurnPackToRevealKey(TableDeal& s) {
  for (CardPos& p : s.m_cardPos) p.faceUp = s.m_revealAll ? 1 : 0;
}
