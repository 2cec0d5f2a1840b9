/*
 * Keeps and restores a deal in progress. KeepTableDeal packs the deal with its status note and
 * drops it if the note fails CheckKeptStatus. RestoreTableDeal puts the deal back and decides
 * which cards face up. ContinueKeptDeal then resumes from the kept phase: dealing the kept pack
 * again and bidding, bidding again, or starting the computer turns.
 */
#include "flow/kept_table_deal.h"

#include "flow/bidding_flow.h"
#include "flow/deal_start.h"

std::optional<KeptTableDeal> KeepTableDeal(const TableDeal& s, int humanIndex) {
  std::optional<KeptDeal> k = KeepDeal(s, humanIndex);
  if (!k) return std::nullopt;
  KeptTableDeal kept{*k, StatusNote()};
  // While the cards are dealt the status is kept empty, as CheckKeptStatus requires.
  if (k->phase != KeptPhase::Dealing) kept.status = s.m_status;
  if (!CheckKeptStatus(kept).empty()) return std::nullopt;
  return kept;
}

std::string CheckKeptStatus(const KeptTableDeal& k) {
  const StatusNote& n = k.status;
  // WINNERS is refused because a kept deal is still running.
  if (static_cast<int>(n.kind) < 0 || static_cast<int>(n.kind) >= STATUS_KINDS || n.kind == StatusKind::WINNERS)
    return "status " + std::to_string(static_cast<int>(n.kind));
  // Only a WAITING note names a seat, and it must be a real seat; any other kind must have seat 0.
  if (n.kind == StatusKind::WAITING ? !IsSeat(n.seat) : n.seat != 0) return "status seat " + std::to_string(n.seat);
  if (!n.winners[0].empty() || !n.winners[1].empty()) return "winners named in a deal that goes on";
  if (k.phase == KeptPhase::Dealing && !(n == StatusNote())) return "a status while the cards are dealt";
  return {};
}

void RestoreTableDeal(const KeptTableDeal& k, TableDeal& s) {
  RestoreKeptDeal(k, s);
  // A deal kept while dealing takes no kept status; DealShuffledPack later deals its kept pack
  // again.
  if (k.phase == KeptPhase::Dealing) {
    TurnPackToRevealKey(s);
    s.m_status = Note(StatusKind::DEALING);
    return;
  }
  s.m_status = k.status;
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
