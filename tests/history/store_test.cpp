// The history file: what a deal's row holds, the schema's versions, and the
// files the game must never let stop a deal.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "history/history_schema.h"
#include "history/pending_deals.h"
#include "history_support.h"

namespace {

// Compares field by field rather than whole records, so a failure names the field. The id is left
// out because it depends on the file the deal went into.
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
    // The five seat settings are gathered into vectors so that one check covers them all.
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
  EXPECT_EQ(a.networked, b.networked);
  EXPECT_EQ(a.autoplay, b.autoplay);
}

// EXPECT rather than ASSERT: a failed open or read still returns whatever was read.
std::vector<DealRecord> ReadAll(const std::string& file) {
  HistoryReader reader(file);
  std::vector<DealRecord> deals;
  EXPECT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
  EXPECT_TRUE(reader.ReadDeals(deals)) << reader.Error();
  return deals;
}

// A human at seat 2 and a few marks the self-played deals do not have.
DealRecord SampleDeal(int k) {
  // A cache of the first four self-played deals, grown only as far as k % 4 needs, and kept across
  // tests. Example: k = 5 uses played[1], and is marked autoplay (5 is odd) and networked (5 % 3
  // == 2).
  static std::vector<DealRecord> played;
  while (static_cast<int>(played.size()) <= k % 4) played.push_back(RecordedDeal(static_cast<int>(played.size())));
  DealRecord r = played[k % 4];
  r.seats[2].human = true;
  // A space and quotes in the nickname test how text is escaped on the way in and out.
  r.seats[2].nickname = "玩家 \"一号\"";
  r.autoplay = k % 2 == 1;
  r.networked = k % 3 == 2;
  return r;
}

// Append is called without Open, so opening is left to Append itself. A failed ASSERT returns only
// from this helper.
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
      // Ids are given by the write and start at 1 in a new file.
      EXPECT_EQ(r.id, k + 1);
      written.push_back(r);
    }
    struct stat st {};
    ASSERT_EQ(stat(dir.File().c_str(), &st), 0);
    // Masking with 0777 drops the file-type bits and leaves only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The write-ahead log exists only while the writer is open, which is why these checks sit
    // inside its scope.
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
    // Builds the version-1 schema directly by migrating from 0 to 1. The rows below are then
    // inserted by hand in that layout: deal 7 with one play and one pass, seat 2 human at -60, the
    // others at 30.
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
    // Read before any writer opens it, so the version-1 file as it stands must already be
    // readable.
    EXPECT_FALSE(old[0].autoplay);
  }
  HistoryWriter writer(dir.File());
  ASSERT_TRUE(writer.Open()) << writer.Detail();
  DealRecord r = SampleDeal(1);
  ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  // The new deal follows the highest id already in the file, 7, so it gets 8.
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
  EXPECT_FALSE(all[0].networked);
  RawDatabase raw(dir.File());
  // Appending through the writer has upgraded the file to the current version.
  EXPECT_EQ(raw.Value("PRAGMA user_version").toInt(), HISTORY_SCHEMA_VERSION);
}

TEST(HistoryStoreTest, AFileFromANewerVersionIsLeftAlone) {
  TempFolder dir;
  WriteSampleDeals(dir.File(), 1);
  {
    RawDatabase raw(dir.File());
    // A schema version above the current one marks the file as coming from a newer program.
    raw.Exec("PRAGMA user_version = 99");
  }
  const std::string before = ReadText(dir.File());
  HistoryWriter writer(dir.File());
  // The writer refuses both to open and to append. It changes no byte of the file and leaves no
  // other file beside it.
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
  // Label for the trace.
  const char* name;
  // Builds the damaged bytes from the path of a valid history file.
  std::string (*make)(const std::string& validFile);
};

const Damage kDamage[] = {
    {"plain text", [](const std::string&) { return std::string("these are not the deals you are looking for\n"); }},
    {"cut short",
     [](const std::string& valid) {
       const std::string bytes = ReadText(valid);
       // Half the file plus 100 bytes, so the start of the database survives.
       return bytes.substr(0, bytes.size() / 2 + 100);
     }},
    {"header over garbage",
     [](const std::string& valid) {
       std::string bytes = ReadText(valid);
       // Keeps the first 100 bytes, the SQLite file header, and overwrites everything after with a
       // fixed byte pattern.
       for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
       return bytes;
     }},
};

