#include "ai/solver_table.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

#include <sys/mman.h>

#include "ai/mix64.h"

namespace {

// A hand takes 52 bits (13 nibbles); the 12 above it hold the rest.
constexpr int kSpareShift = 52;
// Spare bits of the second word: the result and the work.
constexpr std::uint64_t kResultBit = std::uint64_t{1} << 63;
constexpr int kWorkShift = 56;
constexpr std::uint64_t kWorkMask = std::uint64_t{0x3F} << kWorkShift;
constexpr std::uint64_t kGenerations = std::uint64_t{1} << 12;

std::uint64_t WorkOf(const std::uint64_t w1) { return (w1 & kWorkMask) >> kWorkShift; }

// Probes land all over the table; large pages spare most of the address
// translation misses that would otherwise cost more than the probe itself.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

SolverTable::SolverTable(int bits)
    : m_size(std::size_t{1} << std::clamp(bits, 2, 30)), m_bucketMask((m_size >> 1) - 1) {
  const std::size_t bytes = (m_size * sizeof(Entry) + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, bytes);
  if (!memory) throw std::bad_alloc();
  madvise(memory, bytes, MADV_HUGEPAGE);  // only a hint
  m_entries = static_cast<Entry*>(memory);
  std::uninitialized_value_construct_n(m_entries, m_size);
}

SolverTable::~SolverTable() { std::free(m_entries); }

void SolverTable::Clear() {
  if (++m_generation < kGenerations) return;
  std::fill(m_entries, m_entries + m_size, Entry{});
  m_generation = 1;
}

SolverTable::Key SolverTable::KeyOf(const SolverState& s) {
  // Above the hands: the seat to move (2 bits), then who laid the table (2)
  // and the row + 1 (8), both 0 when leading, where neither matters; the
  // digger (2) above the second hand.
  const std::uint64_t trick =
      s.Leading() ? 0 : static_cast<std::uint64_t>(s.lastPlaySeat) | static_cast<std::uint64_t>(s.tablePattern + 1) << 2;
  Key k;
  k.w[0] = s.hands[1] | static_cast<std::uint64_t>(s.turnSeat) << kSpareShift | trick << (kSpareShift + 2);
  k.w[1] = s.hands[2] | static_cast<std::uint64_t>(s.digger) << kSpareShift;
  k.w[2] = s.hands[3];
  return k;
}

std::size_t SolverTable::BucketOf(const Key& k) const {
  return static_cast<std::size_t>(Mix64(k.w[0] ^ Mix64(k.w[1] ^ Mix64(k.w[2])))) & m_bucketMask;
}

bool SolverTable::Matches(const Entry& e, const Key& k) const {
  return e.w[0] == k.w[0] && (e.w[1] & ~(kResultBit | kWorkMask)) == k.w[1] && e.w[2] == (k.w[2] | m_generation << kSpareShift);
}

int SolverTable::Probe(const SolverState& s) const {
  const Key k = KeyOf(s);
  const Entry* bucket = &m_entries[BucketOf(k) * 2];
  for (int i = 0; i < 2; ++i)
    if (Matches(bucket[i], k)) return (bucket[i].w[1] & kResultBit) ? 1 : 0;
  return -1;
}

void SolverTable::Prefetch(const SolverState& s) const {
  __builtin_prefetch(&m_entries[BucketOf(KeyOf(s)) * 2]);
}

void SolverTable::Store(const SolverState& s, bool moverWins, std::int64_t work) {
  const Key k = KeyOf(s);
  Entry* bucket = &m_entries[BucketOf(k) * 2];
  const std::uint64_t workLog = static_cast<std::uint64_t>(std::bit_width(static_cast<std::uint64_t>(std::max<std::int64_t>(work, 1))));
  // An entry of an older generation is free; otherwise the cheaper one goes.
  auto value = [&](const Entry& e) -> std::uint64_t {
    return (e.w[2] >> kSpareShift) != m_generation ? 0 : 1 + WorkOf(e.w[1]);
  };
  Entry& slot = value(bucket[0]) <= value(bucket[1]) ? bucket[0] : bucket[1];
  slot.w[0] = k.w[0];
  slot.w[1] = k.w[1] | workLog << kWorkShift | (moverWins ? kResultBit : 0);
  slot.w[2] = k.w[2] | m_generation << kSpareShift;
}
