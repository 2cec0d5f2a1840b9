// A kill -9 at any moment of writing loses at most the deal being written and
// never leaves a file the game or a reader would take for damaged.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "history_support.h"

extern char** environ;

namespace {

pid_t StartWriter(const std::string& file) {
  pid_t child = 0;
  char* argv[] = {const_cast<char*>(HISTORY_WRITER_CHILD), const_cast<char*>(file.c_str()), nullptr};
  return posix_spawn(&child, HISTORY_WRITER_CHILD, nullptr, nullptr, argv, environ) == 0 ? child : -1;
}

// Whether the writer was killed, not stopped by itself.
bool Kill(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

// How long the writer takes to its first deal on this machine: much longer
// under a sanitizer or beside other tests than alone.
std::chrono::microseconds TimeToFirstDeal() {
  TempFolder dir;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = StartWriter(dir.File());
  if (child < 0) return {};
  std::vector<DealRecord> deals;
  while (deals.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    HistoryReader reader(dir.File());
    if (reader.Open() == HistoryReader::Status::Ok) reader.ReadDeals(deals);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  Kill(child);
  return std::chrono::duration_cast<std::chrono::microseconds>(took);
}

TEST(HistoryKillTest, KillingTheWriterAtRandomMomentsNeverDamagesTheFile) {
  TempFolder dir;
  const std::string file = dir.File();
  std::mt19937 random(20261213);
  // From before the file exists to well into a run of writes.
  const int latest = static_cast<int>(std::max<std::int64_t>(150000, 3 * TimeToFirstDeal().count() / 2));
  std::size_t seen = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = StartWriter(file);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, latest)(random)));
    ASSERT_TRUE(Kill(child)) << "the writer stopped by itself";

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