// For each kind of damage, the reader must not accept the file. The writer must then move it aside
// byte for byte and start a new history whose first deal is id 1.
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
    // Either the open reports Damaged or reading the deals fails; which of the two happens depends
    // on the damage.
    EXPECT_TRUE(status == HistoryReader::Status::Damaged || !before.ReadDeals(deals))
        << "a reader must not take it for a history";

    HistoryWriter writer(dir.File());
    ASSERT_TRUE(writer.Open()) << writer.Detail();
    EXPECT_EQ(writer.Fault(), HistoryFault::Damaged);
    ASSERT_FALSE(writer.KeptCopy().empty());
    // rfind with position 0 tests whether the kept copy's path begins with the history path plus
    // ".damaged-".
    EXPECT_EQ(writer.KeptCopy().rfind(dir.File() + ".damaged-", 0), 0u) << writer.KeptCopy();
    EXPECT_EQ(ReadText(writer.KeptCopy()), damaged);
    DealRecord r = SampleDeal(3);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(ReadAll(dir.File()).size(), 1u);
  }
}

// A database without the history's tables is Foreign: the writer does not open it and changes no
// byte. A folder in the file's place is Foreign too.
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

// A deal that finds the file locked is kept beside it, owner-only, and goes
// in with the next deal that can be written, in the order they were played.
TEST(HistoryStoreTest, ALockedFileKeepsTheDealForTheNextOneThatCanBeWritten) {
  // Another connection holds an exclusive transaction with an uncommitted insert. The writer's
  // Append fails as Locked and keeps the deal in the pending file. The rollback then removes the
  // stray row.
  TempFolder dir;
  HistoryWriter writer(dir.File());
  DealRecord first = SampleDeal(0);
  ASSERT_TRUE(writer.Append(first));
  const std::string kept = PendingDealsPath(dir.File());
  DealRecord locked = SampleDeal(1);
  // A clock value no other sample has, so the kept deal can be told apart when it comes back.
  locked.clock = 111;
  {
    RawDatabase other(dir.File());
    other.Exec("BEGIN EXCLUSIVE");
    other.Exec("INSERT INTO deal (started, ended, game_type, level, base_score, clock, hands, bottom, bids, plays,"
               " digger, digger_bid, winner, forfeited) VALUES ('', '', 1, 1, 1, 0, '', '', '', '', 0, 0, 0, 0)");
    EXPECT_FALSE(writer.Append(locked));
    EXPECT_EQ(writer.Fault(), HistoryFault::Locked);
    other.Exec("ROLLBACK");
  }
  struct stat st {};
  ASSERT_EQ(stat(kept.c_str(), &st), 0) << "the deal is kept on disk";
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  DealRecord next = SampleDeal(2);
  EXPECT_TRUE(writer.Append(next)) << writer.Detail();
  EXPECT_EQ(writer.Fault(), HistoryFault::None);
  const std::vector<DealRecord> deals = ReadAll(dir.File());
  // The first deal, then the kept one, then the next: the order they were played.
  ASSERT_EQ(deals.size(), 3u);
  ExpectSameDeal(deals[1], locked);
  EXPECT_EQ(deals[2].id, next.id);
  EXPECT_EQ(dir.Names().count("history.sqlite.pending"), 0u) << "written, so no longer kept";
}

