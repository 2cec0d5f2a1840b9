// The deal history's costs on the window thread. Targets: recording a deal
// at its end under 5 ms; the record list opening on a 10,000-deal history
// under 300 ms; the statistics' figures over that history under 300 ms (the
// charts' window is timed as well).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "flow/null_table.h"
#include "history/deal_recorder.h"
#include "history/history_figures.h"
#include "history/history_store.h"
#include "players/gbk.h"
#include "table/history/history_dlg.h"
#include "table/history/stats_dlg.h"

namespace {

constexpr int kLargeHistory = 10000;

// A step as the rules told it, with what the recorder reads then.
struct Told {
  DealStep step;
  std::vector<std::int32_t> cards;
  DealState state;
};

class TellingTable : public NullTable {
 public:
  std::vector<Told> told;
  void NoteDealStep(const DealState& s, const DealStep& step) override {
    Told& t = told.emplace_back();
    t.step = step;
    if (step.cards) t.cards.assign(step.cards, step.cards + step.cardCount);
    t.state = s;
  }
};

SelfPlaySetup Setup(int k) {
  SelfPlaySetup setup;
  setup.gameType = 1 + k % 2;
  setup.gameLevel = 1 + k % 3;
  setup.clock = 1700000000 + k;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[static_cast<std::size_t>((k + seat) % 15)];
  SetNickname(setup.players[2], "Bench");
  return setup;
}

std::string TempFolder() {
  char pattern[] = "/tmp/quillan-history-bench-XXXXXX";
  return std::string(mkdtemp(pattern)) + "/";
}

// Self-played deals recorded as the table records them, seat 2 the human.
const std::vector<DealRecord>& SampleDeals() {
  static const std::vector<DealRecord> deals = [] {
    std::vector<DealRecord> out;
    DealRecorder recorder([&](DealRecord& r) { out.push_back(r); });
    for (int k = 0; k < 24; ++k) {
      TellingTable table;
      PlaySelfPlayDeal(Setup(k), table);
      for (const Told& t : table.told) {
        DealStep step = t.step;
        step.cards = t.cards.data();
        recorder.Note(t.state, step);
      }
    }
    return out;
  }();
  return deals;
}

std::string g_largeHistory;  // removed at the end

// The folder of a 10,000-deal history, made once.
const std::string& LargeHistory() {
  static const std::string dir = [] {
    const std::string d = TempFolder();
    g_largeHistory = d;
    HistoryWriter writer(HistoryFilePath(d));
    const std::vector<DealRecord>& samples = SampleDeals();
    for (int k = 0; k < kLargeHistory; ++k) {
      DealRecord r = samples[static_cast<std::size_t>(k) % samples.size()];
      writer.Append(r);
    }
    return d;
  }();
  return dir;
}

CARDPLAYER BenchHuman() {
  CARDPLAYER human;
  SetNickname(human, "Bench");
  return human;
}

// The window thread's part of a deal's end: the recorder completes the
// record and the writer commits it. Counters: the slowest deal in ms, and
// how many took 5 ms or more (SQLite folds its log back into the file every
// few hundred deals, in that deal's commit).
void BM_RecordDealEnd(benchmark::State& state) {
  TellingTable table;
  PlaySelfPlayDeal(Setup(3), table);
  const std::string dir = TempFolder();
  HistoryWriter writer(HistoryFilePath(dir));
  writer.Open();
  DealRecorder recorder([&](DealRecord& r) { writer.Append(r); });
  double slowest = 0;
  int slow = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i + 1 < table.told.size(); ++i) {
      DealStep step = table.told[i].step;
      step.cards = table.told[i].cards.data();
      recorder.Note(table.told[i].state, step);
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    recorder.Note(table.told.back().state, table.told.back().step);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
    if (took.count() >= 5) ++slow;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["over_5ms"] = slow;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecordDealEnd)->Unit(benchmark::kMillisecond)->Iterations(2000);

// 游戏 → 牌局记录 on 10,000 deals: reading, the list, the first paint.
void BM_OpenRecordDialog(benchmark::State& state) {
  const std::string file = HistoryFilePath(LargeHistory());
  const CARDPLAYER human = BenchHuman();
  for (auto _ : state) {
    CHistoryDlg dialog(file, human);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.VisibleRows());
  }
}
BENCHMARK(BM_OpenRecordDialog)->Unit(benchmark::kMillisecond);

// The statistics' figures from 10,000 deals: reading and computing.
void BM_StatisticsFigures(benchmark::State& state) {
  const std::string file = HistoryFilePath(LargeHistory());
  for (auto _ : state) {
    HistoryReader reader(file);
    reader.Open();
    std::vector<DealSummary> deals;
    reader.ReadSummaries("Bench", deals);
    const HistoryFigures figures = ComputeHistoryFigures(deals);
    benchmark::DoNotOptimize(figures.deals);
  }
}
BENCHMARK(BM_StatisticsFigures)->Unit(benchmark::kMillisecond);

// 游戏 → 统计 on 10,000 deals: the figures and the four charts, first paint.
void BM_OpenStatisticsDialog(benchmark::State& state) {
  const std::string file = HistoryFilePath(LargeHistory());
  const CARDPLAYER human = BenchHuman();
  for (auto _ : state) {
    CStatsDlg dialog(file, human);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.Figures().deals);
  }
}
BENCHMARK(BM_OpenStatisticsDialog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  if (!g_largeHistory.empty()) std::filesystem::remove_all(g_largeHistory, ec);
  return 0;
}
