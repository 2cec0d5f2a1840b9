/*
 * Checks how a deal ends: the score, the winner text, the players' counters, the play-again answer
 * and the forfeit. Each test builds a late position through the fixture, clears the recording
 * view, then calls EndDeal or ConfirmForfeit and compares state and recorded calls. Only the calls
 * made after the setup are seen, because NearTheEnd clears the view last. ComputeDealScore only
 * works out the changes; ScoreFinishedDeal and the end-of-deal dialog apply them to the totals.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "flow/deal_end_flow.h"
#include "rules/deal_end.h"
#include "table_fixture.h"

namespace {

// Adds a ready late-play position and a helper that builds expected winner names.
class DealEndTest : public TableTest {
 protected:
  // Seat 3 digs at bid 2; seat 1 still holds three cards face down, seat 3 two.
  void NearTheEnd(int digger = 3) {
    // The fourth and fifth arguments name the seat that played last and the table pattern; 12 is
    // the row a later test reads as a single 3.
    SetUpPlay({Card('K', 0), Card('Q', 0), Card('J', 0)}, {Card('5', 0)}, {Card('7', 0), Card('6', 0)}, 1,
              12, digger);
    // A stake of bid times base, here 2 x 10 = 20: a digger going out gains twice the stake and
    // each other seat loses it.
    s.m_bid = 2;
    s.m_baseScore = 10;
    s.m_lastPlay[1].count = 1;   // a play stays on the table
    s.m_lastPlay[2].count = -7;  // a pass mark is cleared
    // Dropped here so the tests see only the calls made by the step under test.
    view.Clear();
  }
  std::string Name(int seat) const { return NicknameUtf8(s.m_player[seat]); }
};

TEST_F(DealEndTest, ScoreIsZeroSumAndFollowsWhoWentOut) {
  struct Case {
    int base, bid, digger, out, change1, change2, change3;
  };
  // The digger going out gains 2 x bid x base and each other seat loses bid x base; otherwise the
  // signs flip. Example: base 10, bid 3, seat 3 digs and seat 1 goes out, so seat 3 pays 60 and
  // seats 1 and 2 get 30 each. Every row sums to zero.
  const Case cases[] = {
      {10, 3, 3, 3, -30, -30, 60},   {10, 3, 3, 1, 30, 30, -60},
      {100, 2, 2, 2, -200, 400, -200}, {100, 2, 2, 3, 200, -400, 200},
      {1, 1, 1, 1, 2, -1, -1},       {-1, 0, 1, 1, 2, -1, -1},  // at least 1 x 1
  };
  for (const Case& c : cases) {
    s.m_baseScore = c.base;
    s.m_bid = c.bid;
    s.m_digger = c.digger;
    // m_dealOver holds the seat that went out.
    s.m_dealOver = c.out;
    const int before[SEATS] = {0, s.m_player[1].totalScore, s.m_player[2].totalScore, s.m_player[3].totalScore};
    const int dealsBefore = s.m_player[1].deals;
    const DealScore computed = ComputeDealScore(s);
    // Totals move by exactly one change after both calls, so only ScoreFinishedDeal applies it and
    // counts the deal.
    const DealScore applied = ScoreFinishedDeal(s);
    EXPECT_EQ(s.m_player[1].deals, dealsBefore + 1);
    const int want[SEATS] = {0, c.change1, c.change2, c.change3};
    for (int seat = 1; seat <= 3; ++seat) {
      EXPECT_EQ(computed.change[seat], want[seat]) << "seat " << seat << " base " << c.base;
      EXPECT_EQ(applied.change[seat], want[seat]);
      EXPECT_EQ(s.m_player[seat].totalScore - before[seat], want[seat]);
    }
  }
  s.m_digger = 0;  // nobody dug: nothing to score
  const DealScore none = ComputeDealScore(s);
  // The OR is zero only when all three changes are zero.
  EXPECT_EQ(none.change[1] | none.change[2] | none.change[3], 0);
}

TEST_F(DealEndTest, OpponentGoesOutAndBothOpponentsWin) {
  // Seat 3 digs and seat 1 goes out, so the human and seat 1 both win against the digger.
  NearTheEnd();
  EndDeal(s, view, 1);
  EXPECT_EQ(ShownStatus(s), "获胜者:\n" + Name(1) + "\n" + Name(2));
  EXPECT_EQ(s.m_dealOver, 1);
  EXPECT_EQ(s.Human().wins, 1);
  EXPECT_EQ(s.m_player[1].wins, 1);
  EXPECT_EQ(s.m_player[3].losses, 1);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.m_player[seat].deals, 1);
  EXPECT_EQ(view.Matching("sound"), std::vector<std::string>{"sound win.wav"});
  // The cards still held by seats 1 and 3 are turned face up at the end.
  for (int c : {Card('K', 0), Card('Q', 0), Card('J', 0), Card('7', 0), Card('6', 0)})
    EXPECT_EQ(s.m_cardPos[c].faceUp, 1);
  // The K is laid again at entry 0 of seat 1's three-card row, with no animation frames.
  EXPECT_EQ(Placements(view)[0], (Placement{Card('K', 0), 1, 0, 3, 0}));
  EXPECT_EQ(s.m_lastPlay[1].count, 1);
  EXPECT_EQ(s.m_lastPlay[2].count, 0);
  // The dialog applied the score; the seats went back, the tips were redone.
  EXPECT_EQ(view.lastScore.change[3], -40);
  EXPECT_EQ(s.m_player[1].totalScore, 20);
  // The last six calls show the order: result dialog, write back, a tip per seat, then one redraw.
  const std::vector<std::string> tail(view.events.end() - 6, view.events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"deal result", "write back", "tip 1", "tip 2", "tip 3", "render 1"}));
}

TEST_F(DealEndTest, DiggerGoesOutAlone) {
  // The human digs and goes out; a second deal then checks a loss with seat 3 going out.
  NearTheEnd(2);
  EndDeal(s, view, 2);
  EXPECT_EQ(ShownStatus(s), "获胜者:\n" + Name(2) + "\n");
  EXPECT_EQ(s.Human().wins, 1);
  EXPECT_EQ(s.m_player[1].losses, 1);
  EXPECT_EQ(s.m_player[3].losses, 1);
  EXPECT_EQ(view.lastScore.change[2], 40);

  NearTheEnd(2);
  EndDeal(s, view, 3);
  EXPECT_EQ(s.Human().losses, 1);
  EXPECT_EQ(view.Matching("sound"), std::vector<std::string>{"sound lose.wav"});
}

TEST_F(DealEndTest, PlayAgainStartsTheNextDeal) {
  NearTheEnd();
  // The dialog answers yes, so EndDeal deals the next deal at once, with no forfeit question,
  // since the last deal is already over.
  view.dealResultAnswers = {true};
  EndDeal(s, view, 3);
  EXPECT_EQ(s.m_dealOver, 0);
  EXPECT_EQ(s.m_handLen[2], 16);
  EXPECT_TRUE(view.Matching("ask").empty());
  ExpectInvariants();
}

TEST_F(DealEndTest, ForfeitCostsSixTimesTheBaseWhateverTheBid) {
  EXPECT_TRUE(ConfirmForfeit(s, view));  // between deals nothing is asked
  EXPECT_TRUE(view.events.empty());

  NearTheEnd();
  // A forfeit during bidding also turns the four bottom cards face up, so they are given owner 0
  // here.
  s.m_bottomCount = 4;  // still bidding: the bottom cards lie on the table
  const int bottom[4] = {Card('4', 0), Card('4', 1), Card('4', 2), Card('4', 3)};
  for (int k = 0; k < 4; ++k) {
    s.m_bottom[k] = bottom[k];
    s.m_owner[bottom[k]] = 0;
  }
  // A declined forfeit returns false, scores nothing and records only the question.
  view.yesNoAnswers = {false};
  EXPECT_FALSE(ConfirmForfeit(s, view));
  EXPECT_EQ(s.m_dealOver, 0);
  EXPECT_EQ(s.Human().totalScore, 0);
  EXPECT_EQ(view.events.size(), 1u);

  view.Clear();
  // Accepted, the human pays 6 x 10 = 60 although the bid is 2, and each computer seat gains 30.
  EXPECT_TRUE(ConfirmForfeit(s, view));
  EXPECT_EQ(view.events[0], "ask 警告 本局未结束，强行退出算认输，将被扣除6倍基础分，\n真的要退出吗？");
  EXPECT_EQ(s.m_dealOver, 1);
  EXPECT_EQ(s.Human().totalScore, -60);
  EXPECT_EQ(s.m_player[1].totalScore, 30);
  EXPECT_EQ(s.m_player[3].totalScore, 30);
  EXPECT_EQ(s.Human().losses, 1);
  EXPECT_EQ(s.m_player[1].wins, 1);
  EXPECT_EQ(s.m_player[3].wins, 1);
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(s.m_player[seat].deals, 1);
    EXPECT_EQ(s.m_lastPlay[seat].count, 0);
    EXPECT_EQ(s.m_avatarMotion[seat], 9);
  }
  for (int c : bottom) EXPECT_EQ(s.m_cardPos[c].faceUp, 1);
  EXPECT_EQ(s.m_cardPos[Card('K', 0)].faceUp, 1);
  EXPECT_EQ(view.events.back(), "write back");
}

// Counters at the ends of their 32-bit cells stay there instead of wrapping.
TEST_F(DealEndTest, StatisticsStopAtTheLimitsOfTheirCells) {
  constexpr std::int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  // Puts every counter at its top value and all totals at one given score.
  const auto fill = [&](std::int32_t score) {
    for (int seat = 1; seat <= 3; ++seat) {
      CARDPLAYER& p = s.m_player[seat];
      p.deals = p.wins = p.losses = kMax;
      p.totalScore = score;
    }
  };
  const auto expectCounters = [&](const char* when) {
    for (int seat = 1; seat <= 3; ++seat) {
      const CARDPLAYER& p = s.m_player[seat];
      EXPECT_EQ(p.deals, kMax) << when << " seat " << seat;
      EXPECT_EQ(p.wins, kMax) << when << " seat " << seat;
      EXPECT_EQ(p.losses, kMax) << when << " seat " << seat;
    }
  };

  // Seat 3 digs at 2 x 10 and goes out: +40 for it, -20 for the others.
  NearTheEnd();
  // Seat 3 at kMax - 5 gains 40 and stops at kMax; seats 1 and 2 at kMin + 5 lose 20 and stop at
  // kMin.
  fill(kMax - 5);
  s.m_player[1].totalScore = s.m_player[2].totalScore = kMin + 5;
  EndDeal(s, view, 3);
  expectCounters("deal end");
  EXPECT_EQ(s.m_player[3].totalScore, kMax);
  EXPECT_EQ(s.m_player[1].totalScore, kMin);
  EXPECT_EQ(s.m_player[2].totalScore, kMin);

  // A forfeit: -60 for the human, +30 for each computer player.
  NearTheEnd();
  // The human at kMin + 1 loses 60 and stops at kMin; the computer seats at kMax - 1 gain 30 and
  // stop at kMax.
  fill(kMax - 1);
  s.Human().totalScore = kMin + 1;
  ASSERT_TRUE(ConfirmForfeit(s, view));
  expectCounters("forfeit");
  EXPECT_EQ(s.Human().totalScore, kMin);
  EXPECT_EQ(s.m_player[1].totalScore, kMax);
  EXPECT_EQ(s.m_player[3].totalScore, kMax);

  // Far from the limits the sums are exact.
  s.m_player[1].totalScore = 7;
  AddToCounter(s.m_player[1].totalScore, -20);
  EXPECT_EQ(s.m_player[1].totalScore, -13);
}

}  // namespace
