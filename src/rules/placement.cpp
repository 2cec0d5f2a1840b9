#include "rules/placement.h"

#include <algorithm>

int SeatAt(const DealState& s, int position) {
  if (position == 2) return 2;
  if (s.Human().clockwise) return 4 - position;
  return position;
}

namespace {

// A side column packs its cards tighter where its natural length would reach
// the texts beneath it.
int SideHandY(const DealState& s, int seat, int slot, int n) {
  const TableLayout& l = s.m_layout;
  const int entry = s.m_hand[seat][slot];
  const bool faceUp = entry >= 0 && entry < CARD_COUNT && s.m_cardPos[entry].faceUp;
  const auto offset = [&](int i) { return faceUp ? i * l.step : (2 * i * l.step) / 3; };
  const int last = std::max(n, slot + 1) - 1;
  const int floor = SeatAt(s, seat) == 1 ? l.leftFloor : l.rightFloor;
  const int room = std::max(0, floor - l.sideHandY - l.cardH);
  if (last > 0 && offset(last) > room) return l.sideHandY + slot * room / last;
  return l.sideHandY + offset(slot);
}

struct Row {
  int x;
  int step;
};

// Played cards of the seat drawn on the left / right: `x` is where the row
// would start; it stays between the column and the middle of the table,
// packed tighter when it is too long for that.
Row SidePlayRow(const TableLayout& l, int x, int n, bool left, int columnX) {
  const int low = left ? columnX + l.cardW + l.gap : l.width / 2 + l.gap;
  const int high = left ? l.width / 2 - l.gap : columnX - l.gap;
  x = std::max(x, low);
  int step = l.step;
  if (n > 1 && (n - 1) * step + l.cardW > high - x) step = std::max(1, (high - x - l.cardW) / (n - 1));
  return {x, step};
}

// Left edge of the played cards of the seat drawn on the left / right.
int LeftPlayX(const TableLayout& l, int columnX, int half) {
  int x = l.width / 4 - half + 20;
  if (x < columnX + l.cardW) x = columnX + l.cardW + 10;
  return x;
}
int RightPlayX(const TableLayout& l, int half) { return (3 * l.width) / 4 - half - l.cardW - 20; }

}  // namespace

Point ComputeCardTarget(DealState& s, int card, int zone, int slot, int n) {
  TableLayout& l = s.m_layout;
  const bool clockwise = s.Human().clockwise != 0;
  if (clockwise) {
    l.seat1X = l.width - l.cardW - l.sideMargin;
    l.seat3X = l.sideMargin;
  } else {
    l.seat1X = l.sideMargin;
    l.seat3X = l.width - l.cardW - l.sideMargin;
  }
  const int half = (n - 1) * l.step / 2;
  switch (zone) {
    case 0: return {l.packX + slot / 4, l.packY + slot / 4};
    case 1: return {l.seat1X, SideHandY(s, 1, slot, n)};
    case 3: return {l.seat3X, SideHandY(s, 3, slot, n)};
    case 2: {
      l.humanHandX = HumanRowX(l, n, l.step);
      const bool raised = slot >= 0 && slot < MAX_HAND && s.m_selected[slot] == 1;
      return {l.humanHandX + slot * l.step, raised ? l.humanHandY - l.raise : l.humanHandY};
    }
    case 4: return {l.bottomRowX + slot * l.step, l.topMargin};
    case -2:
      l.humanPlayX = HumanRowX(l, n, l.step);
      return {l.humanPlayX + slot * l.step, l.humanPlayY};
    case -1:
    case -3: {
      // Seat 1 is drawn on the left unless the order is clockwise; seat 3 the other way round.
      const bool left = (zone == -1) != clockwise;
      const int columnX = zone == -1 ? l.seat1X : l.seat3X;
      const Row row = SidePlayRow(l, left ? LeftPlayX(l, columnX, half) : RightPlayX(l, half), n, left,
                                  columnX);
      (zone == -1 ? l.seat1PlayX : l.seat3PlayX) = row.x;
      return {row.x + slot * row.step, l.sidePlayY};
    }
    default:
      break;
  }
  if (card >= 0 && card < CARD_COUNT) return {s.m_cardPos[card].x, s.m_cardPos[card].y};
  return {};
}
