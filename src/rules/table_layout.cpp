/*
 * Scales the table geometry to a client size, sizing cards by whichever dimension is tighter
 * against the design ratio, and places the avatar buttons by screen position.
 */
#include "rules/table_layout.h"

TableLayout ComputeTableLayout(int width, int height) {
  TableLayout l;
  l.width = width;
  l.height = height;
  const double designRatio = static_cast<double>(DESIGN_WIDTH) / DESIGN_HEIGHT;
  // A client wider than 808:518 sizes cards by height; otherwise, including height 0, by width.
  // For example, 1616 x 518 gives cardH 119 and cardW 88.
  if (height > 0 && static_cast<double>(width) / height > designRatio) {
    l.cardH = height * 119 / 518;
    l.cardW = l.cardH * 88 / 119;
  } else {
    l.cardW = width * 88 / 808;
    l.cardH = l.cardW * 119 / 88;
  }
  l.corner = l.cardH / 10;
  // step and raise scale with the card height.
  l.step = static_cast<int>(l.cardH * 0.14);
  l.raise = static_cast<int>(l.cardH * 0.177);
  l.bottomRowX = (width - 116) / 2 - 122;
  l.packX = (width - l.cardW) / 2;
  l.packY = (height - l.cardH) / 2;
  l.seat1X = l.sideMargin;
  l.seat3X = width - l.cardW - 10;
  l.humanHandY = height - l.cardH - 10;
  l.sidePlayY = l.cardH + 15;
  l.humanPlayY = 2 * l.cardH + 35;
  return l;
}

Point AvatarHome(const TableLayout& l, int position) {
  switch (position) {
    case 1: return {l.sideMargin, l.topMargin + 33};
    case 2: return {l.width - 200, l.height - 88};
    case 3: return {l.width - l.sideMargin - AVATAR_BUTTON_W, l.topMargin + 33};
    default: return {};
  }
}
