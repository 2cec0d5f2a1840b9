/*
 * Checks that the generator is a per-thread linear congruential sequence. It also checks that
 * DrawPersonality blends a random draw with the base value by the randomness percentage: at 50,
 * half of 40 adds 20.
 */
#include <gtest/gtest.h>

#include <thread>

#include "rules/random.h"

namespace {

TEST(Random, LinearCongruentialSequenceFromSeed) {
  SeedRandom(1);
  // state = 1*214013+2531011 = 2745024 -> 41; then 18467, 6334
  EXPECT_EQ(NextRandom(), 41);
  EXPECT_EQ(NextRandom(), 18467);
  EXPECT_EQ(NextRandom(), 6334);
}

TEST(Random, EachThreadStartsAtOne) {
  SeedRandom(12345);
  NextRandom();
  int first = -1;
  std::thread([&] { first = NextRandom(); }).join();
  EXPECT_EQ(first, 41);
}

TEST(DrawPersonality, BlendsByRandomness) {
  const auto clock = CalendarClock::Fixed(1000);
  EXPECT_FLOAT_EQ(DrawPersonality(0, 73.0f, clock), 73.0f);
  // DrawPersonality seeds with the clock's seconds and uses the second draw, so these steps
  // reproduce its r.
  SeedRandom(1000);
  NextRandom();
  const int r = NextRandom();
  EXPECT_FLOAT_EQ(DrawPersonality(100, 5.0f, clock), static_cast<float>(r * 100.0 / 32767));
  EXPECT_FLOAT_EQ(DrawPersonality(50, 40.0f, clock), static_cast<float>(r * 50.0 / 32767 + 20.0));
  // The same second gives the same draw.
  EXPECT_EQ(DrawPersonality(37, 12.0f, clock), DrawPersonality(37, 12.0f, clock));
}

}  // namespace
