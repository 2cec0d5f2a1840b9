// Plays deals with the computer players in all seats and reports how long
// the decisions took: median, 99th percentile, slowest, and the node rate.
//   selfplay_timing [deals] [first clock] [players a,b,c] [game type] [fair[:samples,depth[,nodes]]] [strength]
// With "fair" every seat decides without looking at the other hands, at the
// fair strength given (0 weak, 1 standard, 2 strong; 1 when left out).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "flow/null_table.h"

int main(int argc, char** argv) {
  // Defaults are 1000 deals from clock 1700000000. A non-numeric count becomes 0 deals, and then
  // nothing is printed.
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  const long long clock = argc > 2 ? std::atoll(argv[2]) : 1700000000LL;
  int players[3] = {0, 1, 2};
  // Players are given as three comma-separated built-in indices. If fewer than three are parsed,
  // the program exits with 2; the range check comes after the fair and strength arguments.
  if (argc > 3 && std::sscanf(argv[3], "%d,%d,%d", &players[0], &players[1], &players[2]) != 3) {
    std::fprintf(stderr, "players: three built-in numbers, e.g. 3,5,7\n");
    return 2;
  }
  const int gameType = argc > 4 ? std::atoi(argv[4]) : 1;
  FairMode fair;
  if (argc > 5) {
    const std::string mode = argv[5];
    // rfind with position 0 is a prefix test. Any fifth argument not starting with "fair" fails
    // the test below and exits with 2.
    fair.on = mode.rfind("fair", 0) == 0;
    // nodes starts at the default budget, so "fair:4,13" keeps it. The parse needs at least
    // samples and depth. A bare "fair" (length 4) skips sscanf and keeps every default; "fairx"
    // fails the parse and exits.
    long long nodes = fair.settings.nodeBudget;
    if (!fair.on || (mode.size() > 4 && std::sscanf(mode.c_str(), "fair:%d,%d,%lld", &fair.settings.samples,
                                                    &fair.settings.maxDepth, &nodes) < 2)) {
      std::fprintf(stderr, "fair mode: \"fair\" or \"fair:samples,depth[,nodes]\", e.g. fair:4,13,2000000\n");
      return 2;
    }
    fair.settings.nodeBudget = nodes;
  }
  if (argc > 6) {
    const int strength = std::atoi(argv[6]);
    // Strength must lie in 0 to FAIR_STRENGTHS - 1; it is cast to the enum only after this check.
    if (strength < 0 || strength >= FAIR_STRENGTHS) {
      std::fprintf(stderr, "fair strength: 0 weak, 1 standard, 2 strong\n");
      return 2;
    }
    fair.settings.strength = static_cast<FairStrength>(strength);
  }
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int p : players)
    if (p < 0 || p >= static_cast<int>(builtIn.size())) {
      std::fprintf(stderr, "no built-in player %d\n", p);
      return 2;
    }

  NullTable table;
  std::vector<double> ms;
  std::vector<double> cpuMs;  // what a decision costs when it has a core to itself
  std::vector<double> bidCpuMs;
  std::int64_t nodes = 0;
  double totalMs = 0;
  SelfPlayTurn slowest;
  long long slowestClock = 0;
  for (int k = 0; k < deals; ++k) {
    SelfPlaySetup setup;
    setup.gameType = gameType;
    for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[players[seat - 1]];
    setup.clock = clock + k;
    // Every seat gets the same fair mode and settings.
    for (FairMode& seat : setup.fair) seat = fair;
    const SelfPlayDeal deal = PlaySelfPlayDeal(setup, table);
    // Bid processor times are gathered from all deals into one list, apart from the turn
    // decisions.
    bidCpuMs.insert(bidCpuMs.end(), deal.bidCpuMs.begin(), deal.bidCpuMs.end());
    for (const SelfPlayTurn& turn : deal.turns) {
      ms.push_back(turn.decisionMs);
      cpuMs.push_back(turn.decisionCpuMs);
      nodes += turn.nodes;
      totalMs += turn.decisionMs;
      // The strict comparison keeps the earliest of equally slow turns. The clock recorded with it
      // lets that deal be replayed.
      if (turn.decisionMs > slowest.decisionMs) {
        slowest = turn;
        slowestClock = setup.clock;
      }
    }
  }
  // With no decisions there is nothing to sort or index, so the program prints nothing.
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  // Percentiles read the sorted list at size/2 and size*99/100; with 1000 decisions these are
  // indices 500 and 990. The node rate is total nodes over the summed decision wall time in
  // seconds.
  std::printf("deals %d, decisions %zu, median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms "
              "(%lld nodes, deal with clock %lld), %.0f nodes/s over all decisions\n",
              deals, ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], slowest.decisionMs,
              static_cast<long long>(slowest.nodes), slowestClock, nodes / (totalMs / 1000));
  // Processor times are sorted on their own, so their median and percentile need not come from the
  // same decisions as the wall-time ones.
  std::sort(cpuMs.begin(), cpuMs.end());
  std::printf("processor time of the deciding thread: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
              cpuMs[cpuMs.size() / 2], cpuMs[cpuMs.size() * 99 / 100], cpuMs.back());
  // Bids may produce no processor times, and an empty list must not be indexed.
  if (!bidCpuMs.empty()) {
    std::sort(bidCpuMs.begin(), bidCpuMs.end());
    std::printf("bids %zu, processor time: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
                bidCpuMs.size(), bidCpuMs[bidCpuMs.size() / 2], bidCpuMs[bidCpuMs.size() * 99 / 100],
                bidCpuMs.back());
  }
  return 0;
}
