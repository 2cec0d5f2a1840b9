// 复盘 at the table: the replay marks the human's decisions and steps from
// slip to slip, a review the history file keeps is read back rather than
// made, the record list and the statistics show kept reviews, and cancelling
// or closing the window stops the workers before anything is kept.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "history/history_support.h"
#include "history/kept_reviews.h"
#include "history/review_store.h"
#include "history/review_text.h"
#include "table/history/history_dlg.h"
#include "table/history/replay_dlg.h"
#include "table/history/replay_review.h"
#include "table/history/review_words.h"
#include "table/history/stats_dlg.h"
#include "table/history/table_history.h"
#include "wait_until.h"

namespace {

constexpr int kReviewWaitMs = 120000;

CARDPLAYER Human(const char* nickname) {
  CARDPLAYER p;
  SetNickname(p, nickname);
  return p;
}

DealRecord ReadOne(const std::string& file, std::int64_t id) {
  HistoryReader reader(file);
  DealRecord deal;
  EXPECT_EQ(reader.Open(), HistoryReader::Status::Ok);
  EXPECT_TRUE(reader.ReadDeal(id, deal));
  return deal;
}

int KeptReviews(const std::string& file) {
  RawDatabase raw(file);
  return raw.Value("SELECT count(*) FROM review").toInt();
}

// The fixture's deal: the human's forced pass, then the pass that throws the deal away.
class ReviewWindowTest : public testing::Test {
 protected:
  void SetUp() override { LoadVersion2Fixture(m_dir.File()); }

  // Opens the replay and waits for its review.
  void Review(CReplayDlg& replay) {
    replay.Review().Button()->click();
    ASSERT_TRUE(WaitUntil([&] { return replay.Review().Review().has_value(); }, kReviewWaitMs));
  }

