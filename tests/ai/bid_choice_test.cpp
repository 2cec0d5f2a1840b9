// The bid choice at the edges of its threshold table.
#include <gtest/gtest.h>

#include <string>

#include "ai/bid_choice.h"
#include "position_builder.h"

namespace {

// Faces that never join into a sequence: each is one piece.
const std::string kLoneFaces = "457 8TJK";

std::string TopCards(int threes, int twos, int aces) {
  return std::string(threes, '3') + std::string(twos, '2') + std::string(aces, 'A');
}

// Seat 3 bids with `pieces` lone cards (P = 10 x pieces while nobody has
// bid) and the given 3s, 2s and aces (T = 60, 10 and 5 each).
int BidOf(int pieces, int threes, int twos, int aces, int conservativeness = 0, int firstSeat = 1,
          int gameType = 1) {
  std::string lone;
  for (char f : kLoneFaces)
    if (f != ' ' && static_cast<int>(lone.size()) < pieces) lone += f;
  PositionBuilder b;
  b.Give(3, lone + TopCards(threes, twos, aces)).Give(1, "6").Give(2, "9").Turn(3).Digger(0).Bidding(1);
  b.Player(3, Calm(0, 0, conservativeness)).FirstSeat(firstSeat).GameType(gameType);
  return ChooseBid(b.Build());
}

TEST(ChooseBid, ThresholdsCountTheExactValueAsReached) {
  struct Case {
    int pieces, threes, twos, aces, bid;
  };
  const Case cases[] = {
      {7, 3, 1, 0, 2},  // P 70, T 190
      {7, 3, 0, 0, 1},  // P 70, T 180
      {7, 2, 4, 3, 0},  // P 70, T 175
      {6, 2, 2, 0, 1},  // P 60, T 140
      {6, 2, 1, 1, 0},  // P 60, T 135
      {6, 2, 4, 0, 3},  // P 60, T 160
      {5, 2, 3, 0, 2},  // P 50, T 150
      {4, 2, 3, 0, 1},  // P 40, T 150
      {4, 2, 4, 2, 3},  // P 40, T 170
      {3, 2, 4, 0, 1},  // P 30, T 160
      {2, 2, 4, 2, 1},  // P 20, T 170
      {1, 3, 2, 0, 1},  // P 10, T 200
      {1, 3, 4, 0, 3},  // P 10, T 220
  };
  for (const Case& c : cases)
    EXPECT_EQ(BidOf(c.pieces, c.threes, c.twos, c.aces), c.bid)
        << c.pieces << " pieces, " << c.threes << " " << c.twos << " " << c.aces;
}

TEST(ChooseBid, TheFirstBidderIsLoweredTwice) {
  // Conservativeness 100: P 50 - 10 = 40 with T 175 - 10 = 165 gives 2; when
  // seat 3 bids first, P 50 - 20 = 30 gives 1.
  const int seatOneFirst = 1;
  const int seatThreeFirst = 3;
  EXPECT_EQ(BidOf(5, 2, 4, 3, 100, seatOneFirst), 2);
  EXPECT_EQ(BidOf(5, 2, 4, 3, 100, seatThreeFirst), 1);
}

TEST(ChooseBid, TheShortPackAddsFortyFiveButNotToAHandWithoutThrees) {
  const int shortPack = 2;
  EXPECT_EQ(BidOf(7, 0, 4, 4, 0, 1, shortPack), 0);  // T = 40 + 20 - 100 + 45
  EXPECT_EQ(BidOf(3, 2, 3, 0, 0, 1, shortPack), 3);  // T = 150 + 45 with P 30
}

}  // namespace
