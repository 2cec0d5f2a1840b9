// Opening the virtual-player manager over a large roster: building every
// row, showing the dialog and painting it once. Target: under 1 s with
// 10,000 virtual players, and memory that grows with the rows' text only
// (heap_MB: the heap the open dialog holds).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QResource>
#include <QTest>
#include <cstdio>
#include <string>

#include "players/dialogs/vp_dlg.h"
#include "players/gbk.h"
#include "players/roster.h"

namespace {

struct QuietTable : VPManagerHost {
  SeatRecords seats;
  SeatRecords& Seats() override { return seats; }
  bool DealRunning() const override { return false; }
  void PlaySound(const std::string&) override {}
  void SeatsChanged() override {}
  void RevealKey() override {}
};

// The built-in players, then custom ones with every avatar and some statistics.
PlayerRosters LargeRoster(int virtualPlayers) {
  PlayerRosters rosters;
  for (int i = rosters.m_virtualPlayers.Size(); i < virtualPlayers; ++i) {
    CARDPLAYER p = NewCustomVirtualPlayer();
    SetNickname(p, "自定义玩家" + std::to_string(i));
    p.avatar = i % AVATAR_COUNT;
    p.deals = i % 997;
    p.wins = p.deals / 2;
    p.losses = p.deals - p.wins;
    p.digs = p.deals / 3;
    p.totalScore = (i % 211) * 10 - 1000;
    rosters.m_virtualPlayers.Append(p);
  }
  CARDPLAYER human;
  SetNickname(human, "玩家");
  rosters.m_humanPlayers.Append(human);
  rosters.m_currentHuman = 0;
  return rosters;
}

// Heap bytes in use, small blocks and mapped ones alike.
double HeapMb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024 * 1024);
}

void BM_OpenManager(benchmark::State& state) {
  PlayerRosters rosters = LargeRoster(static_cast<int>(state.range(0)));
  QuietTable table;
  LoadSeats(rosters, table.seats);
  double growth = 0;
  for (auto _ : state) {
    const double before = HeapMb();
    CVPDlg manager(rosters, table, 1, nullptr);
    manager.show();
    if (!QTest::qWaitForWindowExposed(&manager)) state.SkipWithError("the manager was not shown");
    QApplication::processEvents();
    growth = HeapMb() - before;
  }
  state.counters["heap_MB"] = growth;
}
BENCHMARK(BM_OpenManager)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/avatar.rcc")))
    std::fprintf(stderr, "avatar.rcc not found in %s: rows without avatars\n", QUILLAN_BIN_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
