// The settings file on disk: reading it, keeping a file that was not sound
// under a new name, and writing it whole, so a player's records are safe from
// crashes and damage.
#include "players/save_cfg_file.h"

#include <cerrno>
#include <cstring>
#include <functional>

#include "players/kept_copy.h"
#include "players/whole_file.h"

std::string SettingsFilePath(const std::string& dataDir) {
  if (dataDir.empty() || dataDir.back() == '/') return dataDir + "save/save.cfg";
  return dataDir + "/save/save.cfg";
}

namespace {

// Keeps the settings file under <file>.<what>-<UTC time>[-n] by `keep`.
void KeepSettingsCopy(const std::string& file, const char* what, LoadResult& result,
                      const std::function<int(const std::string&)>& keep) {
  const KeptCopy kept = KeepUnderNewName(file, what, keep);
  result.keptCopy = kept.path;
  result.keepError = kept.error;
  if (kept.error != 0) result.reason += std::string("; it could not be kept: ") + std::strerror(kept.error);
}

// PeekSettings with the bytes that were judged.
LoadResult ReadSettings(const std::string& dataDir, SettingsData& out, std::vector<std::uint8_t>& bytes) {
  out = DefaultSettings();
  bytes.clear();
  if (dataDir.empty()) return LoadResult{LoadStatus::Missing, "no data folder", {}};
  const int err = ReadFileBytes(SettingsFilePath(dataDir), MAX_SETTINGS_FILE_BYTES + 1, bytes);
  // ENOTDIR: a file where the save folder should be; there is no settings file.
  if (err == ENOENT || err == ENOTDIR) return LoadResult{LoadStatus::Missing, {}, {}};
  if (err != 0) {
    LoadResult r;
    r.status = LoadStatus::Unreadable;
    r.reason = std::string("the file cannot be read: ") + std::strerror(err);
    r.readError = err;
    return r;
  }
  return ParseSettings(bytes, out);
}

}  // namespace

LoadResult PeekSettings(const std::string& dataDir, SettingsData& out) {
  std::vector<std::uint8_t> bytes;
  return ReadSettings(dataDir, out, bytes);
}

LoadResult LoadSettings(const std::string& dataDir, SettingsData& out) {
  std::vector<std::uint8_t> bytes;
  LoadResult result = ReadSettings(dataDir, out, bytes);
  if (dataDir.empty()) return result;
  // Left by a save that was killed: save.cfg itself is whole, so they hold nothing else.
  RemoveLeftoverTemporaries(SettingsFilePath(dataDir));
  const std::string file = SettingsFilePath(dataDir);
  if (result.status == LoadStatus::Damaged)
    KeepSettingsCopy(file, "damaged", result,
                     [&](const std::string& name) { return MoveAsideWithoutReplacing(file, name); });
  else if (result.Repaired())
    // The first save writes the repaired values over the file.
    KeepSettingsCopy(file, "repaired", result, [&](const std::string& name) { return WriteNewFile(name, bytes); });
  return result;
}

int WriteSettings(const std::string& dataDir, const SettingsData& in) {
  if (dataDir.empty()) return ENOENT;
  return ReplaceWholeFile(SettingsFilePath(dataDir), SerializeSettings(in));
}

bool SaveSettings(const std::string& dataDir, const SettingsData& in) { return WriteSettings(dataDir, in) == 0; }

int ReadStoredCurrentHuman(const std::string& dataDir) {
  if (dataDir.empty()) return -1;
  std::vector<std::uint8_t> bytes;
  if (ReadFileBytes(SettingsFilePath(dataDir), 4, bytes) != 0 || bytes.size() < 4) return -1;
  return StoredCurrentHuman(bytes);
}
