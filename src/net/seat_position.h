// A client's computer player: the position its fair decisions start from,
// made from nothing but what the server told its seat. Every card the seat
// cannot see is put somewhere it may lie; the fair decision deals those
// cards anew anyway.
#pragma once

#include "ai/search_position.h"
#include "net/seat_state.h"

SearchPosition PositionForSeat(const SeatState& state, const Personality& own, const CalendarClock& clock);
