#include "flow/placement.h"

#include <algorithm>

int SeatAt(const DealState& s, int position) {
  if (position == 2) return 2;
  if (s.Human().clockwise) return 4 - position;
  return position;
}

namespace {

bool FaceUp(const TableDeal& s, int card) { return card >= 0 && card < CARD_COUNT && s.m_cardPos[card].faceUp; }

// A face-down side column packs its cards tighter where its natural length
// would reach the texts beneath it.
int FaceDownHandY(const TableDeal& s, int seat, int slot, int n) {
  const TableLayout& l = s.m_layout;
  const auto offset = [&](int i) { return (2 * i * l.step) / 3; };
  const int last = std::max(n, slot + 1) - 1;
  const int floor = SeatAt(s, seat) == 1 ? l.leftFloor : l.rightFloor;
  const int room = std::max(0, floor - l.sideHandY - l.cardH);
  if (last > 0 && offset(last) > room) return l.sideHandY + slot * room / last;
  return l.sideHandY + offset(slot);
}

// A face-up side hand shows every card's index: each card lies an index's
// height below the one before, and where a column has no room for more the
// next begins an index's width nearer the middle of the table. Columns are
// filled from the outer one inward and drawn from left to right, so that no
// card covers the index of one drawn before it.
struct Fan {
  int columns = 0;
  int x[MAX_HAND] = {};      // left edge of each column, from left to right
  int top[MAX_HAND] = {};    // its first card's top
  int count[MAX_HAND] = {};  // its cards
};

Fan FaceUpFan(const TableLayout& l, int position, int n) {
  const int dx = l.indexW + l.gap;
  const int dy = l.indexH + l.gap;
  const int outerX = position == 1 ? l.sideMargin : l.width - l.sideMargin - l.cardW;
  const int inward = position == 1 ? dx : -dx;
  // On the right, inner columns begin below the band under the information
  // block, where the 记牌器 may stand.
  const int innerTop = position == 1 ? l.sideHandY : std::max(l.sideHandY, BandUnderInfoBlock(l).Bottom() + l.gap);
  Fan outward;
  for (int left = std::clamp(n, 1, MAX_HAND); left > 0; ++outward.columns) {
    const int k = outward.columns;
    outward.x[k] = outerX + k * inward;
    outward.top[k] = k == 0 ? l.sideHandY : innerTop;
    const int room = SideColumnFloor(l, position, outward.x[k]) - outward.top[k] - l.cardH;
    outward.count[k] = std::min(left, std::max(1, room / dy + 1));
    left -= outward.count[k];
  }
  if (position == 1) return outward;
  Fan fan;
  fan.columns = outward.columns;
  for (int k = 0; k < fan.columns; ++k) {
    fan.x[k] = outward.x[fan.columns - 1 - k];
    fan.top[k] = outward.top[fan.columns - 1 - k];
    fan.count[k] = outward.count[fan.columns - 1 - k];
  }
  return fan;
}

Point SideHandPoint(const TableDeal& s, int seat, int slot, int n) {
  const TableLayout& l = s.m_layout;
  const int columnX = seat == 1 ? l.seat1X : l.seat3X;
  const int entry = slot >= 0 && slot < MAX_HAND ? s.m_hand[seat][slot] : -1;
  if (!FaceUp(s, entry)) return {columnX, FaceDownHandY(s, seat, slot, n)};
  const Fan fan = FaceUpFan(l, SeatAt(s, seat), std::max(n, slot + 1));
  int row = std::max(0, slot);
  for (int k = 0; k < fan.columns; ++k) {
    if (row < fan.count[k]) return {fan.x[k], fan.top[k] + row * (l.indexH + l.gap)};
    row -= fan.count[k];
  }
  return {columnX, l.sideHandY};
}

}  // namespace

int SideHandWidth(const TableDeal& s, int seat) {
  const TableLayout& l = s.m_layout;
  if ((seat != 1 && seat != 3) || !FaceUp(s, s.m_hand[seat][0])) return l.cardW;
  const Fan fan = FaceUpFan(l, SeatAt(s, seat), std::clamp(s.m_cardsLeft[seat], 1, MAX_HAND));
  return fan.x[fan.columns - 1] - fan.x[0] + l.cardW;
}

namespace {

struct Row {
  int x;
  int step;
};

// Played cards of the seat drawn on the left / right: `x` is where the row
// would start; it stays between the hand, `handW` wide from the side, and
// the middle of the table, packed tighter when it is too long for that.
Row SidePlayRow(const TableLayout& l, int x, int n, bool left, int columnX, int handW) {
  const int low = left ? columnX + handW + l.gap : l.width / 2 + l.gap;
  const int high = left ? l.width / 2 - l.gap : columnX + l.cardW - handW - l.gap;
  int step = l.step;
  // On the right the row keeps clear of a hand that lies wide.
  if (!left) x = std::min(x, high - (n - 1) * step - l.cardW);
  x = std::max(x, low);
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

Point ComputeCardTarget(TableDeal& s, int card, int zone, int slot, int n) {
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
    case 1: return SideHandPoint(s, 1, slot, n);
    case 3: return SideHandPoint(s, 3, slot, n);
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
                                  columnX, SideHandWidth(s, -zone));
      (zone == -1 ? l.seat1PlayX : l.seat3PlayX) = row.x;
      return {row.x + slot * row.step, l.sidePlayY};
    }
    default:
      break;
  }
  if (card >= 0 && card < CARD_COUNT) return {s.m_cardPos[card].x, s.m_cardPos[card].y};
  return {};
}
