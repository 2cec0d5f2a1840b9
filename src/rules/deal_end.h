// The end of a deal, the score, and the forfeit.
#pragma once

#include "rules/deal_state.h"
#include "rules/table_view.h"

void EndDeal(DealState& s, TableView& view, int winner);
// A seat has played its last card but the deal's end has not been run yet:
// the deal is decided, so it can no longer be forfeited.
bool DealEndPending(const DealState& s);
// True when no deal runs or the player accepts the forfeit.
bool ConfirmForfeit(DealState& s, TableView& view);
// What a forfeit does to the seat records: the human loses 6 x base, each
// computer player wins 3 x base, a deal for all three.
void ApplyForfeitScore(SeatRecords& seats, std::int32_t baseScore);

struct DealScore {
  int change[SEATS] = {};  // seats 1..3
};
// Computes the zero-sum score of the finished deal and adds it to the seats.
DealScore ApplyDealScore(DealState& s);
// The score changes without applying them (for display).
DealScore ComputeDealScore(const DealState& s);
