// The statistics' figures from a fixture history whose answers are worked
// out by hand in the fixture's comments.
#include "history/history_figures.h"
#include "history/history_schema.h"
#include "history_support.h"

namespace {

// The fixture's statements (written for schema version 3) in a new file,
// brought forward to the current schema as the game would.
void LoadFixture(const std::string& file, const std::string& sqlFile) {
  RawDatabase raw(file);
  QSqlDatabase db = raw.Db();
  std::string error;
  ASSERT_TRUE(MigrateHistorySchema(db, 0, 3, error)) << error;
  RunSqlLines(raw, sqlFile);
  ASSERT_TRUE(MigrateHistorySchema(db, 3, HISTORY_SCHEMA_VERSION, error)) << error;
}

TEST(HistoryFiguresTest, TheFiguresOfAFixtureHistory) {
  TempFolder dir;
  LoadFixture(dir.File(), std::string(HISTORY_FIXTURES) + "/figures.sql");
  HistoryReader reader(dir.File());
  ASSERT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
  std::vector<DealSummary> deals;
  ASSERT_TRUE(reader.ReadSummaries("阿明", deals)) << reader.Error();
  ASSERT_EQ(deals.size(), 6u);
  EXPECT_EQ(deals[2].id, 3);
  EXPECT_TRUE(deals[2].humanWon);
  EXPECT_FALSE(deals[4].humanWon) << "a forfeit is lost";

  const HistoryFigures f = ComputeHistoryFigures(deals);
  EXPECT_EQ(f.deals, 6);
  EXPECT_EQ(f.runningScore, (std::vector<long long>{4, -26, -25, -225, -231, -233}));
  // As digger: won deal 1 (type 1), lost deal 4 (type 2). As defender: lost
  // deals 2 and 7 (type 1), won deal 3 (type 2). Deal 5 had no digger.
  EXPECT_EQ(f.asDigger[1].deals, 1);
  EXPECT_EQ(f.asDigger[1].Percent(), 100);
  EXPECT_EQ(f.asDigger[2].deals, 1);
  EXPECT_EQ(f.asDigger[2].Percent(), 0);
  EXPECT_EQ(f.asDefender[1].deals, 2);
  EXPECT_EQ(f.asDefender[1].wins, 0);
  EXPECT_EQ(f.asDefender[2].deals, 1);
  EXPECT_EQ(f.asDefender[2].Percent(), 100);

  ASSERT_EQ(f.opponents.size(), 3u);
  const auto expect = [&](int i, const char* name, int dealsWith, int wins, int losses, int score) {
    SCOPED_TRACE(name);
    EXPECT_EQ(f.opponents[i].nickname, name);
    EXPECT_EQ(f.opponents[i].deals, dealsWith);
    EXPECT_EQ(f.opponents[i].wins, wins);
    EXPECT_EQ(f.opponents[i].losses, losses);
    EXPECT_EQ(f.opponents[i].score, score);
  };
  expect(0, "主席夸我帅", 6, 2, 4, -233);
  expect(1, "葡萄小丸子", 4, 2, 2, -27);
  expect(2, "埃及公主", 2, 0, 2, -206);

  EXPECT_EQ(std::vector<int>(f.humanBids + 1, f.humanBids + 4), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(std::vector<int>(f.otherBids + 1, f.otherBids + 4), (std::vector<int>{1, 1, 1}));
}

TEST(HistoryFiguresTest, NoDealsGiveEmptyFigures) {
  const HistoryFigures f = ComputeHistoryFigures({});
  EXPECT_EQ(f.deals, 0);
  EXPECT_TRUE(f.runningScore.empty());
  EXPECT_TRUE(f.opponents.empty());
  EXPECT_EQ(f.asDigger[1].Percent(), 0);
}

TEST(HistoryFiguresTest, WinRatesRoundHalfUpAsThePlayerListsDo) {
  const struct {
    int deals, wins, percent;
  } cases[] = {{8, 1, 13}, {3, 1, 33}, {3, 2, 67}, {7, 3, 43}, {0, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ((WinCount{c.deals, c.wins}.Percent()), c.percent) << c.wins << "/" << c.deals;
}

}  // namespace
