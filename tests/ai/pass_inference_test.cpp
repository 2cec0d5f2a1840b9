// What the strongest fair players read from the passes in the trick on the
// table: who passed over an opponent's play, and which deals fit that.
#include <gtest/gtest.h>

#include <vector>

#include "ai/pass_inference.h"

namespace {

// The row of a run of `length` groups of `multiplicity` cards, topped by `group`.
int RowOf(int multiplicity, int length, int group) {
  // Group g spans ids 4g to 4g + 3 and the first `multiplicity` of them are taken, so RowOf(1, 5,
  // 7) classifies 28, 32, 36, 40, 44, the run 9 down to 5.
  std::vector<int> cards;
  for (int g = group; g < group + length; ++g)
    for (int k = 0; k < multiplicity; ++k) cards.push_back(4 * g + k);
  return ClassifyCards(cards.data(), static_cast<int>(cards.size()));
}

TEST(PassInference, TheSeatsThatPassedOverAnOpponentsPlay) {
  struct Case {
    const char* name;
    int turnSeat, lastPlaySeat, digger, tablePattern, bidTurns;
    std::vector<int> seats;
  };
  // Group 11 is the 5, so the trick on the table is a single 5 in every case.
  const int single = RowOf(1, 1, 11);
  const Case cases[] = {
      {"the digger's lead back: both defenders passed", 1, 1, 1, single, 3, {2, 3}},
      {"a defender's lead back: the digger passed, the partner says nothing", 1, 1, 2, single, 3, {2}},
      {"the digger passed over the partner's play", 1, 2, 3, single, 3, {3}},
      {"a defender passed over its partner's play", 1, 2, 1, single, 3, {}},
      {"the play just before t: nobody passed yet", 1, 3, 3, single, 3, {}},
      {"the first lead of the play", 2, 2, 2, -1, 3, {}},
      {"still bidding", 1, 2, 3, single, 2, {}},
  };
  // Passers are listed only where a seat passed over an opponent's play in the current trick; the
  // first lead, with table pattern -1, and bidTurns below 3 both give none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchPosition pos;
    pos.turnSeat = c.turnSeat;
    pos.lastPlaySeat = c.lastPlaySeat;
    pos.digger = c.digger;
    pos.tablePattern = c.tablePattern;
    pos.bidTurns = c.bidTurns;
    const TrickPasses passes = TrickPassesOf(pos);
    ASSERT_EQ(passes.count, static_cast<int>(c.seats.size()));
    for (int k = 0; k < passes.count; ++k) EXPECT_EQ(passes.seats[k], c.seats[k]);
    // The table row comes back only with at least one passer; with none it is -1.
    EXPECT_EQ(passes.row, passes.count > 0 ? c.tablePattern : -1);
  }
}

// Rank groups count down from the 3 (group 0) to the 4 (group 12).
TEST(PassInference, ADealFitsLessForEachPasserHoldingAHigherRowOfTheKind) {
  struct Case {
    const char* name;
    int row;
    std::vector<int> seat2, seat3;  // the passers' cards
    double fit;
  };
  const int fiveSingle = RowOf(1, 1, 11);
  const int fivePair = RowOf(2, 1, 11);
  const int run = RowOf(1, 5, 7);  // 9 down to 5
  const Case cases[] = {
      {"neither holds a higher single", fiveSingle, {47, 48}, {46, 50}, 1},
      {"one holds a higher single", fiveSingle, {0, 48}, {46, 50}, kPassMiss},
      {"both do", fiveSingle, {40}, {4}, kPassMiss * kPassMiss},
      {"high singles are no pair", fivePair, {0, 4, 8}, {12, 16}, 1},
      {"a higher pair", fivePair, {0, 1, 48}, {12, 16}, kPassMiss},
      {"a lower pair", fivePair, {48, 49, 0}, {12}, 1},
      {"a higher run", run, {24, 28, 32, 36, 40}, {0}, kPassMiss},
      {"a run with a gap", run, {20, 24, 32, 36, 40}, {0}, 1},
  };
  // Lower ids are higher ranks: 0 is a 3, 40 a 6 and 48 a 4, so 48 and 49 make a pair below the
  // 5s, and 20, 24, 32, 36, 40 skip group 7.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchPosition deal;
    // Seat 1 is the digger and the trick has come back to it, so seats 2 and 3 both count as
    // passers, as in the first case of the test above.
    deal.turnSeat = 1;
    deal.digger = 1;
    deal.lastPlaySeat = 1;
    deal.tablePattern = c.row;
    for (int card : c.seat2) deal.owners[card] = 2;
    for (int card : c.seat3) deal.owners[card] = 3;
    deal.aiCardsLeft[2] = static_cast<int>(c.seat2.size());
    deal.aiCardsLeft[3] = static_cast<int>(c.seat3.size());
    // Each passer holding a higher play of the table's kind multiplies the fit by kPassMiss; high
    // cards of another kind leave it at 1.
    EXPECT_DOUBLE_EQ(PassFit(deal, TrickPassesOf(deal)), c.fit);
  }
}

}  // namespace
