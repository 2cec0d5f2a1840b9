// Table geometry for a client size; the design size is 808 x 518 with 88 x 119 cards.
// Above the design size everything grows with the cards; below it the texts,
// avatars, buttons and markers shrink only a little, so they stay legible, and
// the piles make room for them.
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

  // Scale of the texts, avatars, buttons and markers: the cards' scale above
  // the design size, never below UI_MIN_SCALE.
  double ui = 1.0;
  std::int32_t lineH = 16;   // line step of the panel texts
  std::int32_t infoPx = 14;  // pixel size of the panel font
  std::int32_t callPx = 36;  // pixel size of the call bubbles
  std::int32_t avatarW = 72;
  std::int32_t avatarH = 78;
  std::int32_t buttonW = 74;
  std::int32_t buttonH = 28;
  std::int32_t markerSize = 50;
  std::int32_t gap = 3;        // least room between neighbours that must not touch
  std::int32_t cornerX = 0;      // left edge of the human's marker, name and avatar
  std::int32_t cornerRight = 0;  // the human's name and statistics end before this
  std::int32_t statusX = 0;      // left edge of the status text's box
  std::int32_t statusY = 0;      // its highest top, for four lines above the felt's rim
  std::int32_t leftFloor = 0;    // the side column drawn on the left ends above this
  std::int32_t rightFloor = 0;
  // The index in a face's top left corner (rank over suit) must show on every
  // face-up card: its size at this card size.
  std::int32_t indexW = 0;
  std::int32_t indexH = 0;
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
// Panel texts never get smaller than 12 pixels.
inline constexpr double UI_MIN_SCALE = 12.0 / 14.0;

// Every field with a resize rule; the fields the card placement computes stay 0.
TableLayout ComputeTableLayout(int width, int height);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool operator==(const Rect&) const = default;
};

// A design distance between piles at this layout: grows with the cards above
// the design size only.
int ScaleGap(const TableLayout& layout, int designPixels);
// A design size of a text, avatar, button or marker at this layout.
int ScaleUi(const TableLayout& layout, int designPixels);

// Home position of the avatar button at screen position 1 (left), 2 (bottom), 3 (right).
Point AvatarHome(const TableLayout& layout, int position);
// Top of the human's two panel lines (name, cards left), just above his avatar.
int HumanPanelTop(const TableLayout& layout);
// The digger marker beside the avatar at a screen position.
Rect DiggerMarkerRect(const TableLayout& layout, int position);
// The game information block's five line boxes at the top centre: right of
// the bottom cards, up to the right digger marker.
Rect InfoBlockRect(const TableLayout& layout);
// The band under the information block and above the played cards, where
// nothing else is drawn; its height is 0 or less where there is none.
Rect BandUnderInfoBlock(const TableLayout& layout);
// Top of the two bid and action button rows, and the left edge of each row.
int ButtonRowTop(const TableLayout& layout);
int BidRowLeft(const TableLayout& layout);
int ActionRowLeft(const TableLayout& layout);
// Lowest edge for the inner columns of a face-up side hand at a screen
// position (1 left, 3 right) whose left edge is at `x`: the outer column
// reaches the side's floor; inner ones keep clear of the status text or the
// human's corner beneath them.
int SideColumnFloor(const TableLayout& layout, int position, int x);
// Left edge of the human's hand or played cards, n cards `step` apart:
// centred, or further left where the human's corner would be covered.
int HumanRowX(const TableLayout& layout, int n, int step);
