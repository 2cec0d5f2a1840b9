// Table geometry for a client size; the design size is 808 x 518 with 88 x 119 cards.
#pragma once

#include <cstdint>

struct TableLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t cardW = 0;
  std::int32_t cardH = 0;
  std::int32_t corner = 0;
  std::int32_t step = 0;
  std::int32_t raise = 0;
  std::int32_t bottomRowX = 0;
  std::int32_t topMargin = 10;
  std::int32_t sideMargin = 10;
  std::int32_t packX = 0;
  std::int32_t packY = 0;
  std::int32_t sideHandY = 126;
  std::int32_t seat1X = 0;
  std::int32_t seat3X = 0;
  std::int32_t humanHandX = 0;
  std::int32_t humanHandY = 0;
  std::int32_t seat1PlayX = 0;
  std::int32_t seat3PlayX = 0;
  std::int32_t sidePlayY = 0;
  std::int32_t humanPlayX = 0;
  std::int32_t humanPlayY = 0;
};

inline constexpr int DESIGN_WIDTH = 808;
inline constexpr int DESIGN_HEIGHT = 518;
inline constexpr int AVATAR_BUTTON_W = 72;
inline constexpr int AVATAR_BUTTON_H = 78;
// Window size limits, frame included.
inline constexpr int MIN_WINDOW_W = 680;
inline constexpr int MIN_WINDOW_H = 375;
inline constexpr int MAX_WINDOW_W = 1680;
inline constexpr int MAX_WINDOW_H = 1050;

// Every field with a resize rule; the fields the card placement computes stay 0.
TableLayout ComputeTableLayout(int width, int height);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Home position of the avatar button at screen position 1 (left), 2 (bottom), 3 (right).
Point AvatarHome(const TableLayout& layout, int position);
