#include "rules/hand.h"

#include <algorithm>

int RaisedCards(const DealState& s, int* out) {
  const int n = std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND);
  const bool bigFirst = s.Human().sortBigFirst != 0;
  int count = 0;
  for (int k = 0; k < n; ++k) {
    // Ascending ids are highest rank first; a descending hand is walked backwards.
    const int i = bigFirst ? k : n - 1 - k;
    const int card = s.m_hand[SEAT_HUMAN][i];
    if (s.m_selected[i] && card >= 0) out[count++] = card;
  }
  return count;
}
