// The bobbing of the avatar of the seat to act: a small diamond, one step per
// tick of the seat's 300 ms timer, until the seat has acted (value + 10).
#pragma once

#include "flow/table_layout.h"

inline constexpr int AVATAR_TICK_MS = 300;

struct AvatarTick {
  Point move;          // offset to add to the button's position
  int nextValue = 0;   // the new m_avatarMotion value
  bool stop = false;   // kill the seat's timer and send the button home
};

AvatarTick AvatarBobStep(int value);
// Where the button stands, relative to its home, while the value is current.
Point AvatarBobOffset(int value);
