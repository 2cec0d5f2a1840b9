// quillan-cli history and replay: the exact lines, the exit statuses, and
// that reading never creates or changes a file.
#include <sys/wait.h>

#include <cstdio>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history_support.h"

namespace {

// A deal built field by field rather than played, so every value the tool prints is known in
// advance; seat 2's nickname holds quotes so that escaping is tested, and the deal has one play
// and one pass.
DealRecord HandMadeDeal() {
  DealRecord r;
  r.started = "2026-12-13T12:00:00Z";
  r.ended = "2026-12-13T12:05:00Z";
  r.gameType = 1;
  r.level = 2;
  r.baseScore = 10;
  // Each seat gives nickname, whether it is human, avatar, then speed, conservativeness,
  // cooperation and randomness, in the order the JSON below prints them; the human seat's four
  // traits are zero.
  r.seats[1] = {"葡萄小丸子", false, 1, 50, 50, 65, 10};
  r.seats[2] = {"Tester \"x\"", true, 3, 0, 0, 0, 0};
  r.seats[3] = {"主席夸我帅", false, 10, 26, 58, 76, 5};
  r.clock = 12345;
  r.hands[1] = {0, 1};
  r.hands[2] = {2};
  r.hands[3] = {3};
  r.bottom = {4, 5, 6, 7};
  r.bids = {{1, 0}, {2, 2}};
  r.digger = 2;
  r.diggerBid = 2;
  // A play is seat, row and cards; seat 3's entry, with row -1 and no cards, is printed as
  // {"seat":3,"pass":true}, with no row or cards key.
  r.plays = {{2, 12, {48}}, {3, -1, {}}};
  r.winner = 2;
  r.scores[1] = -20;
  r.scores[2] = 40;
  r.scores[3] = -20;
  return r;
}

// The exact line history prints for HandMadeDeal written first: id 1, fields in a fixed order, the
// quotes in the nickname escaped, other nicknames kept as raw UTF-8, and forfeited and autoplay,
// never set above, printed as false.
const char* const kHandMadeJson =
    R"({"id":1,"started":"2026-12-13T12:00:00Z","ended":"2026-12-13T12:05:00Z","gameType":1,"level":2,)"
    R"("baseScore":10,"seats":[{"seat":1,"nickname":"葡萄小丸子","kind":"virtual","avatar":1,"speed":50,)"
    R"("conservativeness":50,"cooperation":65,"randomness":10},{"seat":2,"nickname":"Tester \"x\"",)"
    R"("kind":"human","avatar":3,"speed":0,"conservativeness":0,"cooperation":0,"randomness":0},)"
    R"({"seat":3,"nickname":"主席夸我帅","kind":"virtual","avatar":10,"speed":26,"conservativeness":58,)"
    R"("cooperation":76,"randomness":5}],"clock":12345,"hands":{"1":[0,1],"2":[2],"3":[3]},)"
    R"("bottom":[4,5,6,7],"bids":[{"seat":1,"bid":0},{"seat":2,"bid":2}],"digger":2,"diggerBid":2,)"
    R"("plays":[{"seat":2,"cards":[48],"row":12},{"seat":3,"pass":true}],"winner":2,"forfeited":false,)"
    R"("autoplay":false,"scores":{"1":-20,"2":40,"3":-20}})"
    "\n";

// Appends the deals in order, so the first gets id 1 and the next id 2; ASSERT_TRUE inside this
// void helper ends only the helper on failure, not the calling test.
void Write(const std::string& file, std::vector<DealRecord> deals) {
  HistoryWriter writer(file);
  for (DealRecord& r : deals) ASSERT_TRUE(writer.Append(r)) << writer.Detail();
}

