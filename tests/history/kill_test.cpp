// A kill -9 at any moment of writing loses at most the deal being written and
// never leaves a file the game or a reader would take for damaged.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "history_support.h"

extern char** environ;

namespace {

TEST(HistoryKillTest, KillingTheWriterAtRandomMomentsNeverDamagesTheFile) {
  TempFolder dir;
  const std::string file = dir.File();
  std::mt19937 random(20261213);
  std::size_t seen = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t child = 0;
    char* argv[] = {const_cast<char*>(HISTORY_WRITER_CHILD), const_cast<char*>(file.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&child, HISTORY_WRITER_CHILD, nullptr, nullptr, argv, environ), 0);
    // From before the file exists to well into a run of writes.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    HistoryReader reader(file);
    const HistoryReader::Status opened = reader.Open();
    if (opened == HistoryReader::Status::Missing) continue;  // killed before its first deal
    ASSERT_EQ(opened, HistoryReader::Status::Ok) << reader.Error();
    std::vector<DealRecord> deals;
    ASSERT_TRUE(reader.ReadDeals(deals)) << reader.Error();
    EXPECT_GE(deals.size(), seen) << "a deal once written is never lost";
    seen = deals.size();
    RawDatabase raw(file);
    EXPECT_EQ(raw.Value("PRAGMA quick_check").toString(), QStringLiteral("ok"));
  }
  EXPECT_GT(seen, 0u) << "the writer never got to write";
  {
    RawDatabase raw(file);
    EXPECT_EQ(raw.Value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
  }
  HistoryWriter writer(file);
  EXPECT_TRUE(writer.Open()) << writer.Detail();
  EXPECT_EQ(writer.Fault(), HistoryFault::None);
  EXPECT_TRUE(writer.KeptCopy().empty());
  EXPECT_EQ(dir.Names().count("history.sqlite"), 1u);
  for (const std::string& name : dir.Names()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

}  // namespace
