// quillan-cli roster: the verdict on a settings file, and nothing touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "save_cfg_fixture.h"

namespace {

// Name, size and modification time of everything under a folder.
std::map<std::string, std::pair<std::uintmax_t, long long>> Snapshot(const std::string& folder) {
  // Each entry, keyed by path, holds the size and the modification time in nanoseconds, so a
  // rewrite that keeps the size still changes the snapshot. lstat reports a link itself, and the
  // error_code overload lets a missing folder give an empty map instead of throwing.
  std::map<std::string, std::pair<std::uintmax_t, long long>> entries;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
    struct stat st {};
    lstat(e.path().c_str(), &st);
    entries[e.path().string()] = {static_cast<std::uintmax_t>(st.st_size),
                                  st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return entries;
}

struct RosterCase {
  const char* name;
  std::function<void(const TempDataHome&)> prepare;
  std::vector<std::string> expected;  // pieces of the one output line
};

TEST(RosterCommand, ReportsTheFileAndTouchesNothing) {
  const RosterCase cases[] = {
      {"ok",
       [](const TempDataHome& home) {
         HandFile f = ValidHandFile(2, 1);
         f.currentHuman = 0;
         f.rect[2] = 1024;
         // Five bytes are copied so that the terminator goes in with the name.
         std::memcpy(f.humans[0].data() + rec::nickname, "\xCD\xDA\xBF\xD3", 5);  // 挖坑
         PutI32At(f.humans[0], rec::deals, 7);
         PutI32At(f.humans[0], rec::wins, 7);
         WriteBytes(home.File(), f.Build());
       },
       {R"({"status":"ok","reason":"","currentHuman":0,"windowRect":[0,0,1024,600],"maximized":0,)",
        R"("virtualPlayers":[{"avatar":1,"playerKind":1,"totalScore":0,)",
        R"({"avatar":2,"playerKind":0,"totalScore":0,"deals":7,"losses":0,"wins":7,"seat1VP":0,)"
        R"("seat3VP":1,"soundOn":0,"animFrames":3,"sortBigFirst":0,"clockwise":0,"bgColor":1,)"
        R"("cardBack":0,"hotKeyVk":0,"hotKeyMods":0,"level":1,"autoChangeVP":0,"digs":0,"speed":0,)"
        R"("conservativeness":0,"cooperation":0,"randomness":0,"nickname":"挖坑"}]})"}},
      {"repaired",
       [](const TempDataHome& home) {
         HandFile f = ValidHandFile(2, 0);
         // An avatar of 40 is out of range, so the command names the repair in its reason, yet the
         // checks below show that the file still holds its 40.
         PutI32At(f.virtuals[1], rec::avatar, 40);
         WriteBytes(home.File(), f.Build());
       },
       {R"("status":"ok","reason":"repaired virtual player 1: avatar 40 -> 1")"}},
      {"missing", [](const TempDataHome&) {},
       {R"({"status":"missing","reason":"","currentHuman":-1,"windowRect":[0,0,800,600],"maximized":0,)",
        R"("nickname":"葡萄小丸子")", R"("nickname":"紫色妖姬"}],"humanPlayers":[]})"}},
      {"damaged",
       [](const TempDataHome& home) {
         HandFile f = ValidHandFile(15, 1);
         f.currentHuman = 3;
         Bytes b = f.Build();
         b.pop_back();
         WriteBytes(home.File(), b);
       },
       {R"({"status":"damaged","reason":"the file is 1948 bytes, its counts (15 virtual, 1 human) need 1949",)"
        R"("currentHuman":3,)",
        R"("nickname":"葡萄小丸子")", R"("humanPlayers":[]})"}},
  };
  for (const RosterCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    c.prepare(home);
    const auto before = Snapshot(home.root);
    const Bytes bytesBefore = ReadBytes(home.File());

    const std::string out = RunRosterCommand({"--data-dir", home.DataDir()});
    // The only newline is the last character, so the verdict is exactly one line.
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    for (const std::string& piece : c.expected) EXPECT_NE(out.find(piece), std::string::npos) << piece << "\n" << out;

    // The same snapshot and the same bytes after the command show that it keeps no damaged or
    // repaired copy beside the file and writes nothing.
    EXPECT_EQ(Snapshot(home.root), before);
    EXPECT_EQ(ReadBytes(home.File()), bytesBefore);
  }
}

TEST(RosterCommand, CreatesNoFolderAndRefusesBadArguments) {
  TempDataHome home;
  const std::string absent = home.root + "/nowhere";
  // A data folder that does not exist is reported as missing, and the command does not create it.
  EXPECT_NE(RunRosterCommand({"--data-dir", absent}).find(R"("status":"missing")"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(absent));
  // Without --data-dir it reads the game's own folder (here the test's XDG_DATA_HOME).
  EXPECT_NE(RunRosterCommand({}).find(R"("status":"missing")"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(home.root + "/xdg"));

  // A missing or empty value, an unknown option and a stray argument each throw CliError instead
  // of giving a verdict.
  EXPECT_THROW(RunRosterCommand({"--data-dir"}), CliError);
  EXPECT_THROW(RunRosterCommand({"--data-dir", ""}), CliError);
  EXPECT_THROW(RunRosterCommand({"--dir", absent}), CliError);
  EXPECT_THROW(RunRosterCommand({"extra"}), CliError);
}

}  // namespace
