// The bytes of save/save.cfg: both rosters, the last human and the window
// placement, in a fixed little-endian layout, and how far they are trusted.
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

// The largest file those limits allow.
inline constexpr std::uint64_t MAX_SETTINGS_FILE_BYTES =
    29 + sizeof(CARDPLAYER) * (static_cast<std::uint64_t>(MAX_VIRTUAL_PLAYERS_IN_FILE) + MAX_HUMAN_PLAYERS);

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

// Parses the bytes of a settings file (no file access). Ok (possibly with
// repairs named in reason) or Damaged, in which case out holds the defaults.
LoadResult ParseSettings(const std::vector<std::uint8_t>& bytes, SettingsData& out);
// Offset 0 receives rosters.m_currentHuman, the human at the table now.
std::vector<std::uint8_t> SerializeSettings(const SettingsData& in);
// The human last at the table: the first 4 bytes, of which there must be 4.
std::int32_t StoredCurrentHuman(const std::vector<std::uint8_t>& bytes);
// What a missing or damaged file loads as. Built once: making the built-in
// players converts their nicknames.
const SettingsData& DefaultSettings();
