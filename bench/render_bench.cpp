// The table's composition (what every RenderTable costs, once per frame of
// card motion) for a dealt table at the design size and at the largest
// window, and at the design size on a screen of twice the pixel density;
// and the same with the 记牌器 on the felt.
// Target: under 4 ms at 1680 x 1050.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QResource>

#include "flow/deal_start.h"
#include "flow/placement.h"
#include "players/gbk.h"
#include "rules/dealing.h"
#include "table/table_pictures.h"
#include "table/table_renderer.h"

#if QUILLAN_HAVE_OWN_RESOURCES
#include "own_resources.h"
#endif

namespace {

// A deal in full swing: three hands, the bottom cards shown, a play on the
// table, a pass bubble, the digger's marker and every panel text.
TableDeal DealtTable(int width, int height) {
  TableDeal s;
  s.m_layout = ComputeTableLayout(width, height);
  for (int seat = 1; seat <= 3; ++seat) SetNickname(s.m_player[seat], seat == 2 ? "Player" : "虚拟玩家");
  s.m_gameType = 1;
  s.m_gameLevel = 2;
  s.m_baseScore = 10;
  s.m_packSize = 52;
  s.m_clock = CalendarClock::Fixed(1700000000);
  for (int k = 0; k < CARD_COUNT; ++k) s.m_pack.ids[k] = k;
  ShufflePack(s, CARD_COUNT);
  for (int seat = 1; seat <= 3; ++seat) {
    for (int i = 0; i < 16; ++i) {
      const int card = s.m_pack.ids[(seat - 1) * 16 + i];
      s.m_hand[seat][i] = card;
      s.m_owner[card] = seat;
      s.m_cardPos[card].faceUp = seat == 2;
    }
    s.m_handLen[seat] = s.m_cardsLeft[seat] = 16;
  }
  for (int k = 0; k < 4; ++k) s.m_shownBottom[k] = s.m_pack.ids[48 + k];
  s.m_bidTurns = 3;
  s.m_bid = 2;
  s.m_digger = 2;
  // Seat 3 played its last three cards; seat 1 passed.
  s.m_handLen[3] = s.m_cardsLeft[3] = 13;
  for (int i = 0; i < 3; ++i) {
    const int card = s.m_hand[3][13 + i];
    s.m_lastPlay[3].cards[i] = card;
    s.m_cardPos[card].faceUp = 1;
  }
  s.m_lastPlay[3].count = 3;
  s.m_lastPlay[1].count = -6;
  s.m_status = WaitingFor(1);
  for (int seat = 1; seat <= 3; ++seat) {
    for (int i = 0; i < s.m_handLen[seat]; ++i) {
      const Point p = ComputeCardTarget(s, s.m_hand[seat][i], seat, i, s.m_handLen[seat]);
      s.m_cardPos[s.m_hand[seat][i]].x = p.x;
      s.m_cardPos[s.m_hand[seat][i]].y = p.y;
    }
  }
  for (int i = 0; i < 3; ++i) {
    const Point p = ComputeCardTarget(s, s.m_lastPlay[3].cards[i], -3, i, 3);
    s.m_cardPos[s.m_lastPlay[3].cards[i]].x = p.x;
    s.m_cardPos[s.m_lastPlay[3].cards[i]].y = p.y;
  }
  return s;
}

// With the 记牌器 on the felt when `tracker`.
void ComposeRepeatedly(benchmark::State& state, bool tracker) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const qreal dpr = static_cast<qreal>(state.range(2));
  const TableDeal s = DealtTable(width, height);
  TablePictures pictures;
  pictures.LoadSources();
  pictures.Rebuild(s.m_layout, s.Human().bgColor, s.Human().cardBack, dpr);
  const TableFonts fonts = MakeTableFonts(s.m_layout, dpr);
  const TrackerView view{UnseenCounts(s), TrackerApplies(s)};
  const TrackerView* shown = tracker ? &view : nullptr;
  QImage buffer;
  const TableScene scene{.deal = s, .tracker = shown};
  ComposeTable(buffer, scene, pictures, fonts);  // warm the glyph cache
  for (auto _ : state) {
    ComposeTable(buffer, scene, pictures, fonts);
    benchmark::DoNotOptimize(buffer.constBits());
  }
}

void BM_ComposeTable(benchmark::State& state) { ComposeRepeatedly(state, false); }
BENCHMARK(BM_ComposeTable)
    ->Args({808, 518, 1})
    ->Args({1680, 1050, 1})
    ->Args({808, 518, 2})
    ->Unit(benchmark::kMillisecond);

void BM_ComposeTableWithTracker(benchmark::State& state) { ComposeRepeatedly(state, true); }
BENCHMARK(BM_ComposeTableWithTracker)->Args({1680, 1050, 1})->Args({808, 518, 2})->Unit(benchmark::kMillisecond);

// What a resize costs beside the composition: every card (each is drawn when
// first dealt at a size, here all at once) and the markers scaled anew, and
// the fonts and call bubbles made for the new size. The felt is drawn again
// only for another size, so the loop takes turns between two sizes.
void BM_RebuildForSize(benchmark::State& state) {
  const TableLayout layout = ComputeTableLayout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const qreal dpr = static_cast<qreal>(state.range(2));
  const TableLayout wider = ComputeTableLayout(layout.width + 1, layout.height);
  TablePictures pictures;
  pictures.LoadSources();
  // Decode the finer sources once, as the first resize does.
  pictures.Rebuild(layout, 1, 2, dpr);
  for (int picture = 0; picture < CARD_PICTURES; ++picture) pictures.Card(picture);
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    const TableLayout& size = turn ? wider : layout;
    pictures.Rebuild(size, 1, 2, dpr);
    benchmark::DoNotOptimize(pictures.Background().constBits());
    for (int picture = 0; picture < CARD_PICTURES; ++picture)
      benchmark::DoNotOptimize(pictures.Card(picture).constBits());
    const TableFonts fonts = MakeTableFonts(size, dpr);
    benchmark::DoNotOptimize(fonts.calls[1].constBits());
  }
}
BENCHMARK(BM_RebuildForSize)
    ->Args({808, 518, 1})
    ->Args({1680, 1050, 1})
    ->Args({808, 518, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#if QUILLAN_HAVE_OWN_RESOURCES
  InitOwnResources();
#endif
  if (!QResource::registerResource(QStringLiteral(QUILLAN_BIN_DIR "/CardImg.rcc")))
    fprintf(stderr, "CardImg.rcc not found in %s: plain cards are drawn\n", QUILLAN_BIN_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
