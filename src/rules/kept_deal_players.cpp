/*
 * Matches a kept deal's seat records to roster entries by nickname and detects a deal the rosters
 * have already counted. When a kept deal cannot be read, it rebuilds the last table from the
 * rosters. It also writes a forfeit back into the rosters. FindKeptPlayers or LastTableFromRosters
 * fills a KeptPlayers, and CountKeptForfeit then uses those indexes to store the updated seat
 * records.
 */
#include "rules/kept_deal_players.h"

#include <cstring>

#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "rules/variants.h"

namespace {

bool SameNickname(const CARDPLAYER& a, const CARDPLAYER& b) {
  // Compares at most the array's length, so two nicknames that fill the array without a terminator
  // still compare.
  return std::strncmp(a.nickname, b.nickname, sizeof a.nickname) == 0;
}

// Prefers knownIndex while the nickname there still matches, then the first match in roster order;
// -1 when there is none.
int FindPlayer(const Roster& roster, int knownIndex, const CARDPLAYER& kept) {
  if (roster.IsValidIndex(knownIndex) && SameNickname(roster.At(knownIndex), kept)) return knownIndex;
  for (int i = 0; i < roster.Size(); ++i)
    if (SameNickname(roster.At(i), kept)) return i;
  return -1;
}

}  // namespace

KeptPlayers FindKeptPlayers(const PlayerRosters& rosters, const KeptDeal& k) {
  KeptPlayers found;
  const CARDPLAYER& human = k.seats[SEAT_HUMAN];
  found.index[SEAT_HUMAN] = FindPlayer(rosters.m_humanPlayers, k.humanIndex, human);
  // The opponents are looked up in the virtual roster, starting from the indexes the human's
  // record stored.
  found.index[SEAT_ONE] = FindPlayer(rosters.m_virtualPlayers, human.seat1VP, k.seats[SEAT_ONE]);
  found.index[SEAT_THREE] = FindPlayer(rosters.m_virtualPlayers, human.seat3VP, k.seats[SEAT_THREE]);
  // One roster entry cannot sit in both seats.
  if (found.index[SEAT_ONE] == found.index[SEAT_THREE]) found.index[SEAT_THREE] = -1;
  return found;
}

bool KeptDealAlreadyCounted(const PlayerRosters& rosters, const KeptDeal& k, const KeptPlayers& players) {
  const int h = players.index[SEAT_HUMAN];
  // Nothing but the end of a deal or a forfeit adds to a player's deals.
  return rosters.m_humanPlayers.IsValidIndex(h) && rosters.m_humanPlayers.At(h).deals > k.seats[SEAT_HUMAN].deals;
}

bool LastTableFromRosters(const PlayerRosters& rosters, int storedHuman, SeatRecords& seats, KeptPlayers& players,
                          std::int32_t& baseScore) {
  if (!rosters.m_humanPlayers.IsValidIndex(storedHuman)) return false;
  const CARDPLAYER& human = rosters.m_humanPlayers.At(storedHuman);
  players = KeptPlayers{};
  players.index[SEAT_HUMAN] = storedHuman;
  seats[SEAT_HUMAN] = human;
  // seat moves from SEAT_ONE to SEAT_THREE after the first opponent. An index the roster lacks
  // leaves that seat's record as it was and its index at -1.
  const int opponents[] = {human.seat1VP, human.seat3VP};
  int seat = SEAT_ONE;
  for (int index : opponents) {
    if (rosters.m_virtualPlayers.IsValidIndex(index)) {
      players.index[seat] = index;
      seats[seat] = rosters.m_virtualPlayers.At(index);
    }
    seat = SEAT_THREE;
  }
  baseScore = BaseScoreOfLevel(human.level);
  // A level with no base score falls back to 1.
  if (baseScore == 0) baseScore = 1;
  return true;
}

void CountKeptForfeit(PlayerRosters& rosters, SeatRecords& seats, const KeptPlayers& players, std::int32_t baseScore) {
  const int h = players.index[SEAT_HUMAN];
  if (!rosters.m_humanPlayers.IsValidIndex(h)) return;
  ApplyForfeitScore(seats, baseScore);
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    const int v = players.index[seat];
    if (!rosters.m_virtualPlayers.IsValidIndex(v)) continue;
    // Each opponent's updated record goes back to its roster entry.
    rosters.m_virtualPlayers.At(v) = seats[seat];
    // The human's record names the opponents where they are now.
    (seat == SEAT_ONE ? seats[SEAT_HUMAN].seat1VP : seats[SEAT_HUMAN].seat3VP) = v;
  }
  // An opponent that is gone leaves the human with two the roster has.
  CARDPLAYER& human = seats[SEAT_HUMAN];
  const Roster& virtuals = rosters.m_virtualPlayers;
  // If either index is missing from the roster, or both indexes are the same, both are reset to
  // the CARDPLAYER defaults.
  if (!virtuals.IsValidIndex(human.seat1VP) || !virtuals.IsValidIndex(human.seat3VP) ||
      human.seat1VP == human.seat3VP) {
    const CARDPLAYER defaults;
    human.seat1VP = defaults.seat1VP;
    human.seat3VP = defaults.seat3VP;
  }
  // The human's record is stored last, after its opponent indexes have been updated.
  rosters.m_humanPlayers.At(h) = seats[SEAT_HUMAN];
}