// Kept deals outlive the run that kept them, and a run killed after writing
// them but before forgetting them does not write them twice.
TEST(HistoryStoreTest, KeptDealsAreWrittenByALaterRunOnlyOnce) {
  // Two deals are kept while the file is locked. A later writer writes them before its own deal,
  // giving 4 in all. The pending file is then put back as a kill would leave it, and the next
  // writer must still add only its own deal.
  TempFolder dir;
  WriteSampleDeals(dir.File(), 1);
  const std::string kept = PendingDealsPath(dir.File());
  std::vector<DealRecord> waiting = {SampleDeal(1), SampleDeal(2)};
  waiting[1].clock = 222;
  {
    HistoryWriter writer(dir.File());
    ASSERT_TRUE(writer.Open());
    RawDatabase other(dir.File());
    other.Exec("BEGIN EXCLUSIVE");
    // Both appends fail while the lock is held, so both deals wait in the pending file.
    for (DealRecord& r : waiting) EXPECT_FALSE(writer.Append(r));
    other.Exec("ROLLBACK");
  }
  const std::string keptText = ReadText(kept);
  ASSERT_FALSE(keptText.empty());
  {
    HistoryWriter writer(dir.File());
    DealRecord r = SampleDeal(3);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  }
  std::vector<DealRecord> deals = ReadAll(dir.File());
  ASSERT_EQ(deals.size(), 4u);
  ExpectSameDeal(deals[1], waiting[0]);
  ExpectSameDeal(deals[2], waiting[1]);
  // As a kill between the write and the removal would leave it.
  WriteText(kept, keptText);
  {
    HistoryWriter writer(dir.File());
    DealRecord r = SampleDeal(0);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  }
  // 4 deals plus the one new deal makes 5: the restored pending deals were not written again.
  EXPECT_EQ(ReadAll(dir.File()).size(), 5u) << "no deal twice";
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});
}

// A line of the kept deals' file holds every field of the deal.
TEST(HistoryStoreTest, AKeptDealComesBackWhole) {
  // A nickname with a newline and quotes must survive the trip through one line of the pending
  // file.
  DealRecord r = SampleDeal(3);
  r.forfeited = true;
  r.seats[1].nickname = "line\nbreak \"quoted\"";
  DealRecord back;
  ASSERT_TRUE(ParsePendingDealLine(PendingDealLine(r), back));
  ExpectSameDeal(back, r);
  EXPECT_EQ(PendingDealLine(r).find('\n'), std::string::npos);
  // Empty text, JSON of the wrong shape and text that is not JSON are all refused.
  for (const char* bad : {"", "{}", "[1,2]", "{\"started\":\"x\"}", "not json"})
    EXPECT_FALSE(ParsePendingDealLine(bad, back)) << bad;
}

TEST(HistoryStoreTest, AReadOnlyFileSkipsTheRowWithoutHarm) {
  // The superuser can write to a file even when its mode says read-only, so the test has nothing
  // to show there.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
  TempFolder dir;
  WriteSampleDeals(dir.File(), 1);
  chmod(dir.File().c_str(), 0400);
  const std::string before = ReadText(dir.File());
  HistoryWriter writer(dir.File());
  DealRecord r = SampleDeal(1);
  // Unlike a damaged file, a read-only one is neither copied aside nor changed; the new deal is
  // simply not written.
  EXPECT_FALSE(writer.Append(r));
  EXPECT_EQ(writer.Fault(), HistoryFault::Unwritable);
  EXPECT_TRUE(writer.KeptCopy().empty());
  EXPECT_EQ(ReadText(dir.File()), before);
  EXPECT_EQ(ReadAll(dir.File()).size(), 1u);
}

