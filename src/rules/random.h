// The program's one random generator: a linear congruential generator with
// per-thread state, reseeded from the calendar clock in whole seconds.
#pragma once

#include <cstdint>

inline constexpr int RANDOM_MAX = 32767;

void SeedRandom(std::uint32_t seed);
// Advances the calling thread's state and returns a value in 0..32767.
int NextRandom();

// Where the calendar seconds come from: the system clock, or a fixed value
// for tests and the headless tool (so a run can be reproduced).
struct CalendarClock {
  std::int64_t fixedSeconds = -1;  // -1 = read the system clock

  static CalendarClock System() { return {}; }
  static CalendarClock Fixed(std::int64_t seconds) { return {seconds}; }
  std::int64_t Now() const;
};

// Reseeds the calling thread from the clock, discards one value and blends
// the personality value with the next draw by the player's randomness.
float DrawPersonality(int randomness, float value, const CalendarClock& clock);
