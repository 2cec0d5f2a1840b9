// Each table's own random generator (xoshiro256**), seeded from the
// operating system's random source: the shuffle never depends on a clock
// and no client can predict it.
#pragma once

#include <cstdint>

class TableRandom {
 public:
  // Seeds from the system's cryptographic random source.
  TableRandom();
  // A fixed seed: tests that want the same deals again.
  explicit TableRandom(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in 0..bound-1 (bound > 0), without the bias of a plain modulo.
  std::uint32_t Below(std::uint32_t bound);

 private:
  void SeedFrom(std::uint64_t seed);
  std::uint64_t m_s[4] = {};
};
