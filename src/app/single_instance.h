// One game per user and per data folder: the first start listens on a local
// socket; a later start asks it to bring its windows forward and ends. The
// runtime lock and the socket live only in a folder no other account can
// write, so nobody else can plant them; the data folder's own lock keeps two
// games off the same files whatever runtime folders they see.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/data_folder_lock.h"

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // First: this process is the first and listens for later starts. Running:
  // another game of this account runs here or on this data folder. Failed:
  // no private folder for the lock, DataFolderUnusable: the data folder's lock
  // cannot be taken; FailureReason() says why.
  enum class Claimed { First, Running, Failed, DataFolderUnusable };
  // What a later start's request came to. Forward: the first game's windows
  // came forward. Starting: it answered, but has no window to show yet.
  // Silent: no answer.
  enum class Answer { Forward, Starting, Silent };

  // dataDir: the game's data folder, ending in '/', whose private "run" folder
  // stands in when the user's runtime folder is unavailable.
  SingleInstance(const QString& name, const std::string& dataDir, QObject* parent = nullptr);
  ~SingleInstance() override;

  Claimed Claim();
  QString FailureReason() const { return m_failure; }
  // The folder of the lock and the socket once claimed.
  QString Folder() const { return m_folder; }
  // Running: the game that runs sees another runtime folder (only the data folder is shared).
  bool RunsElsewhere() const { return m_elsewhere; }
  // A later start: asks the first to come forward, waiting up to waitMs for
  // it to listen and to have a window to show.
  Answer AskFirstToComeForward(int waitMs = 5000);
  // The first: what a later start's request does; true when a window came
  // forward. Without it the answer is Starting.
  void SetComeForward(std::function<bool()> comeForward) { m_comeForward = std::move(comeForward); }

 private:
  void OnConnection();
  QString FirstSocket() const;

  QString m_name;
  std::string m_dataDir;
  QString m_folder;
  QString m_failure;
  bool m_elsewhere = false;
  std::unique_ptr<QLockFile> m_lock;
  DataFolderLock m_dataLock;
  QLocalServer* m_server = nullptr;
  std::function<bool()> m_comeForward;
};

// "quillan-<uid>": one name per user.
QString InstanceName();

// The user's runtime folder when only this account can write it, else
// <dataDir>run, made owner-only. Empty, with the reason in *why, when neither will do.
QString PrivateInstanceFolder(const std::string& dataDir, QString* why);
