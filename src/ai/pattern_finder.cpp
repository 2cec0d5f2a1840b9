/*
 * Collects cards for a pattern row one rank group at a time: each group spans four consecutive
 * ids, and multiplicity of them must be found in every group or the row fails, with out possibly
 * already partly written.
 */
#include "ai/pattern_finder.h"

#include <algorithm>

#include "ai/search_position.h"

FinderInputs FinderInputsOf(const DealState& s) {
  FinderInputs in;
  std::copy(std::begin(s.m_aiCardsLeft), std::end(s.m_aiCardsLeft), in.cardsLeft);
  in.turnSeat = s.m_turnSeat;
  in.publicCards = PublicCardMask(s.m_keyCard, s.m_shownBottom);
  return in;
}

bool FindPatternCards(int row, std::int32_t* out, const std::int32_t* owners, int seat,
                      const FinderInputs& in) {
  if (row < 0 || row > TOP_PATTERN_ROW || seat < 1 || seat >= SEATS) return false;
  const PATTERN& p = g_patterns[row];
  const int m = p.multiplicity;
  // Rejects on the count alone: 3 cards cannot make a row of 2 x 2.
  if (in.cardsLeft[seat] < m * p.length) return false;
  int taken = 0;
  for (int g = 0; g < p.length; ++g) {
    const int base = p.firstCard + 4 * g;
    int found = 0;
    // Two passes over the four suits: the first takes what the second may not.
    for (int pass = 0; pass < 2; ++pass) {
      for (int id = base; id < base + 4 && found < m; ++id) {
        bool take;
        if (seat == in.turnSeat) {
          const bool isPublic = (in.publicCards >> id) & 1;
          // The seat to move lays its public cards before its hidden ones.
          take = owners[id] == seat && isPublic == (pass == 0);
        } else {
          take = owners[id] == (pass == 0 ? seat : 0);
        }
        if (!take) continue;
        ++found;
        if (out) out[taken] = id;
        ++taken;
      }
    }
    if (found < m) return false;
  }
  return true;
}
