#include "rules/placement.h"

int SeatAt(const DealState& s, int position) {
  if (position == 2) return 2;
  if (s.Human().clockwise) return 4 - position;
  return position;
}

namespace {

int SideHandY(const DealState& s, int seat, int slot) {
  const TableLayout& l = s.m_layout;
  const int entry = s.m_hand[seat][slot];
  const bool faceUp = entry >= 0 && entry < CARD_COUNT && s.m_cardPos[entry].faceUp;
  return faceUp ? l.sideHandY + slot * l.step : l.sideHandY + (2 * slot * l.step) / 3;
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
    case 1: return {l.seat1X, SideHandY(s, 1, slot)};
    case 3: return {l.seat3X, SideHandY(s, 3, slot)};
    case 2: {
      l.humanHandX = (l.width - (n - 1) * l.step - l.cardW) / 2;
      const bool raised = slot >= 0 && slot < MAX_HAND && s.m_selected[slot] == 1;
      return {l.humanHandX + slot * l.step, raised ? l.humanHandY - l.raise : l.humanHandY};
    }
    case 4: return {l.bottomRowX + slot * l.step, l.topMargin};
    case -2:
      l.humanPlayX = (l.width - (n - 1) * l.step - l.cardW) / 2;
      return {l.humanPlayX + slot * l.step, l.humanPlayY};
    case -1:
      l.seat1PlayX = clockwise ? RightPlayX(l, half) : LeftPlayX(l, l.seat1X, half);
      return {l.seat1PlayX + slot * l.step, l.sidePlayY};
    case -3:
      l.seat3PlayX = clockwise ? LeftPlayX(l, l.seat3X, half) : RightPlayX(l, half);
      return {l.seat3PlayX + slot * l.step, l.sidePlayY};
    default:
      break;
  }
  if (card >= 0 && card < CARD_COUNT) return {s.m_cardPos[card].x, s.m_cardPos[card].y};
  return {};
}
