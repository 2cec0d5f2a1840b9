// save.cfg over one run of the game: read at start-up, written at every
// write-back of the seats and at exit. The player is told, in a message box,
// about a file that was damaged, repaired or could not be read, and once for
// each kind of failed save; the game plays on in every case.
#pragma once

#include <set>
#include <string>

#include "players/save_cfg_file.h"

class QWidget;

class SaveCfgSession {
 public:
  // An empty dataDir: there is no place to keep anything.
  explicit SaveCfgSession(std::string dataDir);

  // Loads `data` (defaults when the file is missing, damaged or unreadable)
  // and tells the player what became of a file that was not sound.
  LoadResult Load(SettingsData& data, QWidget* parent);
  // Writes `data` unless that would destroy a file that could not be kept;
  // false when nothing was written.
  bool Save(const SettingsData& data, QWidget* parent);

  const std::string& DataDir() const { return m_dataDir; }
  bool Writable() const { return m_writable; }

 private:
  std::string m_dataDir;
  bool m_writable;
  std::set<int> m_toldErrors;  // kinds of failed save the player has heard of
};
