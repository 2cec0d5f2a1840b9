/*
 * Tests reading, checking, repairing and writing the settings file that holds the window placement
 * and the virtual and human player rosters. Layout tests build files byte by byte with the fixture
 * and parse them in memory. File tests place bytes in a temporary data folder, call LoadSettings,
 * and check the status, the reason text, the defaults that replace unusable data, and any copy
 * kept beside the file. A damaged or repaired file is copied aside before a save may replace it,
 * and a file that can be neither read nor kept aside must not be replaced. Saving tests force
 * failures and kills and check that the old file survives whole.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "players/gbk.h"
#include "players/save_cfg_file.h"
#include "save_cfg_fixture.h"

namespace {

// Compares the two records byte for byte over their whole size, so every field and every byte of
// the nickname buffer must match.
bool SameRecord(const CARDPLAYER& a, const CARDPLAYER& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// This is the state every failed or missing load must leave: the 15 built-in virtual players, no
// humans, nobody current, an 800 by 600 window at 0,0, and not maximized.
void ExpectDefaults(const SettingsData& d) {
  const auto builtIns = BuiltInVirtualPlayers();
  ASSERT_EQ(d.rosters.m_virtualPlayers.Size(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(SameRecord(d.rosters.m_virtualPlayers.At(i), builtIns[i])) << i;
  EXPECT_EQ(d.rosters.m_humanPlayers.Size(), 0);
  EXPECT_EQ(d.rosters.m_currentHuman, -1);
  EXPECT_EQ(d.m_windowRect[0], 0);
  EXPECT_EQ(d.m_windowRect[1], 0);
  EXPECT_EQ(d.m_windowRect[2], 800);
  EXPECT_EQ(d.m_windowRect[3], 600);
  EXPECT_EQ(d.m_windowMaximized, 0);
}

// ---- byte layout ----------------------------------------------------------------

TEST(SettingsFormat, HandBuiltFileRoundTripsByteForByte) {
  HandFile f;
  f.currentHuman = 0;
  f.rect[0] = -8, f.rect[1] = 20, f.rect[2] = 1290, f.rect[3] = 1010;
  f.maximized = 1;
  // Bytes after the terminator are not significant but must survive.
  f.virtuals.push_back(HandRecord({{rec::avatar, 28}, {rec::playerKind, 1}, {rec::totalScore, -300},
                                   {rec::deals, 7}, {rec::losses, 3}, {rec::wins, 4}, {rec::digs, 2},
                                   {rec::speed, 11}, {rec::conservativeness, 22},
                                   {rec::cooperation, 33}, {rec::randomness, 100}},
                                  std::string("ab\0junk", 7)));
  f.virtuals.push_back(HandRecord({{rec::avatar, 0}, {rec::playerKind, 2}}, "cd"));
  Bytes human = HandRecord({{rec::avatar, 5}, {rec::seat1VP, 1}, {rec::seat3VP, 0}, {rec::soundOn, 0},
                            {rec::animFrames, 10}, {rec::sortBigFirst, 0}, {rec::clockwise, 1},
                            {rec::bgColor, 2}, {rec::cardBack, 9}, {rec::level, 3},
                            {rec::autoChangeVP, 0}, {rec::totalScore, 120}},
                           "\xCD\xDA\xBF\xD3");  // 挖坑 in GBK
  human[rec::hotKeyVk] = 0x7A;                   // uint16 F11
  human[rec::hotKeyMods] = 0x05;                 // Shift+Alt
  f.humans.push_back(human);
  const Bytes bytes = f.Build();
  // The size is 25 header bytes (currentHuman, four rect values, a one-byte maximized flag, the
  // virtual count at offset 21), then a 4-byte human count, then three 120-byte records: 389
  // bytes.
  ASSERT_EQ(bytes.size(), 29u + 3 * 120);

  SettingsData d;
  const LoadResult r = ParseSettings(bytes, d);
  ASSERT_EQ(r.status, LoadStatus::Ok) << r.reason;
  EXPECT_EQ(r.reason, "");
  // The stored index 0 is kept in storedCurrentHuman, while the loaded roster has nobody current.
  EXPECT_EQ(d.rosters.m_currentHuman, -1);
  EXPECT_EQ(d.storedCurrentHuman, 0);
  EXPECT_EQ(d.m_windowRect[0], -8);
  EXPECT_EQ(d.m_windowRect[3], 1010);
  EXPECT_EQ(d.m_windowMaximized, 1);
  const CARDPLAYER& v0 = d.rosters.m_virtualPlayers.At(0);
  EXPECT_EQ(v0.avatar, 28);
  EXPECT_EQ(v0.totalScore, -300);
  EXPECT_EQ(v0.losses, 3);
  EXPECT_EQ(v0.wins, 4);
  EXPECT_EQ(v0.digs, 2);
  EXPECT_EQ(v0.conservativeness, 22);
  EXPECT_EQ(v0.randomness, 100);
  EXPECT_STREQ(v0.nickname, "ab");
  // A playerKind of 2 in the bytes reads back as PLAYER_CUSTOM.
  EXPECT_EQ(d.rosters.m_virtualPlayers.At(1).playerKind, PLAYER_CUSTOM);
  const CARDPLAYER& h = d.rosters.m_humanPlayers.At(0);
  EXPECT_EQ(h.seat1VP, 1);
  EXPECT_EQ(h.seat3VP, 0);
  EXPECT_EQ(h.cardBack, 9);
  EXPECT_EQ(h.hotKeyVk, 0x7A);
  EXPECT_EQ(h.hotKeyMods, 5);
  EXPECT_EQ(h.level, 3);
  EXPECT_EQ(NicknameUtf8(h), "挖坑");

  // Setting the current human back to 0 makes serialization reproduce every byte, including the
  // junk after the first nickname's terminator.
  d.rosters.m_currentHuman = 0;
  EXPECT_EQ(SerializeSettings(d), bytes);
}

// A fresh set is 25 + 15 × 120 + 4 = 1829 bytes, with -1 at offset 0, 800 at 12, the count 15 at
// 21 and the human count 0 at 1825. One more virtual player and three humans give 25 + 16 × 120 +
// 4 + 3 × 120 = 2309 bytes, which moves the human count to 25 + 1920 = 1945.
TEST(SettingsFormat, SizesOfTheDocumentedExamples) {
  SettingsData d;
  const Bytes fresh = SerializeSettings(d);
  EXPECT_EQ(fresh.size(), 1829u);
  EXPECT_EQ(I32At(fresh, 0), -1);
  EXPECT_EQ(I32At(fresh, 12), 800);
  EXPECT_EQ(I32At(fresh, 21), 15);
  EXPECT_EQ(I32At(fresh, 1825), 0);

  d.rosters.m_virtualPlayers.Append(NewCustomVirtualPlayer());
  for (int i = 0; i < 3; ++i) d.rosters.m_humanPlayers.Append(CARDPLAYER{});
  const Bytes grown = SerializeSettings(d);
  EXPECT_EQ(grown.size(), 2309u);
  EXPECT_EQ(I32At(grown, 21), 16);
  EXPECT_EQ(I32At(grown, 1945), 3);
}

// ---- loading --------------------------------------------------------------------

TEST(SettingsFile, CurrentHumanIsStoredButLoadsAsNobody) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  EXPECT_EQ(ReadStoredCurrentHuman(dir), -1);  // no file yet

  SettingsData d;
  for (int i = 0; i < 3; ++i) d.rosters.m_humanPlayers.Append(CARDPLAYER{});
  // Index 2 is saved and can be read without a full load through ReadStoredCurrentHuman, but
  // LoadSettings still leaves the roster with nobody current.
  d.rosters.m_currentHuman = 2;
  ASSERT_TRUE(SaveSettings(dir, d));
  EXPECT_EQ(ReadStoredCurrentHuman(dir), 2);

  SettingsData loaded;
  EXPECT_EQ(LoadSettings(dir, loaded).status, LoadStatus::Ok);
  EXPECT_EQ(loaded.rosters.m_currentHuman, -1);
  EXPECT_EQ(loaded.storedCurrentHuman, 2);
  EXPECT_EQ(loaded.rosters.m_humanPlayers.Size(), 3);
}

TEST(SettingsFile, MissingFileGivesDefaultsAndWritesNothing) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  SettingsData d;
  d.rosters.m_humanPlayers.Append(CARDPLAYER{});  // must be replaced
  const LoadResult r = LoadSettings(dir, d);
  EXPECT_EQ(r.status, LoadStatus::Missing);
  ExpectDefaults(d);
  // Loading does not create a missing file, so the save folder stays empty.
  EXPECT_TRUE(FolderNames(home.SaveDir()).empty());
}

struct DamagedCase {
  const char* name;
  std::function<Bytes()> bytes;
  const char* reasonHas;
};

// The set has 15 virtual and 2 human players: 25 + 1800 + 4 + 240 = 2069 bytes.
Bytes ValidBytes() { return ValidHandFile(15, 2).Build(); }
Bytes WithI32(Bytes b, std::size_t at, std::int32_t v) {
  PutI32At(b, at, v);
  return b;
}
Bytes Resized(Bytes b, std::size_t size) {
  b.resize(size, 0);
  return b;
}
// The human count follows the 15 virtual records at 25 + 1800 = 1825. The second human starts past
// that 4-byte count and the first human's 120 bytes, at 1949.
constexpr std::size_t kHumanCountAt = 25 + 15 * 120;
constexpr std::size_t kVirtualAt = 25;
constexpr std::size_t kSecondHumanAt = kHumanCountAt + 4 + 120;

// ValidBytes with the second human's deals, wins, losses and digs.
Bytes WithStats(std::int32_t deals, std::int32_t wins, std::int32_t losses, std::int32_t digs) {
  Bytes b = ValidBytes();
  for (const auto& [offset, value] :
       {std::pair{rec::deals, deals}, {rec::wins, wins}, {rec::losses, losses}, {rec::digs, digs}})
    PutI32At(b, kSecondHumanAt + offset, value);
  return b;
}

TEST(SettingsFile, DamagedFilesLoadDefaultsAndAreKeptAside) {
  // Each case breaks one check: a header under 25 bytes, a virtual count of -1, 0, 1 or 100001, a
  // human count of -3 or 101, a size that differs from what the counts need, or statistics the
  // game cannot produce. For example, 25 + 7 × 120 + 5 = 870 bytes ends five bytes into the eighth
  // virtual record.
  const DamagedCase cases[] = {
      {"empty", [] { return Bytes{}; }, "too short"},
      {"header cut", [] { return Resized(ValidBytes(), 24); }, "too short"},
      {"negative virtual count", [] { return WithI32(ValidBytes(), 21, -1); }, "virtual-player count -1"},
      {"absurd virtual count", [] { return WithI32(ValidBytes(), 21, 100001); }, "100001"},
      {"no virtual players", [] { return WithI32(ValidBytes(), 21, 0); }, "virtual-player count 0"},
      {"one virtual player", [] { return ValidHandFile(1, 0).Build(); }, "virtual-player count 1"},
      {"negative human count", [] { return WithI32(ValidBytes(), kHumanCountAt, -3); }, "human-player count -3"},
      {"absurd human count", [] { return WithI32(ValidBytes(), kHumanCountAt, 101); }, "human-player count 101"},
      {"ends inside virtual players", [] { return Resized(ValidBytes(), 25 + 7 * 120 + 5); }, "ends inside"},
      {"one byte short", [] { return Resized(ValidBytes(), ValidBytes().size() - 1); }, "need"},
      {"trailing byte", [] { return Resized(ValidBytes(), ValidBytes().size() + 1); }, "need"},
      {"count smaller than the records", [] { return WithI32(ValidBytes(), 21, 14); }, "need"},
      // Statistics the game can never have written; the count of deals from a flipped byte among them.
      {"deals without wins or losses", [] { return WithI32(ValidBytes(), kVirtualAt + rec::deals, 1000019); },
       "virtual player 0 has 0 wins and 0 losses in 1000019 deals"},
      {"more wins than deals", [] { return WithStats(3, 4, 0, 0); }, "human player 1 has 4 wins and 0 losses in 3"},
      {"negative deals", [] { return WithStats(-2, 0, 0, 0); }, "human player 1 has a negative count"},
      {"negative losses", [] { return WithStats(0, 1, -1, 0); }, "a negative count"},
      {"negative digs", [] { return WithStats(2, 1, 1, -1); }, "a negative count"},
      {"more digs than deals", [] { return WithStats(2, 1, 1, 3); }, "3 digs in 2 deals"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    const Bytes original = c.bytes();
    WriteBytes(home.File(), original);

    SettingsData d;
    const LoadResult r = LoadSettings(dir, d);
    EXPECT_EQ(r.status, LoadStatus::Damaged);
    EXPECT_NE(r.reason.find(c.reasonHas), std::string::npos) << r.reason;
    ExpectDefaults(d);
    // The kept copy sits beside the file, its name starting with the file's path and .damaged-,
    // and it holds the original bytes.
    ASSERT_EQ(r.keptCopy.rfind(home.File() + ".damaged-", 0), 0u) << r.keptCopy;
    EXPECT_EQ(ReadBytes(r.keptCopy), original);
    // Because the bad bytes are kept, a save may now replace the file.
    EXPECT_TRUE(r.MayReplaceFile());

    // The next save writes a fresh file and leaves the damaged one alone.
    ASSERT_TRUE(SaveSettings(dir, d));
    EXPECT_EQ(ReadBytes(r.keptCopy), original);
    // The new file is the 1829-byte default set.
    EXPECT_EQ(ReadBytes(home.File()).size(), 1829u);
  }
}

// Whatever the game itself can write loads as it stands: a score of any sign,
// no digs at all, every deal dug, counters held at their limit.
TEST(SettingsFile, PossibleStatisticsLoadAsTheyAre) {
  // Each case is written into the second human's record of ValidBytes at offset 1949 and parsed in
  // memory. Equal counts such as four digs in four deals must load without a repair, as must a
  // score of any size or sign and INT32_MAX wins with 12 losses in INT32_MAX deals.
  const struct {
    const char* name;
    std::int32_t deals, wins, losses, digs, score;
  } cases[] = {
      {"nothing played", 0, 0, 0, 0, 0},
      {"lost every deal", 5, 0, 5, 0, -3000},
      {"dug every deal", 4, 3, 1, 4, 15},
      {"a score beyond any one deal", 1, 1, 0, 1, 1000000},
      {"counters at their limit", INT32_MAX, INT32_MAX, 12, 7, INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = WithStats(c.deals, c.wins, c.losses, c.digs);
    PutI32At(bytes, kSecondHumanAt + rec::totalScore, c.score);
    SettingsData d;
    const LoadResult r = ParseSettings(bytes, d);
    ASSERT_EQ(r.status, LoadStatus::Ok) << r.reason;
    EXPECT_FALSE(r.Repaired()) << r.reason;
    const CARDPLAYER& h = d.rosters.m_humanPlayers.At(1);
    EXPECT_EQ(std::vector<std::int32_t>({h.deals, h.wins, h.losses, h.digs, h.totalScore}),
              std::vector<std::int32_t>({c.deals, c.wins, c.losses, c.digs, c.score}));
  }
}

TEST(SettingsFile, DamagedFilesNeverOverwriteAnEarlierCopy) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  std::set<std::string> kept;
  // Each one-byte file is too short for a header, so each load keeps a copy. Three distinct names
  // show that a later copy never reuses an earlier one's name.
  for (std::uint8_t i = 0; i < 3; ++i) {  // all within the same second, most likely
    WriteBytes(home.File(), Bytes{i});
    SettingsData d;
    const LoadResult r = LoadSettings(dir, d);
    EXPECT_EQ(ReadBytes(r.keptCopy), Bytes{i});
    kept.insert(r.keptCopy);
  }
  EXPECT_EQ(kept.size(), 3u);
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(name).size(), 1u);
}

struct UnreadableCase {
  const char* name;
  std::function<void(const TempDataHome&)> prepare;
  int error;
};

// A file that is there but cannot be read may be perfectly sound (another
// account's, say): it is neither moved nor to be saved over.
TEST(SettingsFile, UnreadableFileStaysWhereItIs) {
  // Reading a folder fails with EISDIR, the pipe with EINVAL and a file of mode 0 with EACCES. The
  // reason must carry strerror's text for that code.
  const UnreadableCase cases[] = {
      {"a folder in its place", [](const TempDataHome& h) { std::filesystem::create_directory(h.File()); }, EISDIR},
      {"a pipe in its place", [](const TempDataHome& h) { mkfifo(h.File().c_str(), 0600); }, EINVAL},
      {"a file this account may not read",
       [](const TempDataHome& h) {
         WriteBytes(h.File(), ValidBytes());
         chmod(h.File().c_str(), 0);
       },
       EACCES},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    c.prepare(home);
    // The inode and mode are taken before loading and compared afterwards; the same inode shows
    // that the entry was neither renamed nor replaced.
    struct stat before {};
    ASSERT_EQ(lstat(home.File().c_str(), &before), 0);
    ASSERT_TRUE(WithPermissionBits(home, [&] {
      SettingsData d;
      const LoadResult r = LoadSettings(dir, d);
      EXPECT_EQ(r.status, LoadStatus::Unreadable);
      EXPECT_EQ(r.readError, c.error);
      EXPECT_NE(r.reason.find(std::strerror(c.error)), std::string::npos) << r.reason;
      EXPECT_EQ(r.keptCopy, "");
      EXPECT_FALSE(r.MayReplaceFile());
      ExpectDefaults(d);
    }));
    // No kept copy and no temporary file appears beside save.cfg.
    EXPECT_EQ(FolderNames(home.SaveDir()), std::set<std::string>{"save.cfg"});
    struct stat after {};
    ASSERT_EQ(lstat(home.File().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // Only the regular file is opened again; its read permission is restored first, and its bytes
    // must still equal ValidBytes.
    if (S_ISREG(after.st_mode)) {
      chmod(home.File().c_str(), 0600);
      EXPECT_EQ(ReadBytes(home.File()), ValidBytes());
    }
  }
}

// A damaged file that cannot be moved aside, or a repaired one that cannot be
// copied, holds the only record of what it held: no save may replace it.
TEST(SettingsFile, FileThatCannotBeKeptIsNotToBeReplaced) {
  HandFile repairable = ValidHandFile(3, 1);
  // A bgColor of 7 is out of range, so this file loads as Ok but needs a repair, and with it a
  // kept copy.
  PutI32At(repairable.humans[0], rec::bgColor, 7);
  const struct {
    const char* name;
    Bytes bytes;
    LoadStatus status;
  } cases[] = {{"damaged", Resized(ValidBytes(), 100), LoadStatus::Damaged},
               {"repaired", repairable.Build(), LoadStatus::Ok}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    WriteBytes(home.File(), c.bytes);
    // Mode 0500 lets the save folder be read but not written, so no copy can be made beside the
    // file, and keepError is EACCES.
    chmod(home.SaveDir().c_str(), 0500);
    ASSERT_TRUE(WithPermissionBits(home, [&] {
      SettingsData d;
      const LoadResult r = LoadSettings(dir, d);
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.keptCopy, "");
      EXPECT_EQ(r.keepError, EACCES);
      EXPECT_FALSE(r.MayReplaceFile());
    }));
    // Write permission is given back before the folder is listed and the file is read back
    // unchanged.
    chmod(home.SaveDir().c_str(), 0700);
    EXPECT_EQ(FolderNames(home.SaveDir()), std::set<std::string>{"save.cfg"});
    EXPECT_EQ(ReadBytes(home.File()), c.bytes);
  }
}

struct RepairCase {
  const char* name;
  std::function<void(HandFile&)> damage;
  std::function<void(const SettingsData&)> check;
  const char* reasonHas;
};

TEST(SettingsFile, UnusableValuesAreRepaired) {
  const auto virtual0 = [](const SettingsData& d) { return d.rosters.m_virtualPlayers.At(0); };
  const auto human0 = [](const SettingsData& d) { return d.rosters.m_humanPlayers.At(0); };
  // Each case damages one field of a file with 3 virtual players and 1 human, then checks the new
  // value and the old -> new text in the reason. Avatars of 29 and -4 become 1, and personality
  // values are clamped to 0..100. Seat choices that point past the three virtual players, below
  // zero, or at one player twice become 0/1.
  const RepairCase cases[] = {
      {"avatar too big", [](HandFile& f) { PutI32At(f.virtuals[0], rec::avatar, 29); },
       [&](const SettingsData& d) { EXPECT_EQ(virtual0(d).avatar, 1); }, "avatar 29 -> 1"},
      {"avatar negative", [](HandFile& f) { PutI32At(f.humans[0], rec::avatar, -4); },
       [&](const SettingsData& d) { EXPECT_EQ(human0(d).avatar, 1); }, "avatar -4 -> 1"},
      {"personality above 100", [](HandFile& f) { PutI32At(f.virtuals[0], rec::speed, 150); },
       [&](const SettingsData& d) { EXPECT_EQ(virtual0(d).speed, 100); }, "speed 150 -> 100"},
      {"personality below 0", [](HandFile& f) { PutI32At(f.virtuals[0], rec::randomness, -7); },
       [&](const SettingsData& d) { EXPECT_EQ(virtual0(d).randomness, 0); }, "randomness -7 -> 0"},
      {"seat past the roster", [](HandFile& f) { PutI32At(f.humans[0], rec::seat1VP, 3); },
       [&](const SettingsData& d) {
         EXPECT_EQ(human0(d).seat1VP, 0);
         EXPECT_EQ(human0(d).seat3VP, 1);
       },
       "seat1VP/seat3VP 3/1 -> 0/1"},
      {"seat negative", [](HandFile& f) { PutI32At(f.humans[0], rec::seat3VP, -1); },
       [&](const SettingsData& d) { EXPECT_EQ(human0(d).seat3VP, 1); }, "0/-1 -> 0/1"},
      {"both seats the same player",
       [](HandFile& f) {
         PutI32At(f.humans[0], rec::seat1VP, 2);
         PutI32At(f.humans[0], rec::seat3VP, 2);
       },
       [&](const SettingsData& d) {
         EXPECT_EQ(human0(d).seat1VP, 0);
         EXPECT_EQ(human0(d).seat3VP, 1);
       },
       "2/2 -> 0/1"},
      {"nickname without terminator",
       [](HandFile& f) { std::memset(f.virtuals[0].data() + rec::nickname, 'n', 32); },
       [&](const SettingsData& d) { EXPECT_EQ(std::string(virtual0(d).nickname), std::string(31, 'n')); },
       "cut to 31 bytes"},
      {"human option out of range", [](HandFile& f) { PutI32At(f.humans[0], rec::bgColor, 3); },
       [&](const SettingsData& d) { EXPECT_EQ(human0(d).bgColor, 1); }, "bgColor 3 -> 1"},
      {"maximized flag not 0 or 1", [](HandFile& f) { f.maximized = 7; },
       [](const SettingsData& d) { EXPECT_EQ(d.m_windowMaximized, 1); }, "maximized flag 7 -> 1"},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    HandFile f = ValidHandFile(3, 1);
    c.damage(f);
    const Bytes original = f.Build();
    WriteBytes(home.File(), original);
    SettingsData d;
    const LoadResult r = LoadSettings(dir, d);
    EXPECT_EQ(r.status, LoadStatus::Ok);
    EXPECT_NE(r.reason.find(c.reasonHas), std::string::npos) << r.reason;
    EXPECT_EQ(d.rosters.m_virtualPlayers.Size(), 3);
    EXPECT_EQ(d.rosters.m_humanPlayers.Size(), 1);
    c.check(d);

    // The file as it was is kept before the first save writes the repairs over it.
    EXPECT_TRUE(r.Repaired());
    ASSERT_EQ(r.keptCopy.rfind(home.File() + ".repaired-", 0), 0u) << r.keptCopy;
    EXPECT_EQ(ModeOf(r.keptCopy), 0600u);
    EXPECT_TRUE(r.MayReplaceFile());
    ASSERT_TRUE(SaveSettings(dir, d));
    EXPECT_EQ(ReadBytes(r.keptCopy), original);
    // The save writes the repaired values, so the file changes while the copy still holds the
    // original bytes.
    EXPECT_NE(ReadBytes(home.File()), original);
    // A sound file is not copied.
    SettingsData again;
    const LoadResult clean = LoadSettings(dir, again);
    EXPECT_FALSE(clean.Repaired()) << clean.reason;
    EXPECT_EQ(clean.keptCopy, "");
    // Loading the saved file again needs no repair and makes no copy, which leaves only save.cfg
    // and the one .repaired- copy.
    EXPECT_EQ(FolderNames(home.SaveDir()).size(), 2u);
  }
}

TEST(SettingsFile, ManyRepairsKeepTheReasonShort) {
  // Every one of the 2000 records needs a repair. The reason names some of them and counts the
  // rest, so 2000 − 8 = 1992 remain as "and 1992 more".
  HandFile f = ValidHandFile(2000, 0);
  for (Bytes& r : f.virtuals) PutI32At(r, rec::avatar, 99);
  SettingsData d;
  const LoadResult r = ParseSettings(f.Build(), d);
  EXPECT_EQ(r.status, LoadStatus::Ok);
  EXPECT_LT(r.reason.size(), 400u);
  EXPECT_NE(r.reason.find("and 1992 more"), std::string::npos) << r.reason;
}

// ---- saving ---------------------------------------------------------------------

SettingsData WithHumans(int m) {
  SettingsData d;
  for (int i = 0; i < m; ++i) d.rosters.m_humanPlayers.Append(CARDPLAYER{});
  return d;
}

struct FailedSaveCase {
  const char* name;
  // Tries the save under the failure and returns WriteSettings' result.
  std::function<int(const TempDataHome&, const SettingsData&)> save;
  int error;
};

// The child writes under a 1000-byte file size limit, and the five-human set needs 1829 + 5 × 120
// = 2429 bytes, so the write runs past the limit. _exit skips exit handlers in the forked copy,
// and the exit status carries WriteSettings' error code; -1 stands for a child that did not exit
// normally.
int SaveWithFileSizeLimit(const TempDataHome& home, const SettingsData& d) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead, like a full disk
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(WriteSettings(home.DataDir(), d));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SettingsSave, FailedSaveSaysWhyAndLeavesTheOldFileAsItWas) {
  const FailedSaveCase cases[] = {
      {"folder not writable",
       [](const TempDataHome& home, const SettingsData& d) {
         chmod(home.SaveDir().c_str(), 0500);
         int error = -1;
         EXPECT_TRUE(WithPermissionBits(home, [&] { error = WriteSettings(home.DataDir(), d); }));
         chmod(home.SaveDir().c_str(), 0700);
         return error;
       },
       EACCES},
      {"disk full in the middle of writing", SaveWithFileSizeLimit, EFBIG},
  };
  for (const FailedSaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataHome home;
    const std::string dir = InitDataFolder();
    // The old file holds one human, 1949 bytes, written before any failure is set up.
    ASSERT_TRUE(SaveSettings(dir, WithHumans(1)));
    const Bytes old = ReadBytes(home.File());

    EXPECT_EQ(c.save(home, WithHumans(5)), c.error);
    EXPECT_EQ(ReadBytes(home.File()), old);
    EXPECT_EQ(FolderNames(home.SaveDir()), std::set<std::string>{"save.cfg"});  // no temporary left
  }
}

TEST(SettingsSave, NoPlaceForTheFileSaysWhy) {
  TempDataHome home;
  std::filesystem::create_directories(home.DataDir());
  WriteBytes(home.SaveDir(), Bytes{1});  // a file where the folder should be
  // When the save folder's path is a plain file, saving fails with ENOTDIR and leaves that file
  // alone; an empty data folder path gives ENOENT.
  EXPECT_EQ(WriteSettings(home.DataDir(), SettingsData{}), ENOTDIR);
  EXPECT_EQ(ReadBytes(home.SaveDir()), Bytes{1});
  EXPECT_EQ(WriteSettings("", SettingsData{}), ENOENT);
}

TEST(SettingsSave, KilledSaveNeverLeavesATruncatedFile) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  // The two sizes differ, 1829 and 6629 bytes, so a file cut short by the kill would match
  // neither.
  const SettingsData small = WithHumans(0), large = WithHumans(40);
  const Bytes smallBytes = SerializeSettings(small), largeBytes = SerializeSettings(large);
  ASSERT_TRUE(SaveSettings(dir, small));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      // The child saves without pause, switching between the two sets, until it is killed.
      for (bool flip = false;; flip = !flip) SaveSettings(dir, flip ? small : large);
    }
    // The kill comes 2 ms after the fork in round 0 and 1.7 ms later in each further round, up to
    // 20.7 ms, so it lands at different points within a save.
    usleep(static_cast<useconds_t>(2000 + 1700 * round));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const Bytes now = ReadBytes(home.File());
    EXPECT_TRUE(now == smallBytes || now == largeBytes) << "round " << round << ": " << now.size() << " bytes";
  }
  // A save killed before its rename leaves a temporary file; the next start clears it.
  SettingsData d;
  EXPECT_EQ(LoadSettings(dir, d).status, LoadStatus::Ok);
  EXPECT_EQ(FolderNames(home.SaveDir()), std::set<std::string>{"save.cfg"});
}

// Only what a killed save of ours can have left goes: a plain file of this
// account named as mkostemp names them. Anything else that looks alike stays.
TEST(SettingsSave, StartUpRemovesOnlyOurOwnLeftoverTemporaryFiles) {
  TempDataHome home;
  const std::string dir = InitDataFolder();
  ASSERT_TRUE(SaveSettings(dir, WithHumans(1)));
  const std::string save = home.SaveDir() + "/";
  // Of these, only Ab12Cd and zzzzzz match six letters or digits after save.cfg.tmp- as plain
  // files of this account, so only they are removed. The dotted name, the three- and
  // seven-character names, the other prefix, the folder, the link and the file owned by uid 65534
  // stay.
  for (const char* name : {"save.cfg.tmp-Ab12Cd", "save.cfg.tmp-zzzzzz", "save.cfg.tmp-my.cfg", "save.cfg.tmp-old",
                           "save.cfg.tmp-Ab12Cd7", "notes.tmp-Ab12Cd"})
    WriteBytes(save + name, Bytes{1, 2});
  std::filesystem::create_directory(save + "save.cfg.tmp-Folder");
  std::filesystem::create_symlink(save + "save.cfg", save + "save.cfg.tmp-Link00");
  std::set<std::string> stays = {"save.cfg",          "save.cfg.tmp-my.cfg", "save.cfg.tmp-old",
                                 "save.cfg.tmp-Ab12Cd7", "notes.tmp-Ab12Cd",  "save.cfg.tmp-Folder",
                                 "save.cfg.tmp-Link00"};
  // Another account's file (root can make one here).
  if (geteuid() == 0) {
    WriteBytes(save + "save.cfg.tmp-Other1", Bytes{3});
    ASSERT_EQ(lchown((save + "save.cfg.tmp-Other1").c_str(), 65534, 65534), 0);
    stays.insert("save.cfg.tmp-Other1");
  }

  SettingsData d;
  EXPECT_EQ(LoadSettings(dir, d).status, LoadStatus::Ok);
  EXPECT_EQ(FolderNames(home.SaveDir()), stays);
  // The file with the look-alike name keeps its bytes.
  EXPECT_EQ(ReadBytes(save + "save.cfg.tmp-my.cfg"), (Bytes{1, 2}));
}

// ---- data folder ----------------------------------------------------------------

TEST(DataFolder, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;   // nullptr: unset
    const char* home;  // nullptr: unset
    std::string expected;
  };
  const char* pwHome = getpwuid(getuid())->pw_dir;
  // An absolute XDG_DATA_HOME is used, with repeated trailing slashes reduced to one. A relative
  // or empty one falls back to HOME/.local/share, and with neither variable set the home folder
  // comes from the password database.
  const Case cases[] = {
      {"/data/x", "/home/p", "/data/x/kessel3/"},
      {"/data/x//", "/home/p", "/data/x/kessel3/"},
      {"relative/x", "/home/p", "/home/p/.local/share/kessel3/"},
      {"", "/home/p/", "/home/p/.local/share/kessel3/"},
      {nullptr, "/home/p", "/home/p/.local/share/kessel3/"},
      {nullptr, nullptr, std::string(pwHome) + "/.local/share/kessel3/"},
  };
  TempDataHome restoreXdg;
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(DataFolderPath(), c.expected);
  }
  // HOME is put back after the loop; if it was unset, it comes back set to an empty string.
  setenv("HOME", oldHome.c_str(), 1);
}

TEST(DataFolder, CreatesOwnerOnlyFoldersAndFile) {
  TempDataHome home;
  setenv("XDG_DATA_HOME", (home.root + "/a/b").c_str(), 1);  // parents missing too
  const mode_t oldMask = umask(0277);  // the folders stay usable (and private) whatever the umask
  const std::string dir = InitDataFolder();
  umask(oldMask);
  EXPECT_EQ(dir, home.root + "/a/b/kessel3/");
  // Every folder made, parents included, is 0700, although the umask 0277 would have removed the
  // owner's write bit.
  for (const char* sub : {"/a", "/a/b", "/a/b/kessel3", "/a/b/kessel3/save"})
    EXPECT_EQ(ModeOf(home.root + sub), 0700u) << sub;
  ASSERT_TRUE(SaveSettings(dir, SettingsData{}));
  // The saved file is readable and writable by its owner only.
  EXPECT_EQ(ModeOf(dir + "save/save.cfg"), 0600u);
}

TEST(DataFolder, CreateFolderPathContract) {
  TempDataHome home;
  const std::string base = home.root;
  // CreateFolderPath returns true when the whole path exists as folders afterwards, whether it
  // made them now or they were already there. It returns false when a part of the path is a plain
  // file, which stays untouched.
  EXPECT_TRUE(CreateFolderPath(base + "/p/q/r/"));  // trailing '/' dropped, parents made
  EXPECT_TRUE(std::filesystem::is_directory(base + "/p/q/r"));
  EXPECT_TRUE(CreateFolderPath(base + "/p/q"));  // already there
  EXPECT_TRUE(CreateFolderPath(base));
  WriteBytes(base + "/file", Bytes{1});
  EXPECT_FALSE(CreateFolderPath(base + "/file"));  // a file is not a folder
  EXPECT_FALSE(CreateFolderPath(base + "/file/sub"));
  EXPECT_EQ(ReadBytes(base + "/file"), Bytes{1});
}

}  // namespace
