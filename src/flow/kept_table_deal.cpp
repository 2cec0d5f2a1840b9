#include "flow/kept_table_deal.h"

#include "flow/bidding_flow.h"
#include "flow/deal_start.h"

std::optional<KeptDeal> KeepTableDeal(const TableDeal& s, int humanIndex) {
  std::optional<KeptDeal> k = KeepDeal(s, humanIndex);
  if (k && k->phase != KeptPhase::Dealing) {
    // The rest has been checked: only the text is new.
    if (s.m_infoText.size() > MAX_KEPT_INFO_TEXT) return std::nullopt;
    k->infoText = s.m_infoText;
  }
  return k;
}

void RestoreTableDeal(const KeptDeal& k, TableDeal& s) {
  RestoreKeptDeal(k, s);
  if (k.phase == KeptPhase::Dealing) {
    TurnPackToRevealKey(s);
    s.m_infoText = DealingText(s);
    return;
  }
  s.m_infoText = k.infoText;
  for (int c = 0; c < CARD_COUNT; ++c) {
    const int o = k.owner[c];
    // The human's cards and every card played face up; the computer players'
    // and the bottom as the reveal key has them.
    s.m_cardPos[c].faceUp = o == SEAT_HUMAN || (o < 0 && IsCardInPack(k.packSize, c)) ? 1 : s.m_revealAll;
  }
}

void ContinueKeptDeal(KeptPhase phase, TableDeal& s, TableView& view) {
  switch (phase) {
    case KeptPhase::Dealing:
      DealShuffledPack(s, view);
      RunBidding(s, view);
      return;
    case KeptPhase::Bidding:
      RunBidding(s, view);
      return;
    case KeptPhase::Play:
      view.StartComputerTurns();
      return;
  }
}
