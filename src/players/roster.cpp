/*
 * Copies the current human to seat 2 and its two named virtual players to seats 1 and 3, and back
 * again.
 */
#include "players/roster.h"

void LoadSeats(const PlayerRosters& rosters, SeatRecords& seats) {
  const CARDPLAYER human = rosters.m_humanPlayers.At(rosters.m_currentHuman);
  const CARDPLAYER left = rosters.m_virtualPlayers.At(human.seat1VP);
  const CARDPLAYER right = rosters.m_virtualPlayers.At(human.seat3VP);
  seats[2] = human;
  seats[1] = left;
  seats[3] = right;
}

void WriteBackSeats(PlayerRosters& rosters, const SeatRecords& seats) {
  if (!rosters.m_humanPlayers.IsValidIndex(rosters.m_currentHuman)) return;
  rosters.m_humanPlayers.At(rosters.m_currentHuman) = seats[2];
  // Indices come from the seat-2 record being written, so an edited seat1VP changes where seat 1
  // lands.
  rosters.m_virtualPlayers.At(seats[2].seat1VP) = seats[1];
  rosters.m_virtualPlayers.At(seats[2].seat3VP) = seats[3];
}