// A row that cannot be read is left out and named; every other deal is read.
TEST(HistoryStoreTest, ADamagedRowHidesNoOtherDeal) {
  TempFolder dir;
  // Of 20 deals, 7 gets broken bids, 12 broken plays, and 15 loses its seats.
  WriteSampleDeals(dir.File(), 20);
  {
    RawDatabase raw(dir.File());
    raw.Exec("UPDATE deal SET bids = '[[1,' WHERE id = 7");
    raw.Exec("UPDATE deal SET plays = 'not json' WHERE id = 12");
    raw.Exec("DELETE FROM seat WHERE deal_id = 15");
  }
  HistoryReader reader(dir.File());
  ASSERT_EQ(reader.Open(), HistoryReader::Status::Ok) << reader.Error();
  std::vector<DealRecord> deals;
  ASSERT_TRUE(reader.ReadDeals(deals)) << reader.Error();
  // ReadDeals leaves out the three bad deals (20 - 3 = 17) and lists their ids in order.
  EXPECT_EQ(deals.size(), 17u);
  EXPECT_EQ(reader.BadDeals(), (std::vector<std::int64_t>{7, 12, 15}));
  for (const DealRecord& r : deals) EXPECT_TRUE(r.id != 7 && r.id != 12 && r.id != 15) << r.id;

  // The human's summaries need only the bids; a deal without seats has no human.
  std::vector<DealSummary> summaries;
  ASSERT_TRUE(reader.ReadSummaries("玩家 \"一号\"", summaries)) << reader.Error();
  // Summaries read only the bids, so only deal 7 is bad. Deal 15 has no seats and so no human,
  // which leaves 20 - 2 = 18.
  EXPECT_EQ(summaries.size(), 18u);
  EXPECT_EQ(reader.BadDeals(), std::vector<std::int64_t>{7});

  DealRecord one;
  EXPECT_FALSE(reader.ReadDeal(7, one));
  EXPECT_NE(reader.Error().find("deal 7"), std::string::npos) << reader.Error();
  // BadDeals reflects only the latest read: a good single deal leaves it empty.
  EXPECT_TRUE(reader.ReadDeal(8, one)) << reader.Error();
  EXPECT_TRUE(reader.BadDeals().empty());
}

// What a killed game leaves once its shared memory file is gone: the deals
// are in the log, and a reader must see them without making any file.
TEST(HistoryStoreTest, AReaderSeesTheDealsOfALogWithoutItsSharedMemory) {
  // Copies the main file and its log, but not the shared memory file, into a second folder.
  TempFolder running, left;
  HistoryWriter writer(running.File());
  for (int k = 0; k < 3; ++k) {
    DealRecord r = SampleDeal(k);
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  }
  for (const char* suffix : {"", "-wal"})
    WriteText(left.File() + suffix, ReadText(running.File() + suffix));
  const std::set<std::string> files = left.Names();
  ASSERT_EQ(files, (std::set<std::string>{"history.sqlite", "history.sqlite-wal"}));
  EXPECT_EQ(ReadAll(left.File()).size(), 3u);
  // Reading must leave exactly the two copied files, with no new file made.
  EXPECT_EQ(left.Names(), files);
}

// A full disk is told as such, not as some other failure. The disk is a
// small file system of a private mount namespace; skipped where the system
// does not allow one.
TEST(HistoryStoreTest, AFullDiskIsKnownForWhatItIs) {
  TempFolder dir;
  // Inside a private user and mount namespace, a 256k tmpfs is mounted over the test folder and
  // the writer child runs there. If the mount fails the script exits 77.
  const std::string script = "mount -t tmpfs -o size=256k tmpfs " + dir.path + " || exit 77; exec " +
                             HISTORY_WRITER_CHILD + " " + dir.File();
  FILE* pipe = popen(("unshare -rm sh -c '" + script + "' 2>/dev/null").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  const bool said = std::fgets(line, sizeof line, pipe) != nullptr;
  const int status = pclose(pipe);
  // Anything but exit status 1 with a line printed, including 77 from a failed mount, counts as no
  // private file system and skips the test.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1 || !said) GTEST_SKIP() << "no private file system here";
  // The child's first line must begin with "fault " and the number of HistoryFault::Full.
  EXPECT_EQ(std::string(line).rfind("fault " + std::to_string(static_cast<int>(HistoryFault::Full)) + " ", 0), 0u)
      << line;
}

TEST(HistoryStoreTest, ReadingNeverCreatesAFile) {
  TempFolder dir;
  {
    HistoryReader reader(dir.File());
    // Opening a missing file reports Missing and does not create it.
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
    // The second deal may still sit only in the log, and the reader must see it there.
    EXPECT_EQ(ReadAll(dir.File()).size(), 2u) << "a reader sees what is still in the log";
  }
  EXPECT_EQ(ReadAll(dir.File()).size(), 2u);
  // Once the writer closes, only the main file is left.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});
}

}  // namespace
