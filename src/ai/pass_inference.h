// What the passes in the trick on the table tell about the hands a seat
// cannot see. A seat that passed over an opponent's play seldom held a
// higher row of the play's kind: the computer players beat an opponent when
// they can, unless they keep their high cards back. A defender passing over
// its partner's play says nothing.
#pragma once

#include "ai/search_position.h"

// The seats that passed over the play on the table since it was played, as
// the seat to move saw them, and the play's row (-1: none to read).
struct TrickPasses {
  int count = 0;
  int seats[2] = {};
  int row = -1;
};

TrickPasses TrickPassesOf(const SearchPosition& pos);

// How well a deal fits the passes, 0..1: a factor kPassMiss for each seat
// that passed while holding a higher row of the play's kind. The computer
// players seeing every hand pass over an opponent's play about half the
// times they hold a higher row (digger or defender, quick or slow player),
// about as often whichever higher row it is.
inline constexpr double kPassMiss = 0.5;
double PassFit(const SearchPosition& deal, const TrickPasses& passes);
bool HoldsHigherRow(const SearchPosition& deal, int seat, int row);
