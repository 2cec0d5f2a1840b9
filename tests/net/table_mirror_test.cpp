// A networked deal laid out at the window's table: the player's own hand and
// the server's key card come out of the table's own dealing, and unseen cards
// trade places without any card being lost, doubled or taken from a place the
// player can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "flow/deal_start.h"
#include "flow/null_table.h"
#include "rules/dealing.h"
#include "table/network/table_mirror.h"

namespace {

// Every card of the pack lies in exactly one place: a hand, the bottom, played.
void ExpectEveryCardOnce(const TableDeal& s) {
  std::map<int, int> seen;
  for (int seat = 1; seat <= 3; ++seat)
    for (int i = 0; i < s.m_handLen[seat]; ++i)
      if (s.m_hand[seat][i] >= 0) {
        ++seen[s.m_hand[seat][i]];
        EXPECT_EQ(s.m_owner[s.m_hand[seat][i]], seat);
      }
  for (int k = 0; k < s.m_bottomCount; ++k) ++seen[s.m_bottom[k]];
  for (int card = 0; card < CARD_COUNT; ++card)
    if (s.m_owner[card] < 0 && IsCardInPack(s.m_packSize, card)) ++seen[card];
  for (int card = 0; card < CARD_COUNT; ++card)
    EXPECT_EQ(seen[card], IsCardInPack(s.m_packSize, card) ? 1 : 0) << "card " << card;
}

std::vector<int> Hand(const TableDeal& s, int seat) {
  std::vector<int> cards(s.m_hand[seat], s.m_hand[seat] + s.m_handLen[seat]);
  std::sort(cards.begin(), cards.end());
  return cards;
}

// A server's deal: the pack split into three hands and a bottom by a fixed pattern.
struct ServerDeal {
  std::vector<int> hands[SEATS];
  std::vector<int> bottom;
};

ServerDeal SplitPack(int gameType, const std::vector<int>& bottomFirst) {
  ServerDeal d;
  std::vector<int> pack;
  for (int card = 0; card < CARD_COUNT; ++card)
    if (IsCardInPack(PackSizeOf(gameType), card) &&
        std::find(bottomFirst.begin(), bottomFirst.end(), card) == bottomFirst.end())
      pack.push_back(card);
  d.bottom = bottomFirst;
  std::size_t k = 0;
  while (d.bottom.size() < 4) d.bottom.push_back(pack[k++]);
  for (int seat = 1; k < pack.size(); seat = NextSeat(seat)) d.hands[seat].push_back(pack[k++]);
  return d;
}

TableDeal DealAtTable(int gameType, const std::vector<int>& ownHand, int keyCard, int firstTableSeat) {
  TableDeal s;
  s.m_gameType = gameType;
  s.m_gameLevel = 1;
  EXPECT_TRUE(PrepareTableDeal(s));
  EXPECT_TRUE(ArrangePackFor(s, ownHand, keyCard, firstTableSeat));
  NullTable view;
  DealShuffledPack(s, view);
  return s;
}

}  // namespace

TEST(TableMirrorTest, SeatsTurnSoThatTheOwnSeatSitsAtTheBottomAndPlayGoesRoundAlike) {
  for (int own = 1; own <= 3; ++own) {
    EXPECT_EQ(TableSeatOf(own, own), SEAT_HUMAN);
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_EQ(NetSeatOf(TableSeatOf(seat, own), own), seat);
      EXPECT_EQ(TableSeatOf(NextSeat(seat), own), NextSeat(TableSeatOf(seat, own)));
    }
  }
}

