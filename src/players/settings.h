// The settings file save/save.cfg in the data folder: both rosters, the last
// human and the window placement, in a fixed little-endian layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "players/roster.h"

struct SettingsData {
  PlayerRosters rosters;                       // m_currentHuman is always -1 after loading
  std::int32_t storedCurrentHuman = -1;        // what the file held at offset 0 (even if damaged)
  std::int32_t m_windowRect[4] = {0, 0, 800, 600};
  std::uint8_t m_windowMaximized = 0;
};

// Limits past which a count in the file is taken as damage, not data. A deal
// needs two different virtual players, so fewer than two cannot be used.
inline constexpr int MIN_VIRTUAL_PLAYERS_IN_FILE = 2;
inline constexpr int MAX_VIRTUAL_PLAYERS_IN_FILE = 100000;

// Unreadable: the file is there but reading it failed for a reason other than
// its absence (permissions, a folder in its place, an I/O error).
enum class LoadStatus { Ok, Missing, Damaged, Unreadable };

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::string reason;       // why a damaged file was not trusted, or what was repaired (empty: nothing)
  std::string keptCopy;     // the damaged file moved aside, or a copy of a repaired file as it was
  int readError = 0;        // errno of an unreadable file
  int keepError = 0;        // errno when a damaged or repaired file could not be kept

  bool Repaired() const { return status == LoadStatus::Ok && !reason.empty(); }
  // False when a save would destroy what is known only from the file on disk:
  // an unreadable file, or a damaged or repaired one of which no copy was kept.
  bool MayReplaceFile() const;
};

// $XDG_DATA_HOME/kessel3/ (or ~/.local/share/kessel3/), ending in '/'.
std::string DataFolderPath();
// Creates the folder and its missing parents (owner-only); true when a folder
// exists there afterwards (a trailing '/' is ignored).
bool CreateFolderPath(const std::string& path);
// Creates <data folder>/save and returns the data folder.
std::string InitDataFolder();
std::string SettingsFilePath(const std::string& dataDir);

// Parses the bytes of a settings file (no file access). Ok (possibly with
// repairs named in reason) or Damaged, in which case out holds the defaults.
LoadResult ParseSettings(const std::vector<std::uint8_t>& bytes, SettingsData& out);
// Offset 0 receives rosters.m_currentHuman, the human at the table now.
std::vector<std::uint8_t> SerializeSettings(const SettingsData& in);

// Reads and judges the file like LoadSettings but never changes, moves or
// creates anything: for read-only viewers.
LoadResult PeekSettings(const std::string& dataDir, SettingsData& out);
// Reads the file; missing or unreadable -> defaults, the file left as it is;
// damaged -> defaults and the file moved aside to save.cfg.damaged-<UTC time>
// (keptCopy), so the next save cannot destroy it; repaired -> a copy of the file
// as it was kept as save.cfg.repaired-<UTC time>.
LoadResult LoadSettings(const std::string& dataDir, SettingsData& out);
// Writes atomically (temporary file, fsync, rename): 0, or the errno of the step
// that failed (ENOENT without a data folder), the old file untouched.
int WriteSettings(const std::string& dataDir, const SettingsData& in);
// WriteSettings(...) == 0.
bool SaveSettings(const std::string& dataDir, const SettingsData& in);
// The first 4 bytes of the file (the human last at the table), or -1.
int ReadStoredCurrentHuman(const std::string& dataDir);
