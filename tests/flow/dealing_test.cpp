/*
 * Checks the start of a deal: the shuffle for a given clock, the dealing order and placements, the
 * sorted hands, the short pack, the choice of the first bidder, what StartDeal resets or asks, the
 * random change of virtual opponents, and a new game laid out for a click. DealAt deals with a
 * fixed clock, so a clock always gives the same pack, and the recording view lists every card
 * placement in order. Several tests run many clocks to reach a case that depends on the shuffle,
 * and ExpectInvariants closes most of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flow/deal_start.h"
#include "rules/dealing.h"
#include "table_fixture.h"

namespace {

// The pack after the shuffle for clock 12345, worked out with an independent
// model of the generator and both shuffle passes.
const int kPack12345[52] = {30, 35, 29, 23, 16, 31, 27, 42, 46, 40, 28, 2,  43, 19, 45, 1,  22, 12,
                            7,  5,  14, 38, 17, 18, 51, 49, 0,  24, 41, 37, 8,  10, 32, 47, 26, 3,
                            33, 34, 20, 39, 21, 13, 6,  15, 50, 25, 44, 9,  11, 4,  36, 48};

using DealingTest = TableTest;

// Every later check reads the pack for clock 12345 against the table above.
TEST_F(DealingTest, ShuffleForAClockAndTheDealingOrder) {
  DealAt(12345);
  ASSERT_TRUE(std::equal(kPack12345, kPack12345 + 52, s.m_pack.ids));

  // Pass i gives seats 1, 2, 3 the three top cards; the bottom cards are the
  // pack's first four entries, taken from entry 3 down.
  std::vector<Placement> expected;
  // The whole pack is laid first at seat 0, entry i of 52.
  for (int i = 0; i < 52; ++i) expected.push_back({kPack12345[i], 0, i, 52, 0});
  for (int i = 0; i < 16; ++i)
    for (int seat = 1; seat <= 3; ++seat) expected.push_back({kPack12345[52 - 3 * i - seat], seat, i, 16, 0});
  // The bottom cards go to row 4, entry k taken from pack entry 3 - k.
  for (int k = 0; k < 4; ++k) expected.push_back({kPack12345[3 - k], 4, k, 4, 0});
  const std::vector<Placement> placed = Placements(view);
  ASSERT_GE(placed.size(), expected.size());
  EXPECT_EQ(std::vector<Placement>(placed.begin(), placed.begin() + expected.size()), expected);

  EXPECT_EQ(s.m_pack.count, 0);
  EXPECT_EQ(s.m_bottomCount, 4);
  // The bottom is kept sorted as well, ascending with the fixture's sort option.
  EXPECT_EQ(std::vector<int>(s.m_bottom, s.m_bottom + 4), (std::vector<int>{23, 29, 30, 35}));
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(s.m_handLen[seat], 16);
    EXPECT_EQ(s.m_aiCardsLeft[seat], 16);
    EXPECT_TRUE(std::is_sorted(s.m_hand[seat], s.m_hand[seat] + 16));
  }
  EXPECT_EQ(s.m_owner[48], 1);  // entry 51, the top card
  EXPECT_EQ(s.m_owner[36], 2);
  EXPECT_EQ(s.m_owner[4], 3);
  // The key card is chosen as in FirstBidderHoldsTheLowestHeartOutsideTheBottom, and its owner
  // bids first, holds the turn and counts as the last to have played.
  EXPECT_EQ(s.m_keyCard, 49);
  EXPECT_EQ(s.m_firstSeat, s.m_owner[49]);
  EXPECT_EQ(s.m_turnSeat, s.m_firstSeat);
  EXPECT_EQ(s.m_lastPlaySeat, s.m_firstSeat);
  EXPECT_EQ(s.m_busy, 0);
  EXPECT_EQ(ShownStatus(s), "拿红桃4一方首先叫分\n叫分最高者定为挖坑者\n并获得4张底牌");
  ExpectInvariants();
}

TEST_F(DealingTest, SameSecondSameDealAndTheOrderFollowsTheSortOption) {
  DealAt(777);
  // The same clock must give the same pack, and the next second a different one.
  const std::vector<int> first(s.m_pack.ids, s.m_pack.ids + 52);
  const std::vector<int> hand1 = Hand(1);
  DealAt(777);
  EXPECT_EQ(std::vector<int>(s.m_pack.ids, s.m_pack.ids + 52), first);
  DealAt(778);
  EXPECT_NE(std::vector<int>(s.m_pack.ids, s.m_pack.ids + 52), first);

  // With sortBigFirst at 0, the same deal gives the human's hand in reverse order and the bottom
  // in descending order.
  s.Human().sortBigFirst = 0;
  DealAt(777);
  std::vector<int> reversed = Hand(1);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, hand1);
  EXPECT_TRUE(std::is_sorted(s.m_bottom, s.m_bottom + 4, std::greater<>()));
  ExpectInvariants();
}

TEST_F(DealingTest, AnimationSoundsAndAKeyThatCutsItShort) {
  s.Human().animFrames = 3;
  // Every message pump reports a skip, so the animation is cut short after the first pass of three
  // cards.
  view.pumpResult = PUMP_SKIP;
  DealAt(12345);
  // One sound per card dealt, also after the skip.
  EXPECT_EQ(view.Matching("sound outcard.wav").size(), 52u);
  const std::vector<Placement> placed = Placements(view);
  // The first pass moves in 3 frames; after the key every card jumps.
  EXPECT_EQ(placed[52].frames, 3);
  EXPECT_EQ(placed[54].frames, 3);
  EXPECT_EQ(placed[55].frames, 1);
  EXPECT_EQ(placed[52 + 48].frames, 1);  // the first bottom card
  // The order and the result are those of an uninterrupted deal.
  const std::vector<int> hand2 = Hand(2);
  view.pumpResult = PUMP_IDLE;
  DealAt(12345);
  EXPECT_EQ(Hand(2), hand2);
}

TEST_F(DealingTest, ShortPackLeavesOutSixIds) {
  s.m_gameType = 2;
  // Game type 2 deals 3 x 14 + 4 = 46 cards, and these six ids must never be dealt or owned.
  const std::set<int> leftOut = {0, 4, 8, 9, 10, 11};
  for (int clock = 1; clock <= 30; ++clock) {
    DealAt(clock);
    std::set<int> seen(s.m_bottom, s.m_bottom + 4);
    for (int seat = 1; seat <= 3; ++seat) {
      ASSERT_EQ(s.m_handLen[seat], 14);
      seen.insert(s.m_hand[seat], s.m_hand[seat] + 14);
    }
    EXPECT_EQ(seen.size(), 46u);
    for (int c : leftOut) {
      EXPECT_EQ(seen.count(c), 0u);
      EXPECT_EQ(s.m_owner[c], -1);
    }
    EXPECT_EQ(s.m_pack.count, 0);
    ExpectInvariants();
  }
}

TEST_F(DealingTest, FirstBidderHoldsTheLowestHeartOutsideTheBottom) {
  struct Case {
    std::vector<int> bottom;
    int key;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, 49}, {{45, 1, 2, 3}, 49}, {{49, 1, 2, 3}, 45},
      {{49, 45, 2, 3}, 41}, {{49, 45, 41, 3}, 37}, {{49, 45, 41, 37}, 33},
  };
  for (const Case& c : cases) {
    // Every card goes to seat 1 first, so only membership in the bottom decides the key.
    std::fill(std::begin(s.m_owner), std::end(s.m_owner), 1);
    for (int card : c.bottom) s.m_owner[card] = 0;
    // The key is the first of 49, 45, 41, 37, 33 not in the bottom; the last case skips four and
    // picks 33.
    EXPECT_EQ(ChooseKeyCard(s), c.key);
  }
  // A real deal with the hearts 4 and 5 among the bottom cards.
  DealFirstWhere([](const DealState& d) { return d.m_owner[49] == 0 && d.m_owner[45] == 0; });
  EXPECT_EQ(s.m_keyCard, 41);
  EXPECT_EQ(s.m_firstSeat, s.m_owner[41]);
  EXPECT_EQ(s.m_turnSeat, s.m_firstSeat);
}

TEST_F(DealingTest, StartDealResetsTheTableAndAsksNothingBetweenDeals) {
  // Level 3 gives base 100 and search depth 5, and a selection left from before is cleared.
  s.m_gameLevel = 3;
  s.m_lastPlay[1].count = 5;
  s.m_selected[3] = 1;
  StartDeal(s, view);
  EXPECT_TRUE(view.Matching("ask").empty());
  EXPECT_EQ(s.m_dealOver, 0);
  EXPECT_EQ(s.m_baseScore, 100);
  EXPECT_EQ(s.m_searchDepth, 5);
  EXPECT_EQ(s.m_selected[3], 0);
  // Buttons of an earlier deal go first, then the bidding runs up to the
  // human's bid (every computer seat passes here).
  EXPECT_EQ(view.events[0], "enable 1001 0");
  EXPECT_EQ(view.events[1], "show 1001 0");
  EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
  EXPECT_TRUE(view.IsButtonVisible(BTN_NO_BID));
  ExpectInvariants();
}

TEST_F(DealingTest, DecliningTheForfeitKeepsTheRunningDeal) {
  StartDeal(s, view);
  const std::vector<int> hand2 = Hand(2);
  const int bidTurns = s.m_bidTurns;
  const int losses = s.Human().losses;
  view.Clear();
  // With a deal running, StartDeal asks first; the no answer leaves the hands, bid turns and
  // losses as they were.
  view.yesNoAnswers = {false};
  StartDeal(s, view);
  ASSERT_EQ(view.events.size(), 1u);
  EXPECT_EQ(view.events[0].rfind("ask 警告 本局未结束", 0), 0u);
  EXPECT_EQ(Hand(2), hand2);
  EXPECT_EQ(s.m_bidTurns, bidTurns);
  EXPECT_EQ(s.Human().losses, losses);
  EXPECT_EQ(s.m_dealOver, 0);
}

TEST_F(DealingTest, NoGameChosenDealsNothing) {
  // Game type 0 means no game is chosen: nothing is drawn and the deal stays over.
  s.m_gameType = 0;
  StartDeal(s, view);
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.m_dealOver, 1);
}

TEST_F(DealingTest, RandomChangeOfVirtualPlayers) {
  const CARDPLAYER seat1 = s.m_player[1];
  // Off: nothing changes, whatever the clock.
  for (int clock = 0; clock < 50; ++clock) {
    s.m_clock = CalendarClock::Fixed(clock);
    ChangeVirtualPlayers(s, view);
  }
  EXPECT_TRUE(view.events.empty());
  EXPECT_EQ(s.Human().seat1VP, 0);

  // No roster: nothing to change to.
  s.Human().autoChangeVP = 1;
  // Without a roster nothing can be changed, even with the option on.
  s.m_rosters = nullptr;
  ChangeVirtualPlayers(s, view);
  EXPECT_TRUE(view.events.empty());
  EXPECT_STREQ(s.m_player[1].nickname, seat1.nickname);

  s.m_rosters = &rosters;
  int changes = 0;
  for (int clock = 0; clock < 300; ++clock) {
    s.m_clock = CalendarClock::Fixed(clock);
    const int before1 = s.Human().seat1VP;
    const int before3 = s.Human().seat3VP;
    view.Clear();
    ChangeVirtualPlayers(s, view);
    const CARDPLAYER& h = s.Human();
    // Seats 1 and 3 never get the same virtual player.
    ASSERT_NE(h.seat1VP, h.seat3VP);
    EXPECT_STREQ(s.m_player[1].nickname, rosters.m_virtualPlayers.At(h.seat1VP).nickname);
    EXPECT_STREQ(s.m_player[3].nickname, rosters.m_virtualPlayers.At(h.seat3VP).nickname);
    const int changed = (h.seat1VP != before1) + (h.seat3VP != before3);
    changes += changed;
    // Each change gives one sound and one avatar change, and a change at seat 1 also redoes its
    // tip.
    EXPECT_EQ(view.Matching("sound changeVP.wav").size(), static_cast<size_t>(changed));
    EXPECT_EQ(view.Matching("avatar change").size(), static_cast<size_t>(changed));
    if (h.seat1VP != before1) {
      EXPECT_EQ(view.Matching("avatar change 1").size(), 1u);
      EXPECT_EQ(view.Matching("tip 1").size(), 1u);
    }
  }
  EXPECT_GT(changes, 0);
}

// Sees the table as it stands while a new opponent's avatar comes in.
class AvatarChangeWatch : public RecordingTable {
 public:
  using RecordingTable::RecordingTable;
  // Holds a copy of the deal taken at each avatar change, before the base class animates it.
  std::vector<TableDeal> seen;
  // Set by the test before StartDeal; AnimateAvatarChange reads through it.
  const TableDeal* state = nullptr;
  void AnimateAvatarChange(int seat) override {
    seen.push_back(*state);
    RecordingTable::AnimateAvatarChange(seat);
  }
};

TEST_F(DealingTest, ANewOpponentAtTheDealsStartNeverSitsBesideTheLastDeal) {
  s.Human().autoChangeVP = 1;
  AvatarChangeWatch watch(s);
  watch.state = &s;
  // Tries clocks until one of them changes an opponent.
  for (int clock = 0; clock < 300 && watch.seen.empty(); ++clock) {
    // The last deal lies finished on the table: leftover cards, winner, bid and digger.
    DealAt(1000 + clock);
    s.m_bid = 2;
    s.m_bidTurns = 3;
    s.m_digger = SEAT_ONE;
    s.m_lastPlay[SEAT_THREE].count = 1;
    // A nonzero m_dealOver marks the last deal as finished, so StartDeal asks nothing.
    s.m_dealOver = SEAT_ONE;
    s.m_status = Winners("X", "");
    s.m_clock = CalendarClock::Fixed(clock);
    StartDeal(s, watch);
  }
  ASSERT_FALSE(watch.seen.empty()) << "no clock changed an opponent";
  const TableDeal& during = watch.seen.front();
  // When the avatar changes, no hand, play, bid, digger or winner text may be left from the last
  // deal.
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(during.m_handLen[seat], 0) << "seat " << seat;
    EXPECT_EQ(during.m_lastPlay[seat].count, 0) << "seat " << seat;
  }
  EXPECT_EQ(during.m_bid, 0);
  EXPECT_EQ(during.m_digger, 0);
  EXPECT_EQ(ShownStatus(during).rfind("获胜者", 0), std::string::npos);
}

TEST_F(DealingTest, NewGameLaysTheFullPackAndAClickOnItDeals) {
  s.m_gameType = 2;
  // A new game lays the whole 46-card pack face down and waits for a click.
  LayOutNewGame(s, view);
  EXPECT_EQ(s.m_packSize, 46);
  EXPECT_EQ(s.m_pack.count, 46);
  EXPECT_EQ(s.m_dealOver, 1);
  EXPECT_EQ(ShownStatus(s), "点击发牌");
  const std::vector<Placement> placed = Placements(view);
  ASSERT_EQ(placed.size(), 46u);
  EXPECT_EQ(placed[45], (Placement{45, 0, 45, 46, 0}));

  const CardPos top = s.m_cardPos[45];
  const TableLayout& l = s.m_layout;
  // The pack's top card has inclusive bounds: its bottom-right corner still shows the hand cursor.
  EXPECT_TRUE(WantsHandCursor(s, top.x + l.cardW, top.y + l.cardH));
  // One pixel right of the card: the click deals nothing.
  OnLeftButtonUp(s, view, top.x + l.cardW + 1, top.y);  // just beside it
  EXPECT_EQ(s.m_dealOver, 1);
  // A click on the card's left bottom edge deals, giving the human 14 cards.
  OnLeftButtonUp(s, view, top.x, top.y + l.cardH);
  EXPECT_EQ(s.m_dealOver, 0);
  EXPECT_EQ(s.m_handLen[2], 14);
  ExpectInvariants();
}

}  // namespace
