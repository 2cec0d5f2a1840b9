// The end of a deal, the score, and the forfeit.
#pragma once

#include "rules/deal_state.h"
#include "rules/deal_step.h"

// A seat has played its last card but the deal's end has not been run yet:
// the deal is decided, so it can no longer be forfeited.
bool DealEndPending(const DealState& s);

// A seat's side won the finished deal: the digger went out and it is the
// digger, or an opponent went out and it is not.
bool SideWon(const DealState& s, int seat);

struct DealScore {
  int change[SEATS] = {};  // seats 1..3
};
// The zero-sum score of the finished deal (m_dealOver names the seat that
// went out), without applying it.
DealScore ComputeDealScore(const DealState& s);
// Counts the finished deal for every seat (a deal, and a win or a loss for
// its side) and adds its score; returns the score changes.
DealScore ScoreFinishedDeal(DealState& s);

// A forfeit's score: the seat that gives up loses 6 x base, each other seat
// wins 3 x base.
DealScore ForfeitScore(std::int32_t baseScore, int loserSeat = SEAT_HUMAN);
// What a forfeit does to the seat records: a loss for the human, a win for
// each computer player, a deal for all three, and the forfeit's score.
void ApplyForfeitScore(SeatRecords& seats, std::int32_t baseScore);
// The human gives the deal up: it is over, the calls on the table go and the
// forfeit is scored.
DealStep ForfeitDeal(DealState& s);
