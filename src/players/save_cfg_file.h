// The settings file save/save.cfg in the data folder on disk: read and judged
// without ever being lost (a damaged or repaired file is kept under a new
// name) and written whole. Its bytes are in save_cfg_layout.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "players/data_folder.h"
#include "players/save_cfg_layout.h"

std::string SettingsFilePath(const std::string& dataDir);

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
