/*
 * Scores the end of a deal. ComputeDealScore derives the zero-sum changes from bid and base, and
 * ScoreFinishedDeal adds them with the deal, win and loss counts. The forfeit path ends the deal
 * with the human losing a fixed multiple of the base.
 */
#include "rules/deal_end.h"

#include <algorithm>

// Example: with digger 1 and seat 3 out, seat 2 compares false with false and wins.
bool SideWon(const DealState& s, int seat) { return (seat == s.m_digger) == (s.m_dealOver == s.m_digger); }

DealScore ComputeDealScore(const DealState& s) {
  DealScore score;
  const int d = s.m_digger;
  if (!IsSeat(d)) return score;
  // Bid and base count as at least 1. With bid 2 and base 5, p is 10: the digger gets +20 and the
  // others -10 each when the digger went out, and the signs flip otherwise.
  const int p = std::max(s.m_bid, 1) * std::max(s.m_baseScore, 1);
  const int sign = s.m_dealOver == d ? 1 : -1;
  for (int seat = 1; seat <= 3; ++seat) score.change[seat] = sign * (seat == d ? 2 * p : -p);
  return score;
}

DealScore ScoreFinishedDeal(DealState& s) {
  for (int seat = 1; seat <= 3; ++seat) {
    CARDPLAYER& p = s.m_player[seat];
    AddToCounter(p.deals, 1);
    AddToCounter(SideWon(s, seat) ? p.wins : p.losses, 1);
  }
  const DealScore score = ComputeDealScore(s);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(s.m_player[seat].totalScore, score.change[seat]);
  return score;
}

bool DealEndPending(const DealState& s) {
  // Without a digger the cards are still being dealt or bid on, and an empty hand means nothing.
  if (s.m_dealOver != 0 || !IsSeat(s.m_digger)) return false;
  for (int seat = 1; seat <= 3; ++seat)
    if (s.m_cardsLeft[seat] == 0) return true;
  return false;
}

DealScore ForfeitScore(std::int32_t baseScore, int loserSeat) {
  // The base comes from the levels' table; a wrong one must not overflow.
  const int base = std::clamp<std::int32_t>(baseScore, 0, 1 << 24);
  DealScore score;
  for (int seat = 1; seat <= 3; ++seat) score.change[seat] = seat == loserSeat ? -6 * base : 3 * base;
  return score;
}

void ApplyForfeitScore(SeatRecords& seats, std::int32_t baseScore) {
  AddToCounter(seats[SEAT_HUMAN].losses, 1);
  for (int seat : {SEAT_ONE, SEAT_THREE}) AddToCounter(seats[seat].wins, 1);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(seats[seat].deals, 1);
  const DealScore score = ForfeitScore(baseScore);
  for (int seat = 1; seat <= 3; ++seat) AddToCounter(seats[seat].totalScore, score.change[seat]);
}

DealStep ForfeitDeal(DealState& s) {
  for (int seat = 1; seat <= 3; ++seat) s.m_lastPlay[seat].count = 0;
  s.m_dealOver = 1;
  ApplyForfeitScore(s.m_player, s.m_baseScore);
  return DealStep::Forfeited();
}
