#include "flow/table_layout.h"

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }
// A design distance between piles, which grows with the cards above the design size.
int K(const TableLayout& l, int value) { return Scaled(value, std::max(1.0, l.cardH / 119.0)); }
// A design size of a text, avatar, button or marker.
int U(const TableLayout& l, int value) { return Scaled(value, l.ui); }
// The side avatars sit just below the two lines of their panel text.
int SideAvatarTop(const TableLayout& l) { return l.topMargin + 2 * l.lineH + K(l, 1); }

}  // namespace

TableLayout ComputeTableLayout(int width, int height) {
  TableLayout l;
  l.width = width;
  l.height = height;
  const double designRatio = static_cast<double>(DESIGN_WIDTH) / DESIGN_HEIGHT;
  if (height > 0 && static_cast<double>(width) / height > designRatio) {
    l.cardH = height * 119 / 518;
    l.cardW = l.cardH * 88 / 119;
  } else {
    l.cardW = width * 88 / 808;
    l.cardH = l.cardW * 119 / 88;
  }
  l.corner = l.cardH / 10;
  // The card pictures are 128 x 169 with the index within (0, 0)-(24, 50).
  l.indexW = l.cardW * 24 / 128;
  l.indexH = (l.cardH * 50 + 168) / 169;
  l.step = static_cast<int>(l.cardH * 0.14);
  l.raise = static_cast<int>(l.cardH * 0.177);

  // Margins follow the cards above the design size only; texts, avatars,
  // buttons and markers also shrink below it, down to UI_MIN_SCALE.
  l.ui = std::max(l.cardH / 119.0, UI_MIN_SCALE);
  const auto K = [&l](int v) { return ::K(l, v); };
  const auto U = [&l](int v) { return ::U(l, v); };
  l.lineH = U(16);
  l.infoPx = U(14);
  l.callPx = U(36);
  l.avatarW = U(72);
  l.avatarH = U(78);
  l.buttonW = U(74);
  l.buttonH = U(28);
  l.markerSize = U(50);
  l.gap = K(3);
  l.topMargin = K(10);
  l.sideMargin = K(10);

  l.bottomRowX = (width - K(116)) / 2 - K(122);
  l.packX = (width - l.cardW) / 2;
  l.packY = (height - l.cardH) / 2;
  // The side columns start below the avatars, which sit below the panel texts.
  l.sideHandY = SideAvatarTop(l) + l.avatarH + K(5);
  l.seat1X = l.sideMargin;
  l.seat3X = width - l.cardW - l.sideMargin;
  l.humanHandY = height - l.cardH - K(10);
  // Played cards keep clear of the side digger markers above them and of
  // the human's hand below.
  const Rect marker = DiggerMarkerRect(l, 1);
  l.sidePlayY = std::max(l.cardH + K(15), marker.Bottom() + l.gap);
  l.humanPlayY = std::min(2 * l.cardH + K(35), l.humanHandY - l.cardH - l.gap);

  // The status text lies under the left column, the human's statistics under
  // the right one. Where that leaves a column too little room for a face-up
  // hand of 16 and the table is wide enough, they move beside the columns,
  // which then reach down to the bottom.
  const auto cramped = [&l](int floor) { return floor - l.sideHandY - l.cardH < 15 * l.step * 3 / 4; };
  const int longestHand = 19 * l.step + l.cardW;
  const int handLeft = (width - longestHand) / 2;
  const int rightColumn = width - l.cardW - l.sideMargin;
  l.cornerX = width - U(200);
  l.cornerRight = width - l.sideMargin;
  l.rightFloor = height - U(80);
  if (cramped(l.rightFloor) && rightColumn - l.gap - U(190) >= handLeft + longestHand + l.gap) {
    l.cornerX = rightColumn - l.gap - U(190);
    l.cornerRight = rightColumn - l.gap;
    l.rightFloor = height - K(10);
  }
  l.statusX = 0;
  l.statusY = height - std::max(U(70), l.sideMargin + l.gap + 4 * l.lineH);
  l.leftFloor = l.statusY;
  const int besideLeftColumn = l.sideMargin + l.cardW + l.gap;
  if (cramped(l.leftFloor) && handLeft - l.gap - besideLeftColumn >= U(200)) {
    l.statusX = besideLeftColumn;
    l.leftFloor = height - K(10);
  }
  return l;
}

