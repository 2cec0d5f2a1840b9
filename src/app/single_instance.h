// One game per user: the first start listens on a local socket; a later start
// asks it to bring its windows forward and ends. The lock and the socket live
// only in a folder no other account can write, so nobody else can plant them.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claimed { First, Running, Failed };

  // dataDir: the game's data folder, whose private "run" folder stands in
  // when the user's runtime folder is unavailable.
  SingleInstance(const QString& name, const std::string& dataDir, QObject* parent = nullptr);
  ~SingleInstance() override;

  // First: this process is the first and listens for later starts. Running:
  // another game of this account holds the lock. Failed: FailureReason() says why.
  Claimed Claim();
  QString FailureReason() const { return m_failure; }
  // The folder of the lock and the socket once claimed.
  QString Folder() const { return m_folder; }
  // A later start: asks the first to come forward. False when nobody answered.
  bool AskFirstToComeForward();

 signals:
  void ComeForwardRequested();

 private:
  void OnConnection();

  QString m_name;
  std::string m_dataDir;
  QString m_folder;
  QString m_failure;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer* m_server = nullptr;
};

// "quillan-<uid>": one name per user.
QString InstanceName();

// The user's runtime folder when only this account can write it, else
// <dataDir>run, made owner-only. Empty, with the reason in *why, when neither will do.
QString PrivateInstanceFolder(const std::string& dataDir, QString* why);
