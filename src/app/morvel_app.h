// The application: one instance per user, the resource files, the data
// folder and settings around the modal table window.
#pragma once

#include <QPointer>
#include <string>

#include "players/save_cfg_file.h"

class CMorvelDlg;
class SaveCfgSession;
class SingleInstance;

class CMorvelApp {
 public:
  // Runs the whole program; the exit code of the process.
  int InitInstance();

 private:
  bool LoadResourceFiles();
  // A later start asked: true when a window of this game came forward.
  bool ComeForward();
  // This start found another game: it comes forward, or the player hears why not.
  static int SecondStart(SingleInstance& instance);
  // The program ends from outside (a signal, the session's end, a lost
  // display): what the game holds goes to disk without a word to the player.
  void KeepBeforeTheEnd(const SaveCfgSession& file);

  SettingsData m_settings;
  std::string m_dataDir;
  QPointer<CMorvelDlg> m_window;
};
