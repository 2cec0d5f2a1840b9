// Nodes per second of the play search over the fixed positions, and of the
// plain owner-array search on the smaller ones, for the speed-up.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/bench_positions.h"
#include "ai/turn_decision.h"
#include "naive_search.h"

namespace {

// The plain search takes minutes on the deepest positions.
constexpr std::int64_t kNaiveNodeLimit = 300000;

// Runs decide on every position in each benchmark iteration and sums nodes over all iterations.
// "nodes" is the mean per iteration. "nodes/s" is a rate counter, which the library divides by the
// measured time. DoNotOptimize on the choice keeps the decision from being optimised away.
template <typename Decide>
void TimeDecisions(benchmark::State& state, const std::vector<SearchPosition>& positions, Decide decide) {
  std::int64_t nodes = 0;
  for (auto _ : state)
    for (const SearchPosition& pos : positions) {
      const TurnDecision d = decide(pos);
      benchmark::DoNotOptimize(d.choice);
      nodes += d.nodes;
    }
  state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

TurnDecision Fast(const SearchPosition& pos) { return DecideComputerTurn(pos); }
// A fresh NaiveSearch is built on each call, so the naive timing includes its construction.
TurnDecision Naive(const SearchPosition& pos) { return NaiveSearch(pos).Decide(); }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<BenchPosition> set = BenchPositions();
  std::vector<SearchPosition> all;
  std::vector<SearchPosition> small;
  for (const BenchPosition& p : set) {
    all.push_back(p.position);
    // The fast search runs once here, untimed, only to size the position. At most kNaiveNodeLimit
    // nodes (300000) adds a naive benchmark and a place in the small set, so both searches are
    // compared on the same positions.
    const std::int64_t nodes = DecideComputerTurn(p.position).nodes;
    // The position is captured by value, so each registered benchmark owns its own copy.
    benchmark::RegisterBenchmark(("search/" + p.name).c_str(), [pos = p.position](benchmark::State& s) {
      TimeDecisions(s, {pos}, Fast);
    })->Unit(benchmark::kMillisecond);
    if (nodes <= kNaiveNodeLimit) {
      small.push_back(p.position);
      benchmark::RegisterBenchmark(("naive/" + p.name).c_str(), [pos = p.position](benchmark::State& s) {
        TimeDecisions(s, {pos}, Naive);
      })->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("search/whole set", [all](benchmark::State& s) { TimeDecisions(s, all, Fast); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("search/positions the naive search runs",
                               [small](benchmark::State& s) { TimeDecisions(s, small, Fast); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("naive/positions the naive search runs",
                               [small](benchmark::State& s) { TimeDecisions(s, small, Naive); })
      ->Unit(benchmark::kMillisecond);
  // Initialize parses the benchmark flags from argv, so a filter flag picks among all the
  // benchmarks registered above.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
