/*
 * Keeps a four-word generator state, filled from the system source or expanded from one seed,
 * advanced by Next; Below draws bounded values from Next.
 */
#include "net/table_random.h"

#include <QRandomGenerator>

namespace {

// Valid only for k in 1..63; the callers pass 7 and 45.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

TableRandom::TableRandom() {
  QRandomGenerator* system = QRandomGenerator::system();
  // Redraws until some word is nonzero: the update only XORs, shifts and rotates, so an all-zero
  // state would stay zero.
  do {
    for (std::uint64_t& word : m_s) word = system->generate64();
  } while ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0);
}

TableRandom::TableRandom(std::uint64_t seed) { SeedFrom(seed); }

void TableRandom::SeedFrom(std::uint64_t seed) {
  for (std::uint64_t& word : m_s) word = SplitMix(seed);
}

std::uint64_t TableRandom::Next() {
  const std::uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
  const std::uint64_t t = m_s[1] << 17;
  m_s[2] ^= m_s[0];
  m_s[3] ^= m_s[1];
  m_s[1] ^= m_s[2];
  m_s[0] ^= m_s[3];
  m_s[2] ^= t;
  m_s[3] = Rotl(m_s[3], 45);
  return result;
}

std::uint32_t TableRandom::Below(std::uint32_t bound) {
  if (bound <= 1) return 0;
  // Rejects the top slice that a multiply-shift would map unevenly.
  const std::uint64_t limit = (~std::uint64_t{0}) - (~std::uint64_t{0}) % bound;
  // With bound 6, limit is 2^64-4, a multiple of 6, so the four highest values are redrawn and
  // every residue is equally likely.
  std::uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<std::uint32_t>(r % bound);
}
