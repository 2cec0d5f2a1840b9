// The exact solver on whole deals: the opening position of each deal right
// after the digger takes the bottom cards, and a position from the middle of
// the same deal. Prints median, 99th percentile and slowest time and nodes,
// and how many positions hit the node limit.
//   solver_bench [deals per pack] [first clock] [node limit] [value|moves] [all|middle] [table bits]
// "value" (the default) solves the position; "moves" also every move of the
// seat to move, as quillan-cli solve does. "middle" skips the openings.
// With DUMP set in the environment, the hands of unsolved positions are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "ai/self_play.h"
#include "ai/solver.h"
#include "flow/null_table.h"
#include "flow/turn_driver.h"

namespace {

struct Sample {
  double ms = 0;
  double cpuMs = 0;  // processor time of the solving thread: what it costs with a core to itself
  std::int64_t nodes = 0;
  long long clock = 0;
};

struct Series {
  std::vector<Sample> samples;
  int unsolved = 0;
  int digger = 0;  // solved positions the digger's side wins

  void Print(const char* name) const {
    if (samples.empty()) return;
    std::vector<Sample> byTime = samples;
    std::sort(byTime.begin(), byTime.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    std::vector<std::int64_t> nodes;
    for (const Sample& s : samples) nodes.push_back(s.nodes);
    std::sort(nodes.begin(), nodes.end());
    const std::size_t n = samples.size();
    std::int64_t total = 0;
    for (std::int64_t v : nodes) total += v;
    std::vector<double> cpu;
    for (const Sample& s : samples) cpu.push_back(s.cpuMs);
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s: %zu positions; time median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms (clock %lld); "
                "nodes median %lld, 99th percentile %lld, most %lld, total %lld; node limit hit %d; digger's side wins %d\n",
                name, n, byTime[n / 2].ms, byTime[n * 99 / 100].ms, byTime.back().ms, byTime.back().clock,
                static_cast<long long>(nodes[n / 2]), static_cast<long long>(nodes[n * 99 / 100]),
                static_cast<long long>(nodes.back()), static_cast<long long>(total), unsolved, digger);
    std::printf("%*s  processor time median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
                static_cast<int>(std::strlen(name)), "", cpu[n / 2], cpu[n * 99 / 100], cpu.back());
  }
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

SolverState StateOf(const DealState& s) {
  return SolverStateOf(s.m_owner, s.m_digger, s.m_turnSeat, s.m_lastPlaySeat, s.m_tablePattern);
}

void Measure(Solver& solver, const DealState& s, bool allMoves, long long clock, Series& into) {
  const SolverState state = StateOf(s);
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  const SolveResult r = allMoves ? solver.Solve(state) : solver.SolveValue(state);
  const double cpuMs = ThreadCpuMs() - cpuStart;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  into.samples.push_back({took.count(), cpuMs, r.nodes, clock});
  if (!r.solved) {
    if (getenv("DUMP")) {
      for (int seat = 1; seat < SEATS; ++seat) {
        std::printf("seat %d%s: ", seat, seat == s.m_digger ? "*" : "");
        for (int g = 0; g < RANK_GROUPS; ++g)
          for (int c = 0; c < CountInGroup(state.hands[seat], g); ++c) std::printf("%c", FaceOfGroup(g));
        std::printf("\n");
      }
      std::printf("turn %d last %d table %d\n", s.m_turnSeat, s.m_lastPlaySeat, s.m_tablePattern);
    }
    ++into.unsolved;
    return;
  }
  into.digger += r.sideWins == (s.m_turnSeat == s.m_digger);
}

// The deal played on by the computer players searching one ply deep (cheap,
// and still their own kind of play); the position before its middle turn.
bool MiddleOfTheDeal(TableDeal s, TableView& view, TableDeal& middle) {
  std::vector<TableDeal> turns;
  for (;;) {
    turns.push_back(s);
    SearchPosition pos = PrepareComputerTurn(s, view);
    pos.searchDepth = 1;
    const TurnOutcome outcome = ApplyComputerTurn(s, view, DecideComputerTurn(pos));
    if (outcome.kind == TurnOutcome::SEAT_WENT_OUT) break;
    if (outcome.kind != TurnOutcome::NEXT_TURN) return false;
  }
  middle = turns[turns.size() / 2];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  const long long firstClock = argc > 2 ? std::atoll(argv[2]) : 1700000000LL;
  const long long limit = argc > 3 ? std::atoll(argv[3]) : 50000000LL;
  const bool allMoves = argc > 4 && std::strcmp(argv[4], "moves") == 0;
  const bool openings = !(argc > 5 && std::strcmp(argv[5], "middle") == 0);
  if (deals <= 0 || limit <= 0) {
    std::fprintf(stderr, "usage: solver_bench [deals per pack] [first clock] [node limit] [value|moves]\n");
    return 2;
  }
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  NullTable table;
  Solver solver(argc > 6 ? std::atoi(argv[6]) : Solver::kDefaultTableBits);
  solver.SetNodeLimit(limit);
  std::printf("%d deals per pack from clock %lld, node limit %lld, %s\n", deals, firstClock, limit,
              allMoves ? "the value and every move" : "the value");
  for (int gameType = 1; gameType <= 2; ++gameType) {
    Series opening;
    Series middle;
    for (int k = 0; k < deals; ++k) {
      SelfPlaySetup setup;
      setup.gameType = gameType;
      for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[seat - 1];
      setup.clock = firstClock + k;
      SelfPlayDeal deal;
      const TableDeal s = DealAndBid(setup, table, deal);
      if (openings) Measure(solver, s, allMoves, setup.clock, opening);
      TableDeal m;
      if (MiddleOfTheDeal(s, table, m)) Measure(solver, m, allMoves, setup.clock, middle);
    }
    std::printf("pack of %d cards\n", gameType == 1 ? 52 : 46);
    opening.Print("  opening");
    middle.Print("  mid-deal");
    std::fflush(stdout);
  }
  return 0;
}
