#include <gtest/gtest.h>

#include <vector>

#include "rules/cards.h"
#include "rules/trick.h"

namespace {

// Seats 1..3 hold the given cards as packed hands; nobody has played yet.
DealState Hands(const std::vector<std::vector<int>>& hands) {
  DealState s;
  std::fill(std::begin(s.m_owner), std::end(s.m_owner), -1);
  for (int seat = 1; seat <= 3; ++seat) {
    const std::vector<int>& h = hands[seat - 1];
    for (std::size_t i = 0; i < h.size(); ++i) {
      s.m_hand[seat][i] = h[i];
      s.m_owner[h[i]] = seat;
    }
    s.m_handLen[seat] = s.m_cardsLeft[seat] = s.m_aiCardsLeft[seat] = static_cast<int>(h.size());
  }
  s.m_dealOver = 0;
  return s;
}

int RowOf(std::vector<int> cards) { return ClassifyCards(cards.data(), static_cast<int>(cards.size())); }

TEST(Trick, APlayMovesTheCardsToTheTableAndTheTurnOn) {
  DealState s = Hands({{4, 5, 20}, {0, 1, 2, 30}, {8, 9}});
  s.m_selected[0] = s.m_selected[1] = 1;  // the human's raised pair
  s.m_lastPlay[SEAT_ONE].count = CALL_FIRST_PASS - 3;  // seat 1 passed
  s.m_lastPlay[SEAT_THREE].count = 2;                 // seat 3's play lies there still
  const std::int32_t pair[] = {0, 1};
  const int row = RowOf({0, 1});
  ASSERT_NE(row, NO_PATTERN);

  const DealStep step = ApplyPlay(s, SEAT_HUMAN, row, pair, 2);

  EXPECT_EQ(step.kind, DealStep::PLAY);
  EXPECT_EQ(step.seat, SEAT_HUMAN);
  EXPECT_EQ(step.row, row);
  ASSERT_EQ(step.cardCount, 2);
  EXPECT_EQ(step.cards, s.m_lastPlay[SEAT_HUMAN].cards);
  EXPECT_EQ(s.m_lastPlay[SEAT_HUMAN].cards[0], 0);
  EXPECT_EQ(s.m_lastPlay[SEAT_HUMAN].cards[1], 1);
  for (int card : pair) EXPECT_EQ(s.m_owner[card], -SEAT_HUMAN);
  EXPECT_EQ(s.m_hand[SEAT_HUMAN][0], -1);
  EXPECT_EQ(s.m_hand[SEAT_HUMAN][1], -1);
  EXPECT_EQ(s.m_hand[SEAT_HUMAN][2], 2);
  EXPECT_EQ(s.m_selected[0] + s.m_selected[1], 0);
  EXPECT_EQ(s.m_cardsLeft[SEAT_HUMAN], 2);
  EXPECT_EQ(s.m_handLen[SEAT_HUMAN], 2);
  EXPECT_EQ(s.m_aiCardsLeft[SEAT_HUMAN], 2);
  EXPECT_EQ(s.m_tablePattern, row);
  EXPECT_EQ(s.m_lastPlaySeat, SEAT_HUMAN);
  EXPECT_EQ(s.m_turnSeat, SEAT_THREE);
  EXPECT_EQ(s.m_lastPlay[SEAT_ONE].count, 0);    // the pass before it goes
  EXPECT_EQ(s.m_lastPlay[SEAT_THREE].count, 0);  // and the next seat's call
}

TEST(Trick, TheTableMovesEachCardBetweenLeavingTheHandAndLyingOnTheTable) {
  DealState s = Hands({{4, 5, 6, 20}, {0}, {8}});
  const std::int32_t triple[] = {4, 5, 6};
  std::vector<int> countsSeen;
  const LayingCard laying = [&](int card, int k) {
    EXPECT_EQ(s.m_owner[card], -SEAT_ONE);
    EXPECT_EQ(s.m_cardsLeft[SEAT_ONE], 4 - (k + 1));
    countsSeen.push_back(s.m_lastPlay[SEAT_ONE].count);
    // A face-down row gives up its last entry: the table swaps the card there.
    const int last = 3 - k;
    for (int i = 0; i <= last; ++i)
      if (s.m_hand[SEAT_ONE][i] == card) std::swap(s.m_hand[SEAT_ONE][i], s.m_hand[SEAT_ONE][last]);
  };
  LayPlay(s, SEAT_ONE, RowOf({4, 5, 6}), triple, 3, laying);
  EXPECT_EQ(countsSeen, (std::vector<int>{0, 1, 2}));
  // The entries emptied are the ones the cards were moved to.
  EXPECT_EQ(s.m_hand[SEAT_ONE][0], 20);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(s.m_hand[SEAT_ONE][i], -1) << i;
}

TEST(Trick, PassesKeepTheirPhraseUntilBothOpponentsHavePassed) {
  struct Case {
    int before;           // the call of the seat before the passer
    bool bothPassed;
    int beforeAfter, passerAfter;
  };
  const Case cases[] = {
      {CALL_FIRST_PASS - 9, true, 0, 0},  // the trick's owner leads again
      {CALL_FIRST_PASS, true, 0, 0},
      {3, false, 3, CALL_FIRST_PASS - 2},  // a play before it stays, and so does the phrase
      {0, false, 0, CALL_FIRST_PASS - 2},
  };
  for (const Case& c : cases) {
    DealState s = Hands({{4}, {0}, {8}});
    s.m_lastPlay[SEAT_ONE].count = c.before;
    s.m_lastPlay[SEAT_THREE].count = CALL_NO_BID;
    const DealStep step = ApplyPass(s, SEAT_HUMAN, 2);
    EXPECT_EQ(step.kind, DealStep::PASS);
    EXPECT_EQ(s.m_turnSeat, SEAT_THREE);
    EXPECT_EQ(s.m_lastPlay[SEAT_HUMAN].count, CALL_FIRST_PASS - 2);
    EXPECT_EQ(BothPassed(s, SEAT_HUMAN), c.bothPassed) << c.before;
    ClearPasses(s, SEAT_HUMAN);
    EXPECT_EQ(s.m_lastPlay[SEAT_ONE].count, c.beforeAfter) << c.before;
    EXPECT_EQ(s.m_lastPlay[SEAT_HUMAN].count, c.passerAfter) << c.before;
    EXPECT_EQ(s.m_lastPlay[SEAT_THREE].count, 0);
  }
}

TEST(Trick, APassPhraseOutOfRangeIsKeptAmongThePhrases) {
  for (int phrase : {-5, 0, 9, 10, 1000}) {
    DealState s = Hands({{4}, {0}, {8}});
    ApplyPass(s, SEAT_ONE, phrase);
    EXPECT_LE(s.m_lastPlay[SEAT_ONE].count, CALL_FIRST_PASS);
    EXPECT_GE(s.m_lastPlay[SEAT_ONE].count, CALL_FIRST_PASS - (PASS_PHRASES - 1));
  }
}

}  // namespace
