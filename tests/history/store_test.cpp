// The history file: what a deal's row holds, the schema's versions, and the
// files the game must never let stop a deal.
#include <sys/stat.h>
#include <unistd.h>

#include "history/history_schema.h"
#include "history_support.h"

namespace {

void ExpectSameDeal(const DealRecord& a, const DealRecord& b) {
  EXPECT_EQ(a.started, b.started);
  EXPECT_EQ(a.ended, b.ended);
  EXPECT_EQ(a.gameType, b.gameType);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.baseScore, b.baseScore);
  EXPECT_EQ(a.clock, b.clock);
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
    const SeatEntry& x = a.seats[seat];
    const SeatEntry& y = b.seats[seat];
    EXPECT_EQ(x.nickname, y.nickname);
    EXPECT_EQ(x.human, y.human);
    EXPECT_EQ(std::vector<int>({x.avatar, x.speed, x.conservativeness, x.cooperation, x.randomness}),
              std::vector<int>({y.avatar, y.speed, y.conservativeness, y.cooperation, y.randomness}));
    EXPECT_EQ(a.hands[seat], b.hands[seat]);
    EXPECT_EQ(a.scores[seat], b.scores[seat]);
  }
  EXPECT_EQ(a.bottom, b.bottom);
  ASSERT_EQ(a.bids.size(), b.bids.size());
  for (std::size_t i = 0; i < a.bids.size(); ++i) {
    EXPECT_EQ(a.bids[i].seat, b.bids[i].seat);
    EXPECT_EQ(a.bids[i].bid, b.bids[i].bid);
  }
  ASSERT_EQ(a.plays.size(), b.plays.size());
  for (std::size_t i = 0; i < a.plays.size(); ++i) {
    EXPECT_EQ(a.plays[i].seat, b.plays[i].seat);
    EXPECT_EQ(a.plays[i].row, b.plays[i].row);
    EXPECT_EQ(a.plays[i].cards, b.plays[i].cards);
  }
  EXPECT_EQ(a.digger, b.digger);
  EXPECT_EQ(a.diggerBid, b.diggerBid);
  EXPECT_EQ(a.winner, b.winner);
  EXPECT_EQ(a.forfeited, b.forfeited);
  EXPECT_EQ(a.autoplay, b.autoplay);
}

std::vector<DealRecord> ReadAll(const std::string& file) {
  HistoryReader reader(file);
  std::vector<DealRecord> deals;
  EXPECT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
  EXPECT_TRUE(reader.ReadDeals(deals)) << reader.Error();
  return deals;
}

// A human at seat 2 and a few marks the self-played deals do not have.
DealRecord SampleDeal(int k) {
  static std::vector<DealRecord> played;
  while (static_cast<int>(played.size()) <= k % 4) played.push_back(RecordedDeal(static_cast<int>(played.size())));
  DealRecord r = played[k % 4];
  r.seats[2].human = true;
  r.seats[2].nickname = "玩家 \"一号\"";
  r.autoplay = k % 2 == 1;
  return r;
}

void WriteSampleDeals(const std::string& file, int count) {
  HistoryWriter writer(file);
  for (int k = 0; k < count; ++k) {
    DealRecord r = SampleDeal(k);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  }
}

TEST(HistoryStoreTest, ADealComesBackAsItWasWrittenFromAnOwnerOnlyWalFile) {
  TempFolder dir;
  std::vector<DealRecord> written;
  {
    HistoryWriter writer(dir.File());
    ASSERT_TRUE(writer.Open()) << writer.Detail();
    for (int k = 0; k < 3; ++k) {
      DealRecord r = SampleDeal(k);
      ASSERT_TRUE(writer.Append(r)) << writer.Detail();
      EXPECT_EQ(r.id, k + 1);
      written.push_back(r);
    }
    struct stat st {};
    ASSERT_EQ(stat(dir.File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((dir.File() + "-wal").c_str(), &st), 0) << "the log is in use while the game runs";
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"}) << "closing folds the log back in";
  const std::vector<DealRecord> read = ReadAll(dir.File());
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].id, written[i].id);
    ExpectSameDeal(read[i], written[i]);
  }
  RawDatabase raw(dir.File());
  EXPECT_EQ(raw.Value("PRAGMA user_version").toInt(), HISTORY_SCHEMA_VERSION);
  EXPECT_EQ(raw.Value("PRAGMA application_id").toInt(), HISTORY_APPLICATION_ID);
  EXPECT_EQ(raw.Value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
}