TEST(TableMirrorTest, TheTablesDealingGivesTheServersHandAndKeyCard) {
  struct Case {
    const char* what;
    int game;
    std::vector<int> bottomFirst;  // cards the server left in the bottom
    int keyCard;
    int ownNetSeat;
  };
  const Case cases[] = {
      {"the heart 4 with another seat", 1, {}, 49, 1},
      {"the heart 4 in the bottom", 1, {49}, 45, 2},
      {"all four 4s in the bottom", 1, {49, 45, 41, 37}, 33, 3},
      {"宝鸡挖坑, two 4s in the bottom", 2, {49, 45}, 41, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ServerDeal server = SplitPack(c.game, c.bottomFirst);
    int keyHolder = 0;
    for (int seat = 1; seat <= 3; ++seat)
      if (std::count(server.hands[seat].begin(), server.hands[seat].end(), c.keyCard) != 0) keyHolder = seat;
    ASSERT_NE(keyHolder, 0);
    for (int own = 1; own <= 3; ++own) {
      const int first = TableSeatOf(keyHolder, own);
      const TableDeal s = DealAtTable(c.game, server.hands[own], c.keyCard, first);
      EXPECT_EQ(Hand(s, SEAT_HUMAN), server.hands[own]);
      EXPECT_EQ(s.m_keyCard, c.keyCard);
      EXPECT_EQ(s.m_firstSeat, first);
      EXPECT_EQ(s.m_bottomCount, 4);
      ExpectEveryCardOnce(s);
    }
  }
}

TEST(TableMirrorTest, AHandThatDoesNotFitThePackIsRefused) {
  TableDeal s;
  s.m_gameType = 2;  // 宝鸡挖坑 deals no aces
  ASSERT_TRUE(PrepareTableDeal(s));
  EXPECT_FALSE(ArrangePackFor(s, {1, 2, 3}, 49, SEAT_HUMAN));  // too few
  std::vector<int> withAce = SplitPack(2, {}).hands[1];
  withAce.back() = 8;  // an ace
  EXPECT_FALSE(ArrangePackFor(s, withAce, 49, SEAT_ONE));
  // The key card said to lie with the player while he does not hold it.
  const ServerDeal baoji = SplitPack(2, {});
  const int without = std::count(baoji.hands[1].begin(), baoji.hands[1].end(), 49) == 0 ? 1 : 2;
  EXPECT_FALSE(ArrangePackFor(s, baoji.hands[without], 49, SEAT_HUMAN));
}

TEST(TableMirrorTest, UnseenCardsTradePlacesAndSeenOnesNever) {
  const ServerDeal server = SplitPack(1, {});
  TableDeal s = DealAtTable(1, server.hands[2], 49, TableSeatOf(1, 2));
  const std::vector<int> own = Hand(s, SEAT_HUMAN);
  // Seat 1 plays cards the table had dealt to seat 3 and to the bottom.
  const std::vector<int> played = {s.m_hand[SEAT_THREE][0], s.m_hand[SEAT_THREE][5], s.m_bottom[2]};
  ASSERT_TRUE(BringUnseenCards(s, SEAT_ONE, played));
  for (int card : played) EXPECT_EQ(s.m_owner[card], SEAT_ONE);
  EXPECT_EQ(Hand(s, SEAT_HUMAN), own);
  EXPECT_EQ(s.m_bottomCount, 4);
  ExpectEveryCardOnce(s);
  EXPECT_EQ(CheckDealInvariants(s), "");  // every hand still in the table's order

  // The bottom as the server shows it, whatever lay there.
  const std::vector<int> bottom = {s.m_hand[SEAT_ONE][1], s.m_hand[SEAT_THREE][2], s.m_hand[SEAT_THREE][3], s.m_bottom[0]};
  ASSERT_TRUE(BringUnseenCards(s, 0, bottom));
  std::vector<int> shown(s.m_bottom, s.m_bottom + 4);
  std::sort(shown.begin(), shown.end());
  std::vector<int> wanted = bottom;
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(shown, wanted);
  ExpectEveryCardOnce(s);

  // The player's own cards and played cards are never traded away.
  const TableDeal before = s;
  EXPECT_FALSE(BringUnseenCards(s, SEAT_ONE, {own[0]}));
  s.m_owner[s.m_hand[SEAT_THREE][0]] = -SEAT_THREE;  // played
  EXPECT_FALSE(BringUnseenCards(s, SEAT_ONE, {before.m_hand[SEAT_THREE][0]}));
  EXPECT_EQ(Hand(s, SEAT_ONE), Hand(before, SEAT_ONE));
}

TEST(TableMirrorTest, APlaysRowIsItsPatternAndHandsShowInTheTablesOrder) {
  EXPECT_EQ(RowOfPlay({48}), ClassifyCards(std::vector<int>{48}.data(), 1));
  EXPECT_GE(RowOfPlay({0, 1}), 0);
  EXPECT_EQ(RowOfPlay({0, 48}), NO_PATTERN);

  const ServerDeal server = SplitPack(1, {});
  TableDeal s = DealAtTable(1, server.hands[2], 49, TableSeatOf(1, 2));
  std::reverse(s.m_hand[SEAT_ONE], s.m_hand[SEAT_ONE] + s.m_handLen[SEAT_ONE]);
  for (int bigFirst : {1, 0}) {
    s.Human().sortBigFirst = bigFirst;
    SortHandForShow(s, SEAT_ONE);
    const std::vector<int> hand(s.m_hand[SEAT_ONE], s.m_hand[SEAT_ONE] + s.m_handLen[SEAT_ONE]);
    EXPECT_TRUE(bigFirst ? std::is_sorted(hand.begin(), hand.end()) : std::is_sorted(hand.rbegin(), hand.rend()));
  }
}
