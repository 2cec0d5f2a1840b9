// A kept deal at the table: with the status text it showed, and the cards
// turned as they lay.
#pragma once

#include <optional>

#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "rules/kept_deal.h"

// KeepDeal with the table's status text.
std::optional<KeptDeal> KeepTableDeal(const TableDeal& s, int humanIndex);

// RestoreKeptDeal with the status text, the faces as the reveal key has them
// now. The caller places the cards, then ContinueKeptDeal.
void RestoreTableDeal(const KeptDeal& k, TableDeal& s);

// Goes on from where the restored deal stood: deals its pack, lets the
// bidding go on, or hands the turn to whoever is to play.
void ContinueKeptDeal(KeptPhase phase, TableDeal& s, TableView& view);
