// A kept deal at the table: with the status it showed, and the cards turned
// as they lay.
#pragma once

#include <optional>
#include <string>

#include "flow/status_note.h"
#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "rules/kept_deal.h"

struct KeptTableDeal : KeptDeal {
  StatusNote status;  // as the deal was kept; NONE while the cards are dealt
  bool operator==(const KeptTableDeal&) const = default;
};

// KeepDeal with the table's status.
std::optional<KeptTableDeal> KeepTableDeal(const TableDeal& s, int humanIndex);

// Empty when a kept deal's status can stand beside it; else what is wrong. A
// deal is kept only while it goes on, so it never names the winners.
std::string CheckKeptStatus(const KeptTableDeal& k);

// RestoreKeptDeal with the status, the faces as the reveal key has them now.
// The caller places the cards, then ContinueKeptDeal.
void RestoreTableDeal(const KeptTableDeal& k, TableDeal& s);

// Goes on from where the restored deal stood: deals its pack, lets the
// bidding go on, or hands the turn to whoever is to play.
void ContinueKeptDeal(KeptPhase phase, TableDeal& s, TableView& view);
