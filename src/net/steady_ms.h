// Milliseconds of the monotonic clock: deadlines that a change of the
// system's time cannot move.
#pragma once

#include <chrono>
#include <cstdint>

inline std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
