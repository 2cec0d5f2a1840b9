// The exact solver against a plain exhaustive minimax on small endgames of
// both packs, on hand-made positions with known answers, and its node limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ai/solver.h"
#include "naive_solver.h"
#include "position_builder.h"
#include "rules/variants.h"

namespace {

// A few cards per seat; half of the deals drawn from the low ranks only, so
// that pairs and sequences come up often.
NaivePosition RandomEndgame(std::uint32_t seed, int maxCards = 5) {
  std::mt19937 rng(seed);
  const bool shortPack = seed % 2 == 0;
  const bool lowRanks = seed % 4 < 2;
  std::vector<int> pack;
  for (int id = 0; id < CARD_COUNT; ++id)
    if ((!shortPack || IsCardInPack(46, id)) && (!lowRanks || RankGroup(id) >= 6)) pack.push_back(id);
  std::shuffle(pack.begin(), pack.end(), rng);
  NaivePosition p;
  std::fill(std::begin(p.owners), std::end(p.owners), -1);
  std::size_t next = 0;
  for (int seat = 1; seat < SEATS; ++seat) {
    const int n = 1 + static_cast<int>(rng() % maxCards);
    for (int i = 0; i < n; ++i) p.owners[pack[next++]] = seat;
  }
  p.digger = 1 + static_cast<int>(rng() % 3);
  p.turnSeat = 1 + static_cast<int>(rng() % 3);
  if (rng() % 3 == 0) {
    p.lastPlaySeat = p.turnSeat;
  } else {
    p.lastPlaySeat = 1 + (p.turnSeat + static_cast<int>(rng() % 2)) % 3;
    p.tablePattern = static_cast<int>(rng() % 86);  // kinds of up to six cards
  }
  return p;
}

SolverState StateOf(const NaivePosition& p) {
  return SolverStateOf(p.owners, p.digger, p.turnSeat, p.lastPlaySeat, p.tablePattern);
}

std::string Text(const std::vector<SolvedMove>& moves) {
  std::string s;
  for (const SolvedMove& m : moves) s += std::to_string(m.row) + (m.wins ? "+ " : "- ");
  return s;
}

std::string Text(const std::vector<NaiveMove>& moves) {
  std::string s;
  for (const NaiveMove& m : moves) s += std::to_string(m.row) + (m.wins ? "+ " : "- ");
  return s;
}

TEST(Solver, MatchesThePlainMinimaxOnSmallEndgames) {
  Solver solver(12);  // a small table: entries get replaced often
  int sideWins = 0;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    const NaivePosition p = RandomEndgame(seed);
    // Every other one tries the moves with growing budgets at every position.
    solver.SetBudgetedSearchFrom(seed % 2 ? 0 : Solver::kDefaultBudgetedFrom);
    const SolveResult r = solver.Solve(StateOf(p));
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(Text(r.moves), Text(NaiveMoves(p)));
    ASSERT_EQ(r.sideWins, NaiveSideWins(p));
    const SolveResult value = solver.SolveValue(StateOf(p));
    ASSERT_TRUE(value.solved);
    ASSERT_EQ(value.sideWins, r.sideWins);
    sideWins += r.sideWins;
  }
  // Both answers are common, so neither can pass by accident.
  EXPECT_GT(sideWins, 600);
  EXPECT_LT(sideWins, 2400);
}

// Longer endgames, where leads that an opponent may answer but a higher row
// takes back come up.
TEST(Solver, MatchesThePlainMinimaxOnLongerEndgames) {
  Solver solver(12);
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    const NaivePosition p = RandomEndgame(seed, 8);
    solver.SetBudgetedSearchFrom(seed % 2 ? 0 : Solver::kDefaultBudgetedFrom);
    const SolveResult r = solver.Solve(StateOf(p));
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(Text(r.moves), Text(NaiveMoves(p)));
  }
}

struct KnownCase {
  const char* name;
  const char* hands[SEATS];  // seats 1..3 as faces
  int digger;
  int turnSeat;
  int lastPlaySeat;
  int tableRow;
  bool sideWins;
  const char* moves;  // row and + or - per move, as Text prints them
};