// What the built binary did: its exit status, or -1 if it could not be started or did not exit
// normally, and everything it wrote to stdout and stderr.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// The real tool, for its exit statuses.
ToolRun RunTool(const std::string& args) {
  // Starts at -1, so a failed popen returns a status no test expects.
  ToolRun run{-1, {}, {}};
  TempFolder errors;
  const std::string errFile = errors.path + "/stderr";
  // popen reads only stdout, so stderr is redirected to a file in a temporary folder; the
  // arguments reach the shell as written, unquoted.
  FILE* pipe = popen((std::string(QUILLAN_CLI) + " " + args + " 2>" + errFile).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  // pclose waits for the tool and gives its wait status; WEXITSTATUS means something only when
  // WIFEXITED holds, so a tool killed by a signal reads as -1.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read only after pclose, once the tool has finished writing.
  run.err = ReadText(errFile);
  return run;
}

// Splits on newlines and drops them; a trailing newline adds no empty last line, so "a\nb\n" and
// "a\nb" both give two lines and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Two deals that differ only in seat 2's nickname and start time: plain and --json output match,
// --player matches a nickname exactly, quotes included, and a nickname seated in both deals
// selects both.
TEST(CliHistoryTest, PrintsEveryFieldOfADealOnOneLine) {
  TempFolder dir;
  DealRecord other = HandMadeDeal();
  other.seats[2].nickname = "Other";
  other.started = "2026-12-13T13:00:00Z";
  Write(dir.File(), {HandMadeDeal(), other});
  // Taken after writing, so the last check shows that reading made or removed no file.
  const std::set<std::string> files = dir.Names();

  const std::string all = RunHistoryCommand({"--data-dir", dir.path});
  ASSERT_EQ(Lines(all).size(), 2u);
  EXPECT_EQ(all.substr(0, all.find('\n') + 1), kHandMadeJson);
  EXPECT_EQ(RunHistoryCommand({"--json", "--data-dir", dir.path}), all);
  // Only the first deal has this nickname, so its line alone comes back.
  EXPECT_EQ(RunHistoryCommand({"--data-dir", dir.path, "--player", "Tester \"x\""}), kHandMadeJson);
  EXPECT_EQ(Lines(RunHistoryCommand({"--player", "主席夸我帅", "--data-dir", dir.path})).size(), 2u);
  EXPECT_EQ(RunHistoryCommand({"--player", "nobody", "--data-dir", dir.path}), "");
  // One row per deal and nothing else: the JSON's scalar fields in its order.
  EXPECT_EQ(RunHistoryCommand({"--csv", "--data-dir", dir.path}),
            "1,2026-12-13T12:00:00Z,2026-12-13T12:05:00Z,1,2,10,12345,2,2,2,false,false\n"
            "2,2026-12-13T13:00:00Z,2026-12-13T12:05:00Z,1,2,10,12345,2,2,2,false,false\n");
  EXPECT_EQ(dir.Names(), files);
}

// With no history file the listing is empty in both formats and no file appears; two formats at
// once, an empty or missing --player value, --deal and a stray argument each throw CliError.
TEST(CliHistoryTest, NoFileIsNoDealsAndABadFileOrArgumentIsAnError) {
  TempFolder dir;
  EXPECT_EQ(RunHistoryCommand({"--data-dir", dir.path}), "");
  EXPECT_EQ(RunHistoryCommand({"--csv", "--data-dir", dir.path}), "");
  EXPECT_TRUE(dir.Names().empty());

  const struct {
    std::vector<std::string> args;
  } bad[] = {{{"--json", "--csv"}}, {{"--player", ""}}, {{"--deal", "1"}}, {{"extra"}}, {{"--player"}}};
  for (const auto& c : bad) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", dir.path});
    EXPECT_THROW(RunHistoryCommand(args), CliError) << args[0];
  }

  // A file that is not a database is an error, yet it stays byte for byte as it was, and the real
  // tool exits 2 with nothing on stdout.
  WriteText(dir.File(), "not a database at all");
  EXPECT_THROW(RunHistoryCommand({"--data-dir", dir.path}), CliError);
  EXPECT_EQ(ReadText(dir.File()), "not a database at all");
  // This is the name dir.File() gives, so the failed open created nothing beside it.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"history.sqlite"});
  const ToolRun run = RunTool("history --data-dir " + dir.path);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
}

