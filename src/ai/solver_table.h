// The solver's transposition table: exact won/lost results keyed by the
// ranks each seat holds, the trick, whose turn it is and who digs. A result
// is exact (the search has no depth limit), so any hit can be used as it is.
#pragma once

#include <cstdint>
#include <memory>

#include "ai/solver_state.h"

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
  struct Key {
    std::uint64_t w[3];
  };
  struct Entry {
    std::uint64_t w[3] = {};  // the key; the spare high bits carry result, work and generation
  };
  static Key KeyOf(const SolverState& s);
  std::size_t BucketOf(const Key& k) const;
  bool Matches(const Entry& e, const Key& k) const;

  Entry* m_entries;
  std::size_t m_size;
  std::size_t m_bucketMask;
  std::uint64_t m_generation = 1;
};
