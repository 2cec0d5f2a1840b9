// The pattern finder and the hand evaluation on hands where the answer is
// known from the rules of the analysis.
#include <gtest/gtest.h>

#include <vector>

#include "ai/pattern_finder.h"
#include "ai/search_context.h"
#include "position_builder.h"

namespace {

FinderInputs InputsOf(const SearchPosition& pos) {
  FinderInputs in;
  for (int s = 0; s < SEATS; ++s) in.cardsLeft[s] = pos.aiCardsLeft[s];
  in.turnSeat = pos.turnSeat;
  in.publicCards = PublicCardMask(pos.keyCard, pos.shownBottom);
  return in;
}

std::vector<int> Found(const SearchPosition& pos, int row, int seat) {
  std::int32_t out[MAX_PLAY_CARDS];
  if (!FindPatternCards(row, out, pos.owners, seat, InputsOf(pos))) return {};
  return std::vector<int>(out, out + PatternCardCount(row));
}

constexpr int kRow44 = 13;
constexpr int kRow99 = 18;

TEST(FindPatternCards, TheSeatToMovePlaysPublicCardsFirst) {
  // Four 4s: the key card 49 and the shown bottom 50 are public, 48 and 51 hidden.
  const SearchPosition pos =
      PositionBuilder().Give(1, "4444").Give(3, "5").Turn(1).Public(49, {50, 20, 24, 28}).Build();
  EXPECT_EQ(Found(pos, kRow44, 1), (std::vector<int>{49, 50}));
  // Another seat takes its cards in id order.
  const SearchPosition other = PositionBuilder().Give(1, "4444").Give(3, "5").Turn(3).Public(49, {50}).Build();
  EXPECT_EQ(Found(other, kRow44, 1), (std::vector<int>{48, 49}));
}

TEST(FindPatternCards, BottomCardsCountForEveryoneButTheSeatToMove) {
  PositionBuilder b;
  b.Give(3, "956").Give(0, "9").Give(1, "K").Turn(1).Bidding(1);
  const SearchPosition pos = b.Build();
  EXPECT_EQ(Found(pos, kRow99, 3), (std::vector<int>{28, 29}));
  SearchPosition seatThreeToMove = pos;
  seatThreeToMove.turnSeat = 3;
  EXPECT_TRUE(Found(seatThreeToMove, kRow99, 3).empty());
}

TEST(FindPatternCards, TheCountBeforeMarkingDecides) {
  // The seat's working count, not the owner array, says whether it holds enough.
  SearchPosition pos = PositionBuilder().Give(2, "99").Turn(1).Build();
  EXPECT_FALSE(Found(pos, kRow99, 2).empty());
  pos.aiCardsLeft[2] = 1;
  EXPECT_TRUE(Found(pos, kRow99, 2).empty());
}

float Evaluate(const PositionBuilder& b, int a, int w, int d) { return SearchContext(b.Build()).EvaluateHand(a, w, d); }

TEST(EvaluateHand, GreedyDecompositionByRow) {
  // The pair sequence rows lie above the straights: 776655 and 8.
  PositionBuilder b;
  b.Give(1, "5566778").Give(2, "9").Give(3, "T").Turn(1).Digger(0).Bidding(0);
  EXPECT_EQ(Evaluate(b, 1, 0, 0), 2.0f);
}

TEST(EvaluateHand, AceTwoThreeSetsAreLeftOutWhileBidding) {
  PositionBuilder bidding;
  bidding.Give(1, "AA233 3").Give(2, "9").Give(3, "T").Turn(1).Digger(0).Bidding(2);
  EXPECT_EQ(Evaluate(bidding, 1, 0, 0), 0.0f);
  PositionBuilder after = bidding;
  after.Bidding(3);
  EXPECT_EQ(Evaluate(after, 1, 0, 0), 3.0f);  // 333, AA, 2
}

TEST(EvaluateHand, BottomCardsLetTheBidderBeatAPiece) {
  // t = 1 holds 99 while seat 3 has bid: 99 is worth (1 + 1) x 5 = 10 more
  // than the 20 of t's own side.
  PositionBuilder beaten;
  beaten.Give(1, "99").Give(3, "T45").Give(0, "T").Turn(1).Digger(3).Bidding(1);
  EXPECT_EQ(Evaluate(beaten, 1, 0, 0), 300.0f - 30.0f);  // one beatable piece
  PositionBuilder safe;
  safe.Give(1, "99").Give(3, "T45").Give(0, "6").Turn(1).Digger(3).Bidding(1);
  EXPECT_EQ(Evaluate(safe, 1, 0, 0), 200.0f - 30.0f + 10.0f);  // none beatable, X / W = 10
}

TEST(EvaluateHand, WhoWentOutSetsTheBand) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "5").Give(3, "T").Turn(1).Digger(3).Depth(7).Player(1, Calm(0, 40));
  EXPECT_EQ(Evaluate(b, 1, 1, 0), 1070.0f);  // t itself, at depth 0 of 7
  EXPECT_EQ(Evaluate(b, 1, 1, 3), 1040.0f);
  // The ally: cooperation / 10 + 700 + 10 x pieces of t.
  EXPECT_EQ(Evaluate(b, 2, 2, 1), 4.0f + 700.0f + 10.0f);
  // The digger: S - (1000 - M); from the digger's side S starts at 0.
  EXPECT_EQ(Evaluate(b, 3, 3, 1), -999.0f);
}

TEST(EvaluateHand, TheOpponentsOfADiggerAreBothOtherSeats) {
  // t = 1 digs and holds a 9: either other seat's T beats it.
  struct Case {
    const char* seat2;
    const char* seat3;
    float value;
  };
  const Case cases[] = {
      {"T", "5", 300.0f - 20.0f},
      {"5", "T", 300.0f - 20.0f},
      {"5", "6", 200.0f - 20.0f + 5.0f},  // nobody beats it: X / W = 5
  };
  for (const Case& c : cases) {
    PositionBuilder b;
    b.Give(1, "9").Give(2, c.seat2).Give(3, c.seat3).Turn(1).Digger(1);
    EXPECT_EQ(Evaluate(b, 1, 0, 0), c.value) << c.seat2 << " " << c.seat3;
  }
}

}  // namespace
