// One computer turn's decision as a value: what to play, and how long to
// pretend to think. Computed from a SearchPosition only, so it may run on
// any thread; the driver applies it to the deal state and waits the pause.
#pragma once

#include <cstdint>

#include "ai/search_position.h"

struct TurnDecision {
  int seat = 0;
  int choice = -1;  // pattern row, -1 = pass
  std::int32_t cards[MAX_PLAY_CARDS] = {};
  int cardCount = 0;
  int depth = 0;
  std::int64_t nodes = 0;  // SearchPlay calls, the root included
  int thinkMs = 0;         // the pretended thinking pause, to be waited by the caller
  bool aborted = false;    // the window is closing: nothing of it may be applied
  CalendarClock clock;     // the second every draw of this turn used
  int passPhrase = -1;     // a pass's phrase when it is known already (a networked seat's); -1: drawn
};

// The depth rule: base depth by the blended speed x, plus a bonus by the
// number of cards still held at the table.
int SearchDepthFor(float speedDraw, int cardsAtTable);

// SearchPlay(t, lastPlaySeat, tablePattern, 0) over the position.
TurnDecision DecideComputerTurn(const SearchPosition& pos);