// A file with a row that cannot be read is damaged (status 2, one line on
// stderr naming the deal), but every readable deal is still printed.
TEST(CliHistoryTest, ADamagedRowIsNamedAndTheOtherDealsListed) {
  TempFolder dir;
  Write(dir.File(), {HandMadeDeal(), HandMadeDeal(), HandMadeDeal()});
  {
    RawDatabase raw(dir.File());
    // Breaks only deal 2's plays column, so its row is still there but cannot be parsed; the scope
    // ends RawDatabase before the command opens the file.
    raw.Exec("UPDATE deal SET plays = '[[2,' WHERE id = 2");
  }
  const std::set<std::string> files = dir.Names();
  std::string out;
  try {
    // The callback keeps what was printed before the throw, so the deals around the broken one can
    // still be checked.
    RunHistoryCommand({"--data-dir", dir.path}, [&](const std::string& text) { out += text; });
    ADD_FAILURE() << "a damaged row must be named";
  } catch (const CliError& e) {
    EXPECT_NE(std::string(e.what()).find("deal 2 cannot be read"), std::string::npos) << e.what();
  }
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 2u) << out;
  EXPECT_EQ(lines[0] + "\n", kHandMadeJson);
  // Deal 3 still follows, so the broken row is skipped rather than ending the listing.
  EXPECT_EQ(lines[1].rfind(R"({"id":3,)", 0), 0u) << lines[1];

  const ToolRun run = RunTool("history --csv --data-dir " + dir.path);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(Lines(run.out).size(), 2u) << run.out;
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("deal 2"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Names(), files);
}

// The deals a killed game left in the log are listed even when the log's
// shared memory file has gone, and listing them makes no file.
TEST(CliHistoryTest, DealsStillInTheLogAreListed) {
  TempFolder running, left;
  HistoryWriter writer(running.File());
  for (int k = 0; k < 3; ++k) {
    DealRecord r = HandMadeDeal();
    ASSERT_TRUE(writer.Append(r)) << writer.Detail();
  }
  // Copied while the writer is still open, and with no -shm file beside them.
  for (const char* suffix : {"", "-wal"})
    WriteText(left.File() + suffix, ReadText(running.File() + suffix));
  const std::set<std::string> files = left.Names();
  const ToolRun run = RunTool("history --csv --data-dir " + left.path);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).size(), 3u) << run.out;
  EXPECT_EQ(left.Names(), files);
}

// Deal 2 is deal 1 with seat 1's score off by 5: replay prints one line per bid and per play
// entry, then a verdict, and exits 0 only when the deal is consistent.
TEST(CliHistoryTest, ReplayPrintsEachBidAndPlayThenItsVerdict) {
  TempFolder dir;
  DealRecord good = RecordedDeal(3);
  DealRecord bad = good;
  bad.scores[1] += 5;
  Write(dir.File(), {good, bad});
  const std::set<std::string> files = dir.Names();

  std::string out;
  const auto collect = [&](const std::string& text) { out += text; };
  EXPECT_EQ(RunReplayCommand({"--deal", "1", "--data-dir", dir.path}, collect), 0);
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), good.bids.size() + good.plays.size() + 1);
  EXPECT_EQ(lines.front(), R"({"seat":)" + std::to_string(good.bids[0].seat) + R"(,"bid":)" +
                               std::to_string(good.bids[0].bid) + "}");
  EXPECT_EQ(lines.back(), R"({"consistent":true,"reason":""})");
  const ToolRun consistent = RunTool("replay --deal 1 --data-dir " + dir.path);
  EXPECT_EQ(consistent.status, 0);
  EXPECT_EQ(consistent.out, out);

  out.clear();
  EXPECT_EQ(RunReplayCommand({"--deal", "2", "--data-dir", dir.path}, collect), 1)
      << "an inconsistent deal must not end with status 0";
  EXPECT_NE(Lines(out).back().find(R"({"consistent":false,"reason":"seat 1's score change)"), std::string::npos)
      << out;
  EXPECT_EQ(RunTool("replay --deal 2 --data-dir " + dir.path).status, 1);

  // Deal 3 does not exist, x is not a number and the last has no --deal at all; args[1] in the
  // message is the deal value, or the folder path in the last case.
  for (const CliArguments& args : {CliArguments{"--deal", "3", "--data-dir", dir.path},
                                   CliArguments{"--deal", "x", "--data-dir", dir.path},
                                   CliArguments{"--data-dir", dir.path}})
    EXPECT_THROW(RunReplayCommand(args, collect), CliError) << args[1];
  const ToolRun missing = RunTool("replay --deal 3 --data-dir " + dir.path);
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(dir.Names(), files);
}

}  // namespace
