// The settings file save/save.cfg in the data folder: both rosters, the last
// human and the window placement, in a fixed little-endian layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "players/roster.h"

struct SettingsData {
  PlayerRosters rosters;                       // m_currentHuman is always -1 after loading
  std::int32_t storedCurrentHuman = -1;        // what the file held at offset 0
  std::int32_t m_windowRect[4] = {0, 0, 800, 600};
  std::uint8_t m_windowMaximized = 0;
};

enum class LoadStatus { Ok, Missing, Damaged };

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::string reason;       // why a damaged file was not trusted, or what was repaired
  std::string keptCopy;     // path of the damaged file kept aside, if any
};

// $XDG_DATA_HOME/kessel3/ (or ~/.local/share/kessel3/), ending in '/'.
std::string DataFolderPath();
// Creates the folder and its missing parents (owner-only); true when it exists afterwards.
bool CreateFolderPath(const std::string& path);
// Creates <data folder>/save and returns the data folder.
std::string InitDataFolder();
std::string SettingsFilePath(const std::string& dataDir);

// Parses the bytes of a settings file (no file access).
LoadResult ParseSettings(const std::vector<std::uint8_t>& bytes, SettingsData& out);
std::vector<std::uint8_t> SerializeSettings(const SettingsData& in);

// Reads the file; missing -> defaults; damaged -> defaults and the file kept aside.
LoadResult LoadSettings(const std::string& dataDir, SettingsData& out);
// Writes atomically (temporary file, fsync, rename); false on failure, old file untouched.
bool SaveSettings(const std::string& dataDir, const SettingsData& in);
// The first 4 bytes of the file (the human last at the table), or -1.
int ReadStoredCurrentHuman(const std::string& dataDir);
