#include "table/dialogs/apply_options.h"

#include <algorithm>
#include <iterator>

#include "flow/hand_flow.h"
#include "flow/placement.h"

namespace {

int Clamped(int n, int limit) { return std::clamp(n, 0, limit); }

void ReverseRaisedFlags(TableDeal& s) {
  const int n = Clamped(s.m_handLen[SEAT_HUMAN], MAX_HAND);
  std::reverse(s.m_selected, s.m_selected + n);
}

// PackHand lowers the human's cards, since its entries usually change owner;
// here the same cards come back, so their flags and pattern are kept.
void RelayHands(TableDeal& s, TableView& view) {
  std::int32_t raised[MAX_HAND];
  std::copy(std::begin(s.m_selected), std::end(s.m_selected), raised);
  const std::int32_t selPattern = s.m_selPattern;
  for (int seat = 1; seat <= 3; ++seat) PackHand(s, view, seat, s.m_handLen[seat], 0);
  std::copy(std::begin(raised), std::end(raised), s.m_selected);
  s.m_selPattern = selPattern;
  const int n = Clamped(s.m_handLen[SEAT_HUMAN], MAX_HAND);
  for (int i = 0; i < n; ++i)
    if (s.m_selected[i] && s.m_hand[SEAT_HUMAN][i] >= 0)
      view.PlaceCard(s.m_hand[SEAT_HUMAN][i], SEAT_HUMAN, i, n, 0);
}

void RelayComputerPlays(TableDeal& s, TableView& view, bool reverse) {
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    PlayedCards& play = s.m_lastPlay[seat];
    const int n = Clamped(play.count, MAX_HAND);  // a call (negative count) shows no cards
    if (reverse) std::reverse(play.cards, play.cards + n);
    for (int k = 0; k < n; ++k) view.PlaceCard(play.cards[k], -seat, k, n, 0);
  }
}

// Only a change of order moves them: their strip does not depend on the sides.
void ReverseBottom(TableDeal& s, TableView& view) {
  std::reverse(std::begin(s.m_bottom), std::end(s.m_bottom));
  if (s.m_bottomCount <= 0) return;
  for (int k = 0; k < 4; ++k) view.PlaceCard(s.m_bottom[k], ZONE_BOTTOM, k, 4, 0);
}

}  // namespace

void ApplyOptionsToTable(TableDeal& s, TableView& view, int oldSortBigFirst) {
  if (s.m_pack.count > 0) return;
  const bool orderChanged = (s.Human().sortBigFirst != 0) != (oldSortBigFirst != 0);
  if (orderChanged) ReverseRaisedFlags(s);
  RelayHands(s, view);
  RelayComputerPlays(s, view, orderChanged);
  if (orderChanged) ReverseBottom(s, view);
}