int SideColumnFloor(const TableLayout& l, int position, int x) {
  const bool outer = x == (position == 1 ? l.sideMargin : l.width - l.sideMargin - l.cardW);
  if (outer) return position == 1 ? l.leftFloor : l.rightFloor;
  // Inner columns on the left keep clear of the status text and of the button
  // that stops 托管 above it.
  if (position == 1) return std::min(l.leftFloor, l.statusY - 2 * l.gap - l.buttonH);
  // Where the human's corner lies under the right column, a column past its
  // avatar and marker may reach as low as the outer one.
  const bool cornerUnder = l.cornerRight > l.width - l.sideMargin - l.cardW;
  if (cornerUnder && x >= l.cornerX + std::max(l.avatarW, l.markerSize) + l.gap) return l.rightFloor;
  return std::min(l.rightFloor, DiggerMarkerRect(l, 2).y - l.gap);
}

int ScaleGap(const TableLayout& l, int designPixels) { return K(l, designPixels); }
int ScaleUi(const TableLayout& l, int designPixels) { return U(l, designPixels); }

Point AvatarHome(const TableLayout& l, int position) {
  const int sideTop = SideAvatarTop(l);
  switch (position) {
    case 1: return {l.sideMargin, sideTop};
    case 2: return {l.cornerX, l.height - U(l, 88)};
    case 3: return {l.width - l.sideMargin - l.avatarW, sideTop};
    default: return {};
  }
}

int HumanPanelTop(const TableLayout& l) { return AvatarHome(l, 2).y - 2 * l.lineH - K(l, 1); }

Rect DiggerMarkerRect(const TableLayout& l, int position) {
  const int size = l.markerSize;
  // Beside the side avatar, just right of the column (mirrored on the right).
  const int sideX = std::max(l.cardW + l.sideMargin + K(l, 5), l.sideMargin + l.avatarW + U(l, 5));
  // Level with the avatar, and above the played cards on a low table.
  const int sideY = std::min(l.sideHandY - U(l, 60), l.cardH + K(l, 15) - l.gap - size);
  switch (position) {
    case 2: return {l.cornerX, HumanPanelTop(l) - size, size, size};
    case 1: return {sideX, sideY, size, size};
    default: return {l.width - sideX - size, sideY, size, size};
  }
}

Rect InfoBlockRect(const TableLayout& l) {
  const int left = l.bottomRowX + 3 * l.step + l.cardW + K(l, 10);
  const int top = l.topMargin + (l.cardH - 5 * l.lineH) / 2;
  const int width = std::min(U(l, 300), DiggerMarkerRect(l, 3).x - l.gap - left);
  return {left, top, width, 5 * l.lineH};
}

Rect BandUnderInfoBlock(const TableLayout& l) {
  const Rect info = InfoBlockRect(l);
  const int top = info.Bottom() + l.gap;
  return {info.x, top, info.w, l.sidePlayY - l.gap - top};
}

int ButtonRowTop(const TableLayout& l) { return l.humanHandY - l.buttonH - l.raise - K(l, 5); }

int BidRowLeft(const TableLayout& l) {
  const int width = 4 * l.buttonW;
  return std::min((l.width - width) / 2, l.cornerX - l.gap - width);
}

int ActionRowLeft(const TableLayout& l) {
  const int width = 3 * l.buttonW + 2 * K(l, 5);
  return std::min((l.width - 3 * l.buttonW - K(l, 6)) / 2, l.cornerX - l.gap - width);
}

int HumanRowX(const TableLayout& l, int n, int step) {
  const int width = (n - 1) * step + l.cardW;
  return std::min((l.width - width) / 2, l.cornerX - l.gap - width);
}
