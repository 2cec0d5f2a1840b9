// The deal review over whole self-played deals, seat 2 taken for the human:
// the time per deal (median, 99th percentile, slowest), the decisions, how
// many were exact, and the marks. The processor time of the whole process is
// given beside the wall time: on a busy machine it is what the review costs.
//   review_bench [deals] [first clock] [samples] [threads] [solve nodes] [solve from] [playout depth] [open nodes]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "ai/review.h"
#include "ai/self_play_review.h"
#include "flow/null_table.h"

namespace {

// Builds one review input from a self-played deal. The clock seeds the deal and also picks the
// game type: an even clock gives type 1 and an odd one type 2 (1700000001 gives type 2). Seats 1
// onward get the built-in players in order, and the deal is played against a NullTable.
ReviewInput SelfPlayed(long long clock) {
  SelfPlaySetup setup;
  setup.gameType = 1 + static_cast<int>(clock % 2);
  setup.clock = clock;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[static_cast<std::size_t>(seat - 1)];
  NullTable table;
  return ReviewInputOf(setup, PlaySelfPlayDeal(setup, table));
}

// Sums the processor time of every thread in the process, so a review run on several threads can
// report more processor time than wall time.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Nearest-rank percentile on a sorted copy, with no interpolation. With 20 values, p=50 reads
// index 10 (the upper median) and p=99 reads index 19 (the largest). The vector must not be empty.
double Percentile(std::vector<double> v, int p) {
  std::sort(v.begin(), v.end());
  return v[v.size() * static_cast<std::size_t>(p) / 100];
}

// An absent argument gives the fallback. A present but non-numeric one gives atoll's 0, not the
// fallback.
long long Arg(int argc, char** argv, int i, long long fallback) { return argc > i ? std::atoll(argv[i]) : fallback; }

}  // namespace

int main(int argc, char** argv) {
  const int deals = static_cast<int>(Arg(argc, argv, 1, 20));
  const long long firstClock = Arg(argc, argv, 2, 1700000000);
  ReviewSettings settings;
  settings.samples = static_cast<int>(Arg(argc, argv, 3, settings.samples));
  // The thread count defaults to 2 here, not to the settings' own default.
  settings.threads = static_cast<int>(Arg(argc, argv, 4, 2));
  settings.judge.solveNodes = Arg(argc, argv, 5, settings.judge.solveNodes);
  settings.judge.solveFrom = static_cast<int>(Arg(argc, argv, 6, settings.judge.solveFrom));
  settings.judge.playoutDepth = static_cast<int>(Arg(argc, argv, 7, settings.judge.playoutDepth));
  settings.openNodes = Arg(argc, argv, 8, settings.openNodes);
  std::printf("samples %d, threads %d, solve nodes %lld, solve from %d cards, playout depth %d, open nodes %lld\n",
              settings.samples, settings.threads, static_cast<long long>(settings.judge.solveNodes),
              settings.judge.solveFrom, settings.judge.playoutDepth, static_cast<long long>(settings.openNodes));

  std::vector<double> ms;
  std::vector<double> cpuMs;
  int decisions = 0;
  int exact = 0;
  int marks[kReviewMarks] = {};
  // Deal k uses clock firstClock + k, so a run with the same first clock reviews the same deals.
  // Only ReviewDeal is timed; the self-play that builds the input is not.
  for (int k = 0; k < deals; ++k) {
    const ReviewInput in = SelfPlayed(firstClock + k);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    const DealReview r = ReviewDeal(in, settings);
    cpuMs.push_back(ProcessCpuMs() - cpuStart);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    decisions += static_cast<int>(r.decisions.size());
    for (const ReviewDecision& d : r.decisions) exact += d.exact ? 1 : 0;
    // Marks are summed by index; the summary prints indices 0 to 3 as good, inaccuracy, mistake
    // and blunder.
    for (int m = 0; m < kReviewMarks; ++m) marks[m] += r.marks[m];
    std::printf(
        "deal %d (clock %lld, %d cards): %.0f ms (processor %.0f ms), %zu decisions, lost %.3f, "
        "openWinnable %d\n",
        k, firstClock + k, in.gameType == 1 ? 52 : 46, ms.back(), cpuMs.back(), r.decisions.size(), r.lost,
        r.openWinnable);
    // Flushing after each deal shows progress at once even when output goes to a pipe or file.
    std::fflush(stdout);
  }
  // With zero or negative deals nothing was measured, and Percentile would index an empty vector.
  if (ms.empty()) return 0;
  std::printf(
      "%zu deals: wall median %.0f ms, 99th percentile %.0f ms, slowest %.0f ms; processor median %.0f ms, "
      "99th percentile %.0f ms, slowest %.0f ms; %d decisions, %d exact; "
      "marks good %d, inaccuracy %d, mistake %d, blunder %d\n",
      ms.size(), Percentile(ms, 50), Percentile(ms, 99), *std::max_element(ms.begin(), ms.end()), Percentile(cpuMs, 50),
      Percentile(cpuMs, 99), *std::max_element(cpuMs.begin(), cpuMs.end()), decisions, exact, marks[0], marks[1],
      marks[2], marks[3]);
  return 0;
}