  TempFolder m_dir;
  CARDPLAYER m_human = Human("阿明");
};

TEST_F(ReviewWindowTest, TheReplayMarksEachDecisionAndStepsFromSlipToSlip) {
  const DealRecord deal = ReadOne(m_dir.File(), 1);
  CReplayDlg replay(deal, m_human, nullptr, m_dir.File());
  ReplayReview& review = replay.Review();
  EXPECT_FALSE(review.Strip()->isVisibleTo(&replay));
  Review(replay);
  EXPECT_FALSE(review.WasKept());
  EXPECT_FALSE(review.Button()->isEnabled()) << "a deal is reviewed once";

  const DealReview& r = *review.Review();
  ASSERT_EQ(r.decisions.size(), 2u);
  EXPECT_EQ(r.decisions[0].mark, ReviewMark::GOOD);
  EXPECT_EQ(r.decisions[1].mark, ReviewMark::BLUNDER);
  // Each decision on the step that shows the human's move.
  for (int step : review.DecisionSteps()) {
    const ReplayFrame& frame = replay.Replay().frames[static_cast<std::size_t>(step)];
    EXPECT_EQ(frame.seat, 2);
    EXPECT_EQ(frame.kind, ReplayFrame::PASS);
  }

  replay.ShowStep(0);
  EXPECT_FALSE(review.PreviousSlipButton()->isEnabled());
  EXPECT_EQ(review.MarkLabel()->text(), ReplayReview::tr("本局"));
  review.NextSlipButton()->click();  // over the good pass, to the blunder
  EXPECT_EQ(replay.Step(), review.DecisionSteps()[1]);
  EXPECT_EQ(review.MarkLabel()->text(), MarkWord(ReviewMark::BLUNDER));
  EXPECT_TRUE(review.ChosenBar()->isVisibleTo(&replay));
  EXPECT_LT(review.ChosenBar()->Chance(), review.BestBar()->Chance());
  EXPECT_FALSE(review.NextSlipButton()->isEnabled());
  EXPECT_FALSE(review.PreviousSlipButton()->isEnabled()) << "the only slip";
  replay.ShowStep(review.DecisionSteps()[0]);
  EXPECT_EQ(review.MarkLabel()->text(), MarkWord(ReviewMark::GOOD));
  EXPECT_TRUE(review.NextSlipButton()->isEnabled());

  // Kept as quillan-cli makes and prints it, whatever the number of threads.
  ReviewSettings one;
  one.threads = 1;
  ReviewStore store(m_dir.File());
  ASSERT_TRUE(store.Open());
  std::string kept;
  ASSERT_TRUE(store.Find(1, ReviewSettings::kDefaultSamples, kReviewMethod, kept));
  EXPECT_EQ(kept, ReviewText(1, ReviewDeal(ReviewInputOf(deal), one)));
}

TEST_F(ReviewWindowTest, AKeptReviewIsReadBackAndShownInTheListAndTheStatistics) {
  {
    CHistoryDlg list(m_dir.File(), m_human);
    EXPECT_EQ(list.List()->model()->index(0, HistoryListModel::REVIEW).data().toString(), QString())
        << "not reviewed";
  }
  // A review unlike the one the deal would get: only read back can it show.
  DealReview made;
  ReviewDecision d;
  d.step = 5;
  d.seat = 2;
  d.chosen = {};
  d.best = {ReviewMove::PLAY, 0, 67, {34, 38, 42, 44, 48}};
  d.candidates = {{d.best, 0.9, 1}, {d.chosen, 0.4, 0}};
  d.lost = 1;
  d.mark = ReviewMark::MISTAKE;
  made.decisions = {d};
  made.marks[static_cast<int>(ReviewMark::MISTAKE)] = 1;
  made.samples = ReviewSettings::kDefaultSamples;
  {
    ReviewStore store(m_dir.File());
    ASSERT_TRUE(store.Open());
    ASSERT_TRUE(store.Keep(1, ReviewSettings::kDefaultSamples, kReviewMethod, ReviewText(1, made)));
  }

  CReplayDlg replay(ReadOne(m_dir.File(), 1), m_human, nullptr, m_dir.File());
  Review(replay);
  EXPECT_TRUE(replay.Review().WasKept());
  EXPECT_EQ(replay.Review().Review()->marks[static_cast<int>(ReviewMark::MISTAKE)], 1);
  replay.Review().NextSlipButton()->click();
  EXPECT_EQ(replay.Review().MarkLabel()->text(), MarkWord(ReviewMark::MISTAKE));

  CHistoryDlg list(m_dir.File(), m_human);
  EXPECT_EQ(list.List()->model()->index(0, HistoryListModel::REVIEW).data().toString(), MarkCounts(made));
  CStatsDlg stats(m_dir.File(), m_human);
  ASSERT_EQ(stats.ReviewLosses().size(), 1u);
  EXPECT_NEAR(stats.ReviewLosses()[0], 50, 1e-9);
}

// A whole self-played deal, the human in seat 2: long enough to be stopped halfway.
class LongReviewTest : public testing::Test {
 protected:
  void SetUp() override {
    DealRecord deal = RecordedDeal(3);
    deal.seats[2].human = true;
    HistoryWriter writer(m_dir.File());
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Append(deal));
    m_human = Human(deal.seats[2].nickname.c_str());
  }

  TempFolder m_dir;
  CARDPLAYER m_human;
};

TEST_F(LongReviewTest, CancellingStopsTheWorkersAndKeepsNothing) {
  CReplayDlg replay(ReadOne(m_dir.File(), 1), m_human, nullptr, m_dir.File());
  ReplayReview& review = replay.Review();
  review.Button()->click();
  EXPECT_TRUE(review.ProgressBar()->isVisibleTo(&replay));
  ASSERT_TRUE(review.Runner().Running());
  review.CancelButton()->click();
  EXPECT_FALSE(review.Runner().Running());
  EXPECT_EQ(review.MessageLabel()->text(), ReplayReview::tr("复盘已取消。"));
  EXPECT_TRUE(review.Button()->isEnabled()) << "it can be started again";
  // The replay goes on meanwhile.
  replay.Next();
  EXPECT_EQ(replay.Step(), 1);
  QTest::qWait(300);
  EXPECT_FALSE(review.Review().has_value());
  EXPECT_EQ(KeptReviews(m_dir.File()), 0);
}

TEST_F(LongReviewTest, TheLastDealOpensBesideTheTableAndClosingItStopsTheReview) {
  QWidget table;
  TableHistory history(m_dir.path, &table);
  history.ReviewLastDeal(m_human);
  CReplayDlg* window = history.ReviewWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_TRUE(window->Review().Runner().Running());
  window->close();
  ASSERT_TRUE(WaitUntil([&] { return history.ReviewWindow() == nullptr; }));
  EXPECT_EQ(KeptReviews(m_dir.File()), 0);
}

}  // namespace
