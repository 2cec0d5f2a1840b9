// The play search on small positions whose values can be worked out by hand,
// the depth rule, the thinking pause and the abort.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ai/bench_positions.h"
#include "ai/search_context.h"
#include "ai/turn_decision.h"
#include "position_builder.h"

namespace {

constexpr int kRowSingle5 = 1;
constexpr int kRowSingle9 = 5;
constexpr int kRowSingleK = 9;
constexpr int kRowSingle3 = 12;
constexpr int kRowTriple9 = 39;

TEST(SearchPlay, OneCardLeftIsPlayedForTheWin) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Depth(7);
  SearchContext context(b.Build());
  // EvaluateHand(t, t, 0) = 1000 + 10 x 7, plus the row for a won line.
  EXPECT_EQ(context.SearchFromRoot(), 1070.0f + kRowSingle9);
  EXPECT_EQ(context.Choice(), kRowSingle9);
  EXPECT_EQ(context.ChoiceCards()[0], b.Given(1)[0]);
  EXPECT_EQ(context.Nodes(), 1);
}

TEST(SearchPlay, EqualValuesGoToTheLowerRow) {
  // Either single leaves one beatable single: 300 - 20 both ways.
  PositionBuilder b;
  b.Give(1, "56").Give(3, "KA").Give(2, "Q").Turn(1).Digger(3).Depth(0);
  SearchContext context(b.Build());
  EXPECT_EQ(context.SearchFromRoot(), 280.0f);
  EXPECT_EQ(context.Choice(), kRowSingle5);
  EXPECT_EQ(context.ChoiceCards()[0], b.Given(1)[0]);
}

TEST(SearchPlay, NothingToFollowATopRow) {
  PositionBuilder b;
  b.Give(1, "2A5").Give(2, "3").Give(3, "4K").Turn(1).Digger(3).Following(3, kRowSingle3).Depth(5);
  const TurnDecision d = DecideComputerTurn(b.Build());
  EXPECT_EQ(d.choice, -1);
  EXPECT_EQ(d.thinkMs, 0);
  EXPECT_EQ(d.nodes, 1);
}

int ExpectedPause(std::int64_t clock, float blendedSpeed) {
  SeedRandom(static_cast<std::uint32_t>(clock));
  NextRandom();
  const double f = NextRandom() / 32767.0;
  return static_cast<int>((100.0 - blendedSpeed) * 50.0 * f);
}

TEST(SearchPlay, APassThatTakesThoughtPausesUpTo5000Ms) {
  struct Case {
    const char* hand;
    Personality player;
    bool pauses;
  };
  const Case cases[] = {
      {"KK", Calm(0), false},                // fewer cards than the triple on the table
      {"8884", Calm(100), false},            // enough cards, nothing higher, blended speed 100
      {"8884", Calm(0), true},               // the same at speed 0
      {"8884", {30, 0, 0, 100}, true},       // speed blended with a random draw
  };
  for (const Case& c : cases) {
    PositionBuilder b;
    b.Give(1, c.hand).Give(2, "5").Give(3, "QQQ6").Turn(1).Digger(3).Following(3, kRowTriple9).Depth(4);
    b.Player(1, c.player);
    const SearchPosition pos = b.Build();
    const TurnDecision d = DecideComputerTurn(pos);
    EXPECT_EQ(d.choice, -1) << c.hand;
    const float x = DrawSeatPersonality(pos, 1, c.player.speed);
    EXPECT_EQ(d.thinkMs, c.pauses ? ExpectedPause(1700000000, x) : 0) << c.hand;
    EXPECT_LE(d.thinkMs, 5000);
  }
}

TEST(SearchPlay, BeatingTheAllysPlayCostsTheCooperationDraw) {
  // t = 1 answers a single K with its single 3 and keeps a beatable 4:
  // 300 - 20 = 280 before the penalty; passing is worth 50.4.
  struct Case {
    int lastPlaySeat;
    int cooperation;
    float value;
  };
  const Case cases[] = {
      {2, 100, 180.0f},  // over the ally: minus the cooperation draw
      {2, 0, 280.0f},
      {3, 0, 180.0f},  // over the digger: minus 100 whatever the cooperation
  };
  for (const Case& c : cases) {
    PositionBuilder b;
    b.Give(1, "34").Give(2, "78").Give(3, "59").Turn(1).Digger(3).Following(c.lastPlaySeat, kRowSingleK);
    b.Player(1, Calm(0, c.cooperation)).Depth(0);
    SearchContext context(b.Build());
    EXPECT_EQ(context.SearchFromRoot(), c.value) << c.lastPlaySeat << " " << c.cooperation;
    EXPECT_EQ(context.Choice(), kRowSingle3);
  }
}

TEST(SearchPlay, DepthRule) {
  struct Case {
    float speed;
    int cardsAtTable;
    int depth;
  };
  const Case cases[] = {
      {100.0f, 52, 5}, {100.0f, 10, 4}, {99.9f, 41, 6},  {80.0f, 40, 8},
      {60.0f, 31, 9},  {40.0f, 30, 11}, {20.0f, 21, 12}, {0.0f, 20, 13},
      {20.5f, 11, 12}, {0.0f, 10, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchDepthFor(c.speed, c.cardsAtTable), c.depth) << c.speed << " " << c.cardsAtTable;
}

TEST(SearchPlay, AbortEndsTheSearch) {
  SearchPosition pos = BenchPositions().back().position;
  AbortFlag abort;
  abort.Set(1);
  pos.abort = &abort;
  const TurnDecision before = DecideComputerTurn(pos);
  EXPECT_TRUE(before.aborted);
  EXPECT_EQ(before.nodes, 1);

  // Set while the deepest benchmark search runs: it gives up within a few calls.
  pos = BenchPositions()[MAX_SEARCH_DEPTH - 4].position;  // first lead, depth 13
  AbortFlag later;
  pos.abort = &later;
  std::thread closer([&later] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    later.Set(1);
  });
  const TurnDecision during = DecideComputerTurn(pos);
  closer.join();
  EXPECT_TRUE(during.aborted);
  EXPECT_LT(during.nodes, 6810288);  // the whole search's count
}

}  // namespace
