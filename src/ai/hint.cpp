/*
 * Gives the human's next hint: walks the pattern rows down from the cursor, returns the first row
 * the human holds that may be played now, and leaves the cursor just below it.
 */
#include "ai/hint.h"

#include <algorithm>

#include "ai/pattern_finder.h"

namespace {

constexpr int kCycleEnded = -1;

}  // namespace

HintChoice NextHint(DealState& s) {
  const FinderInputs finder = FinderInputsOf(s);
  const bool leading = s.m_lastPlaySeat == SEAT_HUMAN;
  s.m_hintCursor = std::min(s.m_hintCursor, TOP_PATTERN_ROW);
  HintChoice choice;
  for (int tries = 0; tries < PATTERN_COUNT; ++tries) {
    const int j = s.m_hintCursor;
    // After the lowest play the next press ends the cycle, whichever row it was.
    if (j <= kCycleEnded) {
      choice.kind = HintChoice::CYCLE_ENDED;
      return choice;
    }
    --s.m_hintCursor;
    if (!FindPatternCards(j, choice.cards, s.m_owner, SEAT_HUMAN, finder)) continue;
    // Unless the last play was the human's own, the row must beat the table.
    if (!leading && !CanBeat(j, s.m_tablePattern)) continue;
    choice.kind = HintChoice::RAISE;
    choice.row = j;
    return choice;
  }
  return choice;
}
