/*
 * A per-thread linear congruential generator, and a clock that is either the system time or a
 * fixed value. DrawPersonality combines them to blend a personality value with a random draw.
 */
#include "rules/random.h"

#include <ctime>

namespace {
thread_local std::uint32_t t_randomState = 1;
}

void SeedRandom(std::uint32_t seed) { t_randomState = seed; }

int NextRandom() {
  t_randomState = t_randomState * 214013u + 2531011u;
  // Takes bits 16..30 of the state, so results lie in 0..RANDOM_MAX.
  return static_cast<int>((t_randomState >> 16) & 0x7FFF);
}

std::int64_t CalendarClock::Now() const {
  if (fixedSeconds >= 0) return fixedSeconds;
  return static_cast<std::int64_t>(std::time(nullptr));
}

float DrawPersonality(int randomness, float value, const CalendarClock& clock) {
  SeedRandom(static_cast<std::uint32_t>(clock.Now()));
  NextRandom();
  const int r = NextRandom();
  // With randomness 50, r 32767 and value 40, the result is 50 + 20 = 70. Randomness 0 returns
  // value unchanged. Reseeding from whole seconds gives the same draw to calls made in the same
  // second.
  const double blended = static_cast<double>(r) * randomness / RANDOM_MAX +
                         (1.0 - randomness / 100.0) * static_cast<double>(value);
  return static_cast<float>(blended);
}
