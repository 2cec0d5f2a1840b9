// The solver's transposition table: exact won/lost results keyed by the
// ranks each seat holds, the trick, whose turn it is and who digs. A result
// is exact (the search has no depth limit), so any hit can be used as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/solver_state.h"

// The table's key: every hand, the trick, whose turn it is and who digs.
struct SolverKey {
  std::uint64_t w[3];
};
SolverKey SolverKeyOf(const SolverState& s);

class SolverTable {
 public:
  // 2^bits entries, two to a bucket.
  explicit SolverTable(int bits);
  ~SolverTable();
  SolverTable(const SolverTable&) = delete;
  SolverTable& operator=(const SolverTable&) = delete;

  // Forgets every entry (cheaply: by a new generation).
  void Clear();
  // 1: the side to move wins, 0: it loses, -1: not stored.
  int Probe(const SolverState& s) const;
  // Starts loading the state's bucket, so that several loads overlap.
  void Prefetch(const SolverState& s) const;
  // work: the nodes the result took; the cheaper of two entries makes room.
  void Store(const SolverState& s, bool moverWins, std::int64_t work);

 private:
  using Key = SolverKey;
  struct Entry {
    std::uint64_t w[3] = {};  // the key; the spare high bits carry result, work and generation
  };
  std::size_t BucketOf(const Key& k) const;
  bool Matches(const Entry& e, const Key& k) const;

  Entry* m_entries;
  std::size_t m_size;
  std::size_t m_bucketMask;
  std::uint64_t m_generation = 1;
};

// Proof and disproof numbers of positions not yet decided, for the
// proof-number search: how many more positions at least must be decided to
// show that the side to move wins, or that it loses.
struct ProofNumbers {
  std::uint32_t proof = 1;
  std::uint32_t disproof = 1;
};

class ProofTable {
 public:
  explicit ProofTable(int bits);
  ~ProofTable();
  ProofTable(const ProofTable&) = delete;
  ProofTable& operator=(const ProofTable&) = delete;

  void Clear();
  // False when not stored.
  bool Probe(const SolverState& s, ProofNumbers& into) const;
  // work: the nodes spent below the position; the cheaper of two entries makes room.
  void Store(const SolverState& s, ProofNumbers numbers, std::int64_t work);

 private:
  struct Entry {
    SolverKey key{};
    std::uint32_t proof = 0;
    std::uint32_t disproof = 0;
    std::uint32_t work = 0;
    std::uint32_t generation = 0;  // 0: never used
  };
  std::size_t BucketOf(const SolverKey& k) const;

  std::vector<Entry> m_entries;
  std::size_t m_bucketMask;
  std::uint32_t m_generation = 1;
};
