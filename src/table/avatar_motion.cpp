#include "table/avatar_motion.h"

AvatarTick AvatarBobStep(int value) {
  switch (value) {
    case 0: return {{-5, 5}, 1, false};
    case 1: return {{5, -5}, 2, false};
    case 2: return {{5, 5}, 3, false};
    case 3: return {{-5, -5}, 0, false};
    // The seat has acted: whatever step it was in, the button ends at home.
    case 10:
    case 11:
    case 12:
    case 13: return {{0, 0}, 0, true};
    default: return {{0, 0}, value, true};
  }
}

Point AvatarBobOffset(int value) {
  switch (value) {
    case 1:
    case 11: return {-5, 5};
    case 3:
    case 13: return {5, 5};
    default: return {0, 0};
  }
}
