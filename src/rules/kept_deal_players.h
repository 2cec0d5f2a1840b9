// The players of a kept deal in the rosters as they are at the next start,
// and the forfeit of a kept deal that cannot go on.
#pragma once

#include <cstdint>

#include "players/roster.h"
#include "rules/kept_deal.h"

struct KeptPlayers {
  // Seat 2: the index in the human roster; seats 1 and 3: in the virtual
  // players' roster; -1: no longer there.
  int index[SEATS] = {-1, -1, -1, -1};
  bool AllThere() const { return index[1] >= 0 && index[2] >= 0 && index[3] >= 0; }
};

// Finds the kept deal's players: at the index the deal knew when the nickname
// there is the same, else the first player of that nickname (an index moves
// when a player before it is deleted).
KeptPlayers FindKeptPlayers(const PlayerRosters& rosters, const KeptDeal& k);

// The human's deal was counted after it was kept (the program stopped
// between saving the score and forgetting the deal): it must not go on.
bool KeptDealAlreadyCounted(const PlayerRosters& rosters, const KeptDeal& k, const KeptPlayers& players);

// For a kept deal that cannot be read: the table the rosters say was last
// set, that is the human stored as last at the table, the opponents his
// record names and the base score of his level. False when that human is
// not in the roster.
bool LastTableFromRosters(const PlayerRosters& rosters, int storedHuman, SeatRecords& seats, KeptPlayers& players,
                          std::int32_t& baseScore);

// Counts a deal that cannot go on as the human's forfeit, as closing the
// table during it does: ApplyForfeitScore on the seat records, which then go
// back into the rosters where their players are. Without the human nothing
// is counted (nobody would lose what the opponents win).
void CountKeptForfeit(PlayerRosters& rosters, SeatRecords& seats, const KeptPlayers& players, std::int32_t baseScore);
