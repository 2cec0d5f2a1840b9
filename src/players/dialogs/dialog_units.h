// Dialog layouts are given in dialog units of the 8-point dialog font, whose
// base units are 6 × 13 pixels.
#pragma once

#include <QRect>

constexpr int DluX(int dlu) { return dlu * 6 / 4; }
constexpr int DluY(int dlu) { return dlu * 13 / 8; }

// Each edge is converted on its own, so adjacent controls stay adjacent.
inline QRect DluRect(int x, int y, int width, int height) {
  return QRect(QPoint(DluX(x), DluY(y)), QPoint(DluX(x + width) - 1, DluY(y + height) - 1));
}
