// The review's text read back: what was written comes back as it was (to
// the text's decimals), a text that is not a whole review is refused so that
// the review is made again, and the chance a decision gave away.
#include <gtest/gtest.h>

#include "history/kept_reviews.h"
#include "history/review_text.h"

namespace {

ReviewDecision Decision(int step, bool bid, ReviewMove chosen, ReviewMove best, double chosenChance,
                        double bestChance, double lost) {
  ReviewDecision d;
  d.step = step;
  d.seat = 2;
  d.bid = bid;
  d.chosen = chosen;
  d.best = best;
  d.candidates = {{best, bestChance, 1.5}, {chosen, chosenChance, 1.5 - lost}};
  d.lost = lost;
  d.mark = MarkForLoss(lost);
  d.exact = !bid;
  return d;
}

DealReview TwoDecisions() {
  DealReview r;
  r.decisions.push_back(Decision(0, true, {ReviewMove::BID, 0, -1, {}}, {ReviewMove::BID, 3, -1, {}}, 0.25, 0.75, 2));
  r.decisions.push_back(Decision(4, false, {}, {ReviewMove::PLAY, 0, 67, {34, 38, 42, 44, 48}}, 0.125, 0.5, 0.8));
  for (const ReviewDecision& d : r.decisions) {
    ++r.marks[static_cast<int>(d.mark)];
    r.lost += d.lost;
  }
  r.openWinnable = true;
  r.samples = 12;
  return r;
}

TEST(ReviewTextTest, AReviewComesBackAsItWasWritten) {
  const DealReview written = TwoDecisions();
  const std::string text = ReviewText(7, written);
  DealReview read;
  ASSERT_TRUE(ParseReviewText(text, read)) << text;
  EXPECT_EQ(ReviewText(7, read), text);
  ASSERT_EQ(read.decisions.size(), 2u);
  EXPECT_EQ(read.decisions[0].mark, ReviewMark::BLUNDER);
  EXPECT_EQ(read.decisions[1].mark, ReviewMark::MISTAKE);
  EXPECT_EQ(read.decisions[1].best, written.decisions[1].best);
  EXPECT_TRUE(read.openWinnable);
  EXPECT_DOUBLE_EQ(ChanceLost(read.decisions[0]), 0.5);
  EXPECT_DOUBLE_EQ(ChanceLost(read), 0.5 + 0.375);
}

TEST(ReviewTextTest, ATextThatIsNotAWholeReviewIsRefused) {
  const std::string whole = ReviewText(7, TwoDecisions());
  const std::string summary = whole.substr(whole.rfind('{'));
  const std::string cases[] = {
      "",
      "{\"kept\":true}\n",
      whole.substr(0, whole.size() / 2),                      // cut short
      whole.substr(whole.find('\n') + 1),                     // a decision missing: the count disagrees
      whole.substr(0, whole.find("\"mark\"")) + "\"mark\":\"awful\"}\n" + summary,  // an unknown mark
  };
  for (const std::string& text : cases) {
    DealReview read;
    read.samples = 99;
    EXPECT_FALSE(ParseReviewText(text, read)) << text;
    EXPECT_EQ(read.samples, 0) << "nothing half read is left";
  }
}

}  // namespace