TEST(HistoryStoreTest, AVersionOneFileIsBroughtForwardAndKeepsItsDeals) {
  TempFolder dir;
  {
    RawDatabase raw(dir.File());
    QSqlDatabase db = raw.Db();
    std::string error;
    ASSERT_TRUE(MigrateHistorySchema(db, 0, 1, error)) << error;
    raw.Exec(
        "INSERT INTO deal VALUES (7, '2026-01-02T03:04:05Z', '2026-01-02T03:09:00Z', 1, 2, 10, 1234,"
        " '[[0,1],[2,3],[4,5]]', '[6,7,8,9]', '[[1,0],[2,1]]', '[[2,5,[48]],[3,-1]]', 2, 1, 0, 1)");
    for (int seat = 1; seat <= 3; ++seat)
      raw.Exec("INSERT INTO seat VALUES (7, " + std::to_string(seat) + ", 'p" + std::to_string(seat) + "', '" +
               (seat == 2 ? "human" : "virtual") + "', 1, 2, 3, 4, 5, " + (seat == 2 ? "-60" : "30") + ")");
    EXPECT_EQ(raw.Value("PRAGMA user_version").toInt(), 1);
  }
  {
    // Read as it stands, before the game has touched it.
    const std::vector<DealRecord> old = ReadAll(dir.File());
    ASSERT_EQ(old.size(), 1u);
    EXPECT_FALSE(old[0].autoplay);
  }
  HistoryWriter writer(dir.File());
  ASSERT_TRUE(writer.Open()) << writer.Detail();
  DealRecord r = SampleDeal(1);
  ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  EXPECT_EQ(r.id, 8);
  const std::vector<DealRecord> all = ReadAll(dir.File());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, 7);
  EXPECT_EQ(all[0].plays.size(), 2u);
  EXPECT_EQ(all[0].plays[0].cards, std::vector<int>{48});
  EXPECT_TRUE(all[0].plays[1].IsPass());
  EXPECT_TRUE(all[0].forfeited);
  EXPECT_EQ(all[0].scores[2], -60);
  EXPECT_FALSE(all[0].autoplay);
  EXPECT_TRUE(all[1].autoplay);
  RawDatabase raw(dir.File());
  EXPECT_EQ(raw.Value("PRAGMA user_version").toInt(), HISTORY_SCHEMA_VERSION);
}

TEST(HistoryStoreTest, AFileFromANewerVersionIsLeftAlone) {
  TempFolder dir;
  WriteSampleDeals(dir.File(), 1);
  {
    RawDatabase raw(dir.File());
    raw.Exec("PRAGMA user_version = 99");
  }
  const std::string before = ReadText(dir.File());
  HistoryWriter writer(dir.File());
  EXPECT_FALSE(writer.Open());
  EXPECT_EQ(writer.Fault(), HistoryFault::Newer);
  DealRecord r = SampleDeal(1);
  EXPECT_FALSE(writer.Append(r));
  EXPECT_EQ(ReadText(dir.File()), before);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});
  HistoryReader reader(dir.File());
  EXPECT_EQ(reader.Open(), HistoryReader::Status::Newer);
}

// What a damaged file looks like: bytes that are no database, a database cut
// short, a header over garbage.
struct Damage {
  const char* name;
  std::string (*make)(const std::string& validFile);
};

const Damage kDamage[] = {
    {"plain text", [](const std::string&) { return std::string("these are not the deals you are looking for\n"); }},
    {"cut short",
     [](const std::string& valid) {
       const std::string bytes = ReadText(valid);
       return bytes.substr(0, bytes.size() / 2 + 100);
     }},
    {"header over garbage",
     [](const std::string& valid) {
       std::string bytes = ReadText(valid);
       for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
       return bytes;
     }},
};

