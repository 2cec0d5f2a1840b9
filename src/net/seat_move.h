// A fair computer player's move for a seat at a networked table, from what
// the server told that seat and nothing else.
#pragma once

#include <vector>

#include "ai/fair_decision.h"
#include "net/seat_state.h"
#include "players/card_player.h"
#include "rules/random.h"

struct SeatMove {
  enum Kind { BID, PASS, PLAY };
  Kind kind = PASS;
  int bid = 0;             // BID: 0 (不叫) or above the highest bid
  std::vector<int> cards;  // PLAY
};

// The move for st.seat, whose turn it is (st.turn == st.seat, bidding or playing).
SeatMove ChooseSeatMove(const SeatState& st, const CARDPLAYER& player, const FairSettings& settings,
                        const CalendarClock& clock);

// Sends the move for the state's step.
class SeatClient;
void SendSeatMove(SeatClient& client, const SeatMove& move, std::int64_t seq);
