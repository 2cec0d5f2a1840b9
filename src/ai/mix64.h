// A 64-bit finalizer that spreads every bit of its input over the whole word
// (splitmix64's): for table slots and for seeds drawn from a position.
#pragma once

#include <cstdint>

inline std::uint64_t Mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
