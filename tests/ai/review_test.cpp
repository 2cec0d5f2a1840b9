// The deal review: a decision whose best move is known gets its mark, the
// answer does not depend on the threads, and a deal that could not have been
// played is refused.
#include <gtest/gtest.h>

#include "ai/review.h"
#include "ai/self_play_review.h"
#include "flow/null_table.h"
#include "support/review_endgame.h"

namespace {

ReviewInput EndgameInput(bool humanPasses) {
  using namespace review_endgame;
  // Both variants share hands, bottom and the one bid. Only the play sequence from Plays differs,
  // so the two tests look at one decision taken two ways.
  ReviewInput in;
  in.gameType = 1;
  in.clock = 1700000000;
  in.humanSeat = kHumanSeat;
  for (int seat = 1; seat < SEATS; ++seat) {
    in.hands[seat] = kHands[seat];
    in.personality[seat] = {50, 50, 50, 0};
  }
  in.bottom = kBottom;
  in.bids = {{kDigger, kBid}};
  // A pass is copied as row -1 with no cards, as the lead-passed case below builds it.
  for (const Play& p : Plays(humanPasses)) in.plays.push_back({p.seat, p.row, p.cards});
  return in;
}

ReviewSettings Quick(int threads) {
  ReviewSettings s;
  // Four samples keep the review short; only the thread count varies between callers.
  s.samples = 4;
  s.threads = threads;
  return s;
}

const ReviewDecision& DecisionAt(const DealReview& r, int step) {
  for (const ReviewDecision& d : r.decisions)
    if (d.step == step) return d;
  // A missing step records a non-fatal failure and returns a default that outlives the call, so
  // the caller's field checks still read a valid reference.
  static const ReviewDecision none;
  ADD_FAILURE() << "no decision at step " << step;
  return none;
}

TEST(Review, PassingWhereEveryBeatingStraightWinsIsABlunder) {
  ASSERT_EQ(CheckReviewInput(EndgameInput(true)), "");
  const DealReview review = ReviewDeal(EndgameInput(true), Quick(1));
  ASSERT_EQ(review.decisions.size(), 2u);  // the forced pass, then the decision
  const ReviewDecision& d = DecisionAt(review, review_endgame::kDecisionStep);
  EXPECT_FALSE(d.bid);
  EXPECT_EQ(d.chosen.kind, ReviewMove::PASS);
  EXPECT_EQ(d.best.kind, ReviewMove::PLAY);
  ASSERT_EQ(d.candidates.size(), 5u);  // four straights beat 8-4, and the pass
  for (std::size_t k = 0; k + 1 < d.candidates.size(); ++k) {
    EXPECT_EQ(d.candidates[k].move.kind, ReviewMove::PLAY);
    EXPECT_EQ(d.candidates[k].move.cards.size(), 5u);
    EXPECT_DOUBLE_EQ(d.candidates[k].winChance, 1.0);
    EXPECT_DOUBLE_EQ(d.candidates[k].expected, 3.0);  // the opponents win a bid of 3
  }
  EXPECT_EQ(d.candidates.back().move.kind, ReviewMove::PASS);
  EXPECT_DOUBLE_EQ(d.candidates.back().winChance, 0.0);
  EXPECT_DOUBLE_EQ(d.candidates.back().expected, -3.0);
  // The loss is best minus chosen: 3.0 - (-3.0) = 6.0.
  EXPECT_DOUBLE_EQ(d.lost, 6.0);
  EXPECT_EQ(d.mark, ReviewMark::BLUNDER);
  EXPECT_TRUE(d.exact);
  EXPECT_EQ(review.marks[static_cast<int>(ReviewMark::BLUNDER)], 1);
  // The deal's loss sums every decision's loss, here the forced pass at step 2 plus the 6.0.
  EXPECT_DOUBLE_EQ(review.lost, DecisionAt(review, 2).lost + 6.0);
  // The forced pass has nothing to compare with.
  EXPECT_EQ(DecisionAt(review, 2).candidates.size(), 1u);
  EXPECT_EQ(DecisionAt(review, 2).mark, ReviewMark::GOOD);
}

TEST(Review, BeatingTheStraightIsGoodAndKeepsTheCardsLaid) {
  const DealReview review = ReviewDeal(EndgameInput(false), Quick(1));
  const ReviewDecision& d = DecisionAt(review, review_endgame::kDecisionStep);
  EXPECT_EQ(d.chosen.cards, review_endgame::kHumanStraight);
  // As good as the other straights: the chosen one is named best and listed first.
  EXPECT_EQ(d.best, d.chosen);
  EXPECT_EQ(d.candidates.front().move, d.chosen);
  EXPECT_DOUBLE_EQ(d.lost, 0.0);
  EXPECT_EQ(d.mark, ReviewMark::GOOD);
}

TEST(Review, MarksGrowWithTheLossThroughEveryMark) {
  EXPECT_EQ(MarkForLoss(0.0), ReviewMark::GOOD);
  EXPECT_EQ(MarkForLoss(6.0), ReviewMark::BLUNDER);
  bool seen[kReviewMarks] = {};
  ReviewMark last = ReviewMark::GOOD;
  // Summed 0.01 steps are not exact, so the loop may stop just short of 6.0, which is checked
  // above on its own.
  for (double lost = 0; lost <= 6.0; lost += 0.01) {
    const ReviewMark m = MarkForLoss(lost);
    EXPECT_GE(m, last) << lost;
    last = m;
    seen[static_cast<int>(m)] = true;
  }
  for (int m = 0; m < kReviewMarks; ++m) EXPECT_TRUE(seen[m]) << MarkName(static_cast<ReviewMark>(m));
}

// A self-played deal with seat 2 as the human: bids and plays alike.
ReviewInput SelfPlayedInput(int k) {
  SelfPlaySetup setup;
  // Odd k gives game type 2 and even k type 1, and each k gets its own clock, so the two deals of
  // the threads test differ.
  setup.gameType = 1 + k % 2;
  setup.clock = 1700000000 + 7919LL * k;
  for (int seat = 1; seat < SEATS; ++seat) setup.players[seat].speed = 100;
  NullTable table;
  return ReviewInputOf(setup, PlaySelfPlayDeal(setup, table));
}

void ExpectSame(const DealReview& a, const DealReview& b) {
  ASSERT_EQ(a.decisions.size(), b.decisions.size());
  EXPECT_EQ(a.openWinnable, b.openWinnable);
  // Doubles are compared with plain equality, so the results must match exactly whatever the
  // thread count.
  EXPECT_EQ(a.lost, b.lost);
  for (std::size_t i = 0; i < a.decisions.size(); ++i) {
    const ReviewDecision& x = a.decisions[i];
    const ReviewDecision& y = b.decisions[i];
    EXPECT_EQ(x.best, y.best) << "decision " << i;
    EXPECT_EQ(x.exact, y.exact) << "decision " << i;
    ASSERT_EQ(x.candidates.size(), y.candidates.size());
    for (std::size_t k = 0; k < x.candidates.size(); ++k) {
      EXPECT_EQ(x.candidates[k].move, y.candidates[k].move);
      EXPECT_EQ(x.candidates[k].winChance, y.candidates[k].winChance);
      EXPECT_EQ(x.candidates[k].expected, y.candidates[k].expected);
    }
  }
}

TEST(Review, TheAnswerIsTheSameForAnyNumberOfThreads) {
  for (int k : {0, 1}) {
    // Checking the input first keeps a failure in the self-played deal apart from a failure of the
    // review.
    const ReviewInput in = SelfPlayedInput(k);
    ASSERT_EQ(CheckReviewInput(in), "") << "deal " << k;
    const DealReview one = ReviewDeal(in, Quick(1));
    ASSERT_FALSE(one.decisions.empty());
    ExpectSame(one, ReviewDeal(in, Quick(3)));
  }
}

TEST(Review, RefusesADealThatCouldNotHaveBeenPlayed) {
  struct Case {
    const char* what;
    void (*spoil)(ReviewInput&);
  };
  // Each lambda captures nothing, so it converts to the plain function pointer in Case.
  const Case cases[] = {
      {"a card dealt twice", [](ReviewInput& in) { in.hands[3].back() = in.hands[2].front(); }},
      {"a short hand", [](ReviewInput& in) { in.hands[1].pop_back(); }},
      {"a bid out of turn", [](ReviewInput& in) { in.bids[0].seat = 2; }},
      {"a play of cards not held", [](ReviewInput& in) { in.plays[0].cards.back() = 0; }},
      {"a play out of turn", [](ReviewInput& in) { in.plays[1].seat = 3; }},
      {"a lead passed", [](ReviewInput& in) { in.plays[0] = {1, -1, {}}; }},
      {"a play not of its row", [](ReviewInput& in) { in.plays[3].row += 1; }},
  };
  for (const Case& c : cases) {
    // Every case starts from the passing endgame, which the first test shows passes the check, so
    // only the one spoiled detail can make it fail.
    ReviewInput in = EndgameInput(true);
    c.spoil(in);
    EXPECT_NE(CheckReviewInput(in), "") << c.what;
    // A refused deal gives no decisions at all, not a partial review.
    EXPECT_TRUE(ReviewDeal(in, Quick(1)).decisions.empty()) << c.what;
  }
}

}  // namespace