const KnownCase kKnownCases[] = {
    // The whole hand is one sequence; a single leaves "3" to go out.
    {"goes out with the whole hand", {"", "789", "3", "2"}, 1, 1, 1, -1, true, "29+ 5- 4- 3- "},
    // Nothing beats the 3 on the table; the one who laid it goes out.
    {"a forced pass", {"", "4", "K", "5"}, 2, 2, 1, 12, false, "-1- "},
    // Passing gives the lead back to the partner, who goes out; an 8 or a 7
    // lets the digger in with a 9.
    {"the partner lets the other opponent go out", {"", "4", "99", "78"}, 2, 3, 1, 1, true, "4- 3- -1+ "},
    // The unbeatable 3 keeps the lead for the last card; the 4 first lets the 2 out.
    {"leading the unbeatable card first", {"", "34", "2", "K"}, 1, 1, 1, -1, true, "12+ 0- "},
    // Only the ace stops the digger's last card; passing lets it out.
    {"the partner must take the trick", {"", "4", "A5", "6"}, 1, 2, 1, 9, true, "10+ -1- "},
    // A pair cannot be answered with two singles or a higher single.
    {"a pair only meets a higher pair", {"", "55", "K4", "Q"}, 1, 2, 1, 13, false, "-1- "},
};

TEST(Solver, KnownPositions) {
  Solver solver;
  for (const KnownCase& c : kKnownCases) {
    SCOPED_TRACE(c.name);
    PositionBuilder b;
    for (int seat = 1; seat < SEATS; ++seat) b.Give(seat, c.hands[seat]);
    b.Turn(c.turnSeat).Digger(c.digger);
    if (c.lastPlaySeat != c.turnSeat) b.Following(c.lastPlaySeat, c.tableRow);
    const SearchPosition pos = b.Build();
    const SolveResult r =
        solver.Solve(SolverStateOf(pos.owners, pos.digger, pos.turnSeat, pos.lastPlaySeat, pos.tablePattern));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.sideWins, c.sideWins);
    EXPECT_EQ(Text(r.moves), c.moves);
  }
}

// Larger hands: enough nodes that the limit bites.
NaivePosition LargerEndgame() {
  PositionBuilder b;
  b.Give(1, "34566789TJQ").Give(2, "2456789TJK").Give(3, "A45789TJQK").Turn(2).Digger(2);
  const SearchPosition pos = b.Build();
  NaivePosition p;
  std::copy(std::begin(pos.owners), std::end(pos.owners), p.owners);
  p.digger = 2;
  p.turnSeat = p.lastPlaySeat = 2;
  return p;
}

TEST(Solver, NodeLimitReportsUnsolved) {
  Solver solver;
  const SolverState s = StateOf(LargerEndgame());
  const SolveResult full = solver.Solve(s);
  ASSERT_TRUE(full.solved);
  ASSERT_GT(full.nodes, 20);

  for (const std::int64_t limit : {std::int64_t{1}, std::int64_t{10}, full.nodes - 1}) {
    solver.SetNodeLimit(limit);
    const SolveResult cut = solver.Solve(s);
    EXPECT_FALSE(cut.solved) << limit;
    EXPECT_TRUE(cut.moves.empty()) << limit;
    EXPECT_EQ(cut.nodes, limit);
    // The value alone may need fewer nodes, never more than the limit.
    const SolveResult value = solver.SolveValue(s);
    EXPECT_LE(value.nodes, limit);
    if (value.solved) {
      EXPECT_EQ(value.sideWins, full.sideWins) << limit;
    }
  }
  solver.SetNodeLimit(full.nodes);
  const SolveResult exact = solver.Solve(s);
  EXPECT_TRUE(exact.solved);
  EXPECT_EQ(Text(exact.moves), Text(full.moves));
  EXPECT_EQ(exact.nodes, full.nodes);
}

// Suits play no part: swapping them changes neither the answers nor the work.
TEST(Solver, SwappedSuitsGiveTheSameAnswer) {
  Solver solver;
  std::mt19937 rng(7);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    NaivePosition p = seed == 1 ? LargerEndgame() : RandomEndgame(seed);
    int suits[4] = {0, 1, 2, 3};
    std::shuffle(std::begin(suits), std::end(suits), rng);
    NaivePosition swapped = p;
    for (int id = 0; id < CARD_COUNT; ++id) swapped.owners[4 * RankGroup(id) + suits[SuitSlot(id)]] = p.owners[id];
    const SolveResult a = solver.Solve(StateOf(p));
    const SolveResult b = solver.Solve(StateOf(swapped));
    ASSERT_TRUE(a.solved && b.solved);
    EXPECT_EQ(a.sideWins, b.sideWins) << seed;
    EXPECT_EQ(Text(a.moves), Text(b.moves)) << seed;
    EXPECT_EQ(a.nodes, b.nodes) << seed;
  }
}

}  // namespace
