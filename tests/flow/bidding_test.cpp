/*
 * Tests the bidding flow (RunBidding and OnBidButton) on a TableTest fixture whose view records
 * events, answers computer bids from a script and reports pauses. Each test deals until a chosen
 * seat bids first and runs the bidding up to the human's turn, then presses a bid button. It then
 * checks the digger, the bid, where the four bottom cards went, the status text and, in the
 * sequence test, the exact event log. Seat 2 is the human, as HumanFirstBidderLeads shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "flow/bidding_flow.h"
#include "rules/bidding.h"
#include "table_fixture.h"

namespace {

class BiddingTest : public TableTest {
 protected:
  // A fresh deal whose first bidder is the seat; the bids are scripted.
  void DealWithFirstBidder(int seat) {
    DealFirstWhere([seat](const DealState& d) { return d.m_firstSeat == seat; });
    // The bottom is copied now so that ExpectBiddingFinished can still trace the four cards after
    // they join the digger's hand.
    std::copy(s.m_bottom, s.m_bottom + 4, bottom);
  }
  // A bid counts as offered only when its button is both shown and enabled.
  bool Enabled(int id) const { return view.IsButtonVisible(id) && view.IsButtonEnabled(id); }

  // The digger holds the bottom cards, the first bidder leads, the computer
  // players take over.
  void ExpectBiddingFinished(int digger, int bid) {
    EXPECT_EQ(s.m_digger, digger);
    EXPECT_EQ(s.m_bid, bid);
    EXPECT_EQ(s.m_bottomCount, 0);
    // 16 dealt cards plus the 4 bottom cards.
    EXPECT_EQ(s.m_handLen[digger], 20);
    EXPECT_EQ(s.m_cardsLeft[digger], 20);
    EXPECT_EQ(s.m_aiCardsLeft[digger], 20);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.m_shownBottom[k], bottom[k]);
      EXPECT_EQ(s.m_owner[bottom[k]], digger);
    }
    // Digs starts at 0 in a fresh deal, so it is counted exactly once.
    EXPECT_EQ(s.m_player[digger].digs, 1);
    EXPECT_EQ(s.m_turnSeat, s.m_firstSeat);
    for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_lastPlay[seat].count, 0);
    EXPECT_EQ(view.computerTurnStarts, 1);
    EXPECT_EQ(view.events.back(), "start computer turns");
    ExpectInvariants();
  }

  int bottom[4] = {};
};

TEST_F(BiddingTest, OneThenPassThenTwo) {
  DealWithFirstBidder(1);
  // Seat 1 bids 1 before the human's turn; after the human passes, seat 3 bids 2 and becomes the
  // digger.
  view.bids = {1, 2};
  RunBidding(s, view);
  // The human's turn after a bid of 1: 2, 3 and no bid are offered.
  EXPECT_TRUE(Enabled(BTN_NO_BID));
  EXPECT_FALSE(Enabled(BTN_BID_1));
  EXPECT_TRUE(Enabled(BTN_BID_2));
  EXPECT_TRUE(Enabled(BTN_BID_3));
  // A bid shows in its seat's last-play slot as the negated bid, here -1.
  EXPECT_EQ(s.m_lastPlay[1].count, -1);
  EXPECT_EQ(view.computerTurnStarts, 0);

  OnBidButton(s, view, BTN_NO_BID);
  EXPECT_FALSE(view.IsButtonVisible(BTN_NO_BID));
  ExpectBiddingFinished(3, 2);
  EXPECT_EQ(s.m_turnSeat, 1);  // the first bidder still leads
  EXPECT_EQ(s.m_status, WaitingFor(1));
  EXPECT_EQ(ShownStatus(s), "等待\n" + NicknameUtf8(s.m_player[1]) + "\n出牌 ...");
  // A computer digger's new cards stay face down; the strip shows them.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m_cardPos[bottom[k]].faceUp, 0);
}

TEST_F(BiddingTest, AllPassMakesTheFirstBidderDigAtOnePoint) {
  DealWithFirstBidder(3);
  RunBidding(s, view);
  EXPECT_EQ(view.Matching("choose bid").size(), 2u);
  EXPECT_TRUE(Enabled(BTN_BID_1));
  OnBidButton(s, view, BTN_NO_BID);
  ExpectBiddingFinished(3, 1);
  EXPECT_EQ(s.m_turnSeat, 3);
  // The status text says why the first bidder digs, and who leads.
  EXPECT_EQ(ShownStatus(s), "无人叫分: 首叫者1分挖坑\n等待\n" + NicknameUtf8(s.m_player[3]) + "\n出牌 ...");
}

TEST_F(BiddingTest, AllPassWithTheHumanFirstSaysWhyHeDigsAndLeads) {
  DealWithFirstBidder(2);
  view.bids = {0, 0};
  RunBidding(s, view);
  OnBidButton(s, view, BTN_NO_BID);
  ExpectBiddingFinished(2, 1);
  EXPECT_EQ(ShownStatus(s), "无人叫分: 首叫者1分挖坑\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择");
}

TEST_F(BiddingTest, DigCountStopsAtTheLimitOfItsCell) {
  DealWithFirstBidder(3);
  // The dig count must stay at the largest int32 value instead of overflowing.
  for (int seat = 1; seat <= 3; ++seat) s.m_player[seat].digs = INT32_MAX;
  RunBidding(s, view);
  OnBidButton(s, view, BTN_NO_BID);
  EXPECT_EQ(s.m_digger, 3);
  EXPECT_EQ(s.m_player[3].digs, INT32_MAX);
}

TEST_F(BiddingTest, ABidOfThreeEndsTheBiddingAtOnce) {
  DealWithFirstBidder(1);
  view.bids = {3};
  int fronts[SEATS] = {};
  // Captures the last-play slots at the first 600 ms pause, while seat 1's bid of 3 is still
  // shown.
  view.onPause = [&](int ms) {
    if (ms == 600 && fronts[1] == 0)
      for (int seat = 1; seat <= 3; ++seat) fronts[seat] = s.m_lastPlay[seat].count;
  };
  RunBidding(s, view);
  EXPECT_EQ(view.Matching("choose bid").size(), 1u);
  // Every bid button id starts with "100" (see the sequence below), so no "show 100" event means
  // no button ever appeared.
  EXPECT_TRUE(view.Matching("show 100").empty());  // no bid button ever appears
  // While the bid is shown, the others show "不叫".
  EXPECT_EQ(fronts[1], -3);
  EXPECT_EQ(fronts[2], CALL_NO_BID);
  EXPECT_EQ(fronts[3], CALL_NO_BID);
  EXPECT_EQ(s.m_bidTurns, 4);
  ExpectBiddingFinished(1, 3);
}

TEST_F(BiddingTest, HumanAfterABidOfTwoMayOnlyPassOrBidThree) {
  DealWithFirstBidder(3);
  view.bids = {2};
  RunBidding(s, view);
  EXPECT_TRUE(Enabled(BTN_NO_BID));
  EXPECT_FALSE(Enabled(BTN_BID_1));
  EXPECT_FALSE(Enabled(BTN_BID_2));
  EXPECT_TRUE(Enabled(BTN_BID_3));

  // Cards raised while waiting come down with the bid.
  const int raised[2] = {s.m_hand[2][0], s.m_hand[2][5]};
  ClickEntry(0);
  ClickEntry(5);
  // A disabled bid is refused even if it reaches the handler.
  OnBidButton(s, view, BTN_BID_1);
  EXPECT_EQ(s.m_bid, 2);
  view.Clear();
  OnBidButton(s, view, BTN_BID_3);
  EXPECT_EQ(std::count(s.m_selected, s.m_selected + MAX_HAND, 1), 0);
  // Raised cards are lowered in place; the fourth field follows the hand's length, 16 here and 20
  // once the bottom joins.
  EXPECT_EQ(Placements(view)[0], (Placement{raised[0], 2, 0, 16, 0}));
  EXPECT_EQ(Placements(view)[1], (Placement{raised[1], 2, 5, 16, 0}));
  EXPECT_EQ(view.Matching("choose bid").size(), 0u);  // seat 1 never bids
  ExpectBiddingFinished(2, 3);
  // A human digger's bottom cards are face up, unlike a computer digger's.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.m_cardPos[bottom[k]].faceUp, 1);
  EXPECT_EQ(ShownStatus(s), "等待\n" + NicknameUtf8(s.m_player[3]) + "\n出牌 ...");
}

TEST_F(BiddingTest, SequenceOfAComputerBidAndOfTheHumanTakingTheBottom) {
  DealWithFirstBidder(1);
  view.bids = {2};
  RunBidding(s, view);
  const std::vector<std::string> computerBid = {
      "choose bid 1 -> 2", "sound dig2.wav", "render 1", "pause 600",
      // the human's turn
      "pause 500", "show 1001 1", "enable 1001 1", "show 1002 1", "enable 1002 1",
      "show 1003 1", "enable 1003 1", "show 1004 1", "enable 1004 1",
      "enable 1002 0", "enable 1003 0", "render 1"};
  EXPECT_EQ(view.events, computerBid);

  view.Clear();
  view.bids = {0};
  OnBidButton(s, view, BTN_BID_3);
  std::vector<std::string> expected = {"sound dig3.wav"};
  for (int id = BTN_NO_BID; id <= BTN_BID_3; ++id) {
    expected.push_back("enable " + std::to_string(id) + " 0");
    expected.push_back("show " + std::to_string(id) + " 0");
  }
  expected.insert(expected.end(), {"render 1", "pause 600", "pause 600"});
  // bottom[3] goes to hand position 16 and bottom[0] to 19, after the 16 dealt cards.
  for (int k = 3; k >= 0; --k)
    expected.push_back("place " + std::to_string(bottom[k]) + " 2 " + std::to_string(19 - k) + " 16 0");
  expected.push_back("render 1");
  // The whole hand is then placed again at length 20 and ends up sorted.
  for (int e = 0; e < 20; ++e)
    expected.push_back("place " + std::to_string(s.m_hand[2][e]) + " 2 " + std::to_string(e) + " 20 0");
  expected.insert(expected.end(), {"render 1", "pause 700", "render 1", "start computer turns"});
  EXPECT_EQ(view.events, expected);
  EXPECT_TRUE(std::is_sorted(s.m_hand[2], s.m_hand[2] + 20));
}

TEST_F(BiddingTest, HumanFirstBidderLeads) {
  DealWithFirstBidder(2);
  RunBidding(s, view);
  EXPECT_TRUE(view.Matching("choose bid").empty());
  OnBidButton(s, view, BTN_BID_1);
  ExpectBiddingFinished(2, 1);
  EXPECT_EQ(view.Matching("choose bid").size(), 2u);
  EXPECT_EQ(s.m_turnSeat, SEAT_HUMAN);
  // Seat 2 bids 1 first and both computers then choose; with no higher bid the human digs and
  // leads.
  EXPECT_EQ(ShownStatus(s), "拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择");
}

TEST_F(BiddingTest, SilentWithTheSoundOff) {
  s.Human().soundOn = 0;
  s.Human().animFrames = 2;
  DealWithFirstBidder(3);
  view.bids = {1, 0};
  RunBidding(s, view);
  OnBidButton(s, view, BTN_BID_2);
  // With sound off, no sound event is recorded at all, on any computer or human bid.
  EXPECT_TRUE(view.Matching("sound").empty());
  ExpectBiddingFinished(2, 2);
}

}  // namespace
