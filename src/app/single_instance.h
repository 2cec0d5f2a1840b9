// One game per user: the first start listens on a local socket; a later start
// asks it to bring its windows forward and ends.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this process is the first; it then listens for later starts.
  bool Claim();
  // A later start: asks the first to come forward. False when nobody answered.
  bool AskFirstToComeForward();

 signals:
  void ComeForwardRequested();

 private:
  void OnConnection();

  QString m_name;
  std::unique_ptr<QLockFile> m_lock;
  QLocalServer* m_server = nullptr;
};

// "quillan-<uid>": one name per user.
QString InstanceName();
