// quillan-cli review over a history file: an older file is brought forward
// without losing a deal, the review is kept and read back, and an unknown
// deal or a bad argument is refused with its own exit status.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/history_schema.h"
#include "history_support.h"

namespace {

// Uses EXPECT rather than ASSERT, so a failed read still returns what it got (perhaps nothing),
// and the caller's size check stops the test.
std::vector<DealRecord> ReadAll(const std::string& file) {
  HistoryReader reader(file);
  EXPECT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
  std::vector<DealRecord> deals;
  EXPECT_TRUE(reader.ReadDeals(deals)) << reader.Error();
  return deals;
}

std::size_t LineCount(const std::string& text) {
  // Counts newline characters, so a last line without a newline is not counted.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

int RunToolStatus(const std::string& args) {
  // Runs the built tool through the shell with its output thrown away. It returns the exit status,
  // or -1 when the tool did not exit normally.
  const int status = std::system((std::string(QUILLAN_CLI) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReviewCommandTest, AVersionTwoFileGetsItsReviewTableAndKeepsItsDeal) {
  TempFolder dir;
  // Starts from a version-2 file holding one deal.
  LoadVersion2Fixture(dir.File());
  const std::vector<DealRecord> before = ReadAll(dir.File());
  ASSERT_EQ(before.size(), 1u);

  const std::string out = RunReviewCommand({"--deal", "1", "--data-dir", dir.path, "--samples", "4"});
  // With 4 samples the review prints three lines.
  ASSERT_EQ(LineCount(out), 3u) << out;  // the forced pass, the blunder, the summary
  EXPECT_NE(out.find(R"({"step":5,"kind":"play","seat":2,"chosen":{"pass":true},"best":{"row":)"), std::string::npos)
      << out;
  EXPECT_NE(out.find(R"("lost":6.000,"mark":"blunder","exact":true})"), std::string::npos) << out;
  EXPECT_NE(out.find(R"({"deal":1,"decisions":2,"marks":{"good":1,"inaccuracy":0,"mistake":0,"blunder":1},)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(R"("samples":4})"), std::string::npos) << out;

  RawDatabase raw(dir.File());
  // Running the review brings the file to the current schema and adds one review row.
  EXPECT_EQ(raw.Value("PRAGMA user_version").toInt(), HISTORY_SCHEMA_VERSION);
  EXPECT_EQ(raw.Value("SELECT count(*) FROM review").toInt(), 1);
  const std::vector<DealRecord> after = ReadAll(dir.File());
  ASSERT_EQ(after.size(), 1u);
  // The deal itself comes through the upgrade unchanged.
  EXPECT_EQ(after[0], before[0]);
}

TEST(ReviewCommandTest, ASecondReviewWithTheSameSamplesIsReadBack) {
  TempFolder dir;
  LoadVersion2Fixture(dir.File());
  const std::vector<std::string> args = {"--deal", "1", "--data-dir", dir.path, "--samples", "3"};
  const std::string first = RunReviewCommand(args);
  // A second run with the same samples prints the same text.
  EXPECT_EQ(RunReviewCommand(args), first);
  {
    // What is kept is what is printed: a changed row shows.
    RawDatabase raw(dir.File());
    // char(10) is a newline in SQLite. The stored review becomes one line that no analysis would
    // produce, so printing it proves the stored row is what gets read.
    raw.Exec("UPDATE review SET lines = '{\"kept\":true}' || char(10)");
  }
  EXPECT_EQ(RunReviewCommand(args), "{\"kept\":true}\n");
  // Other samples are another review, made and kept beside it; threads change nothing.
  const std::string more =
      RunReviewCommand({"--deal", "1", "--data-dir", dir.path, "--samples", "5", "--threads", "2"});
  EXPECT_NE(more.find(R"("samples":5})"), std::string::npos);
  RawDatabase raw(dir.File());
  EXPECT_EQ(raw.Value("SELECT count(*) FROM review").toInt(), 2);
}

TEST(ReviewCommandTest, AnUnknownDealAndBadArgumentsAreRefused) {
  TempFolder dir;
  // With no history at all the deal is not found, and the folder stays empty.
  EXPECT_THROW(RunReviewCommand({"--deal", "1", "--data-dir", dir.path}), CliNotFound) << "no history at all";
  EXPECT_TRUE(dir.Names().empty()) << "no file is made";
  LoadVersion2Fixture(dir.File());
  // The fixture holds only deal 1, so deal 2 is not found.
  EXPECT_THROW(RunReviewCommand({"--deal", "2", "--data-dir", dir.path}), CliNotFound);
  const std::vector<std::vector<std::string>> badArguments = {{},
                                                              {"--deal", "0"},
                                                              {"--deal", "x"},
                                                              {"--deal", "1", "--samples", "0"},
                                                              {"--deal", "1", "--threads", "0"},
                                                              {"--deal", "1", "extra"},
                                                              {"--deal", "1", "--seed", "3"}};
  for (const std::vector<std::string>& bad : badArguments) {
    std::vector<std::string> args = bad;
    // The data folder is added to every case, so the only fault left is the one listed.
    args.insert(args.end(), {"--data-dir", dir.path});
    EXPECT_THROW(RunReviewCommand(args), CliError) << testing::PrintToString(bad);
  }
  // Through the tool itself, a missing deal exits with 1 and a bad argument with 2.
  EXPECT_EQ(RunToolStatus("review --deal 2 --data-dir " + dir.path), 1);
  EXPECT_EQ(RunToolStatus("review --deal 1 --samples 0 --data-dir " + dir.path), 2);
}

}  // namespace