TEST(HistoryStoreTest, ADamagedFileIsKeptAsideAndANewOneStarted) {
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    TempFolder dir;
    WriteSampleDeals(dir.File(), 12);
    const std::string damaged = damage.make(dir.File());
    WriteText(dir.File(), damaged);
    HistoryReader before(dir.File());
    const HistoryReader::Status status = before.Open();
    std::vector<DealRecord> deals;
    EXPECT_TRUE(status == HistoryReader::Status::Damaged || !before.ReadDeals(deals))
        << "a reader must not take it for a history";

    HistoryWriter writer(dir.File());
    ASSERT_TRUE(writer.Open()) << writer.Detail();
    EXPECT_EQ(writer.Fault(), HistoryFault::Damaged);
    ASSERT_FALSE(writer.KeptCopy().empty());
    EXPECT_EQ(writer.KeptCopy().rfind(dir.File() + ".damaged-", 0), 0u) << writer.KeptCopy();
    EXPECT_EQ(ReadText(writer.KeptCopy()), damaged);
    DealRecord r = SampleDeal(3);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(ReadAll(dir.File()).size(), 1u);
  }
}

TEST(HistoryStoreTest, SomeoneElsesFileIsLeftAlone) {
  TempFolder dir;
  {
    RawDatabase raw(dir.File());
    raw.Exec("CREATE TABLE notes (text TEXT)");
    raw.Exec("INSERT INTO notes VALUES ('mine')");
  }
  const std::string before = ReadText(dir.File());
  HistoryWriter writer(dir.File());
  EXPECT_FALSE(writer.Open());
  EXPECT_EQ(writer.Fault(), HistoryFault::Foreign);
  EXPECT_EQ(ReadText(dir.File()), before);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});

  TempFolder other;
  std::filesystem::create_directory(other.File());
  HistoryWriter onFolder(other.File());
  DealRecord r = SampleDeal(0);
  EXPECT_FALSE(onFolder.Append(r));
  EXPECT_EQ(onFolder.Fault(), HistoryFault::Foreign);
}

TEST(HistoryStoreTest, ALockedFileSkipsTheRowAndTheNextDealIsWrittenOnceItIsFree) {
  TempFolder dir;
  HistoryWriter writer(dir.File());
  DealRecord first = SampleDeal(0);
  ASSERT_TRUE(writer.Append(first));
  {
    RawDatabase other(dir.File());
    other.Exec("BEGIN EXCLUSIVE");
    other.Exec("INSERT INTO deal (started, ended, game_type, level, base_score, clock, hands, bottom, bids, plays,"
               " digger, digger_bid, winner, forfeited) VALUES ('', '', 1, 1, 1, 0, '', '', '', '', 0, 0, 0, 0)");
    DealRecord r = SampleDeal(1);
    EXPECT_FALSE(writer.Append(r));
    EXPECT_EQ(writer.Fault(), HistoryFault::Locked);
    other.Exec("ROLLBACK");
  }
  DealRecord r = SampleDeal(2);
  EXPECT_TRUE(writer.Append(r)) << writer.Detail();
  EXPECT_EQ(writer.Fault(), HistoryFault::None);
  EXPECT_EQ(ReadAll(dir.File()).size(), 2u);
}

TEST(HistoryStoreTest, AReadOnlyFileSkipsTheRowWithoutHarm) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
  TempFolder dir;
  WriteSampleDeals(dir.File(), 1);
  chmod(dir.File().c_str(), 0400);
  const std::string before = ReadText(dir.File());
  HistoryWriter writer(dir.File());
  DealRecord r = SampleDeal(1);
  EXPECT_FALSE(writer.Append(r));
  EXPECT_EQ(writer.Fault(), HistoryFault::Unwritable);
  EXPECT_TRUE(writer.KeptCopy().empty());
  EXPECT_EQ(ReadText(dir.File()), before);
  EXPECT_EQ(ReadAll(dir.File()).size(), 1u);
}

TEST(HistoryStoreTest, ReadingNeverCreatesAFile) {
  TempFolder dir;
  {
    HistoryReader reader(dir.File());
    EXPECT_EQ(reader.Open(), HistoryReader::Status::Missing);
  }
  EXPECT_TRUE(dir.Names().empty());
  {
    HistoryWriter writer(dir.File());
    DealRecord r = SampleDeal(0);
    ASSERT_TRUE(writer.Append(r));
    // While the game has it open, and after it has closed it.
    const std::set<std::string> open = dir.Names();
    EXPECT_EQ(ReadAll(dir.File()).size(), 1u);
    EXPECT_EQ(dir.Names(), open);
    DealRecord second = SampleDeal(1);
    ASSERT_TRUE(writer.Append(second));
    EXPECT_EQ(ReadAll(dir.File()).size(), 2u) << "a reader sees what is still in the log";
  }
  EXPECT_EQ(ReadAll(dir.File()).size(), 2u);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});
}

}  // namespace
