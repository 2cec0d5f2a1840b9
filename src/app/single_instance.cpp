#include "app/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
constexpr char COME_FORWARD[] = "come-forward\n";
constexpr int CONNECT_TRIES = 20;
constexpr int CONNECT_WAIT_MS = 100;
}  // namespace

QString InstanceName() { return QStringLiteral("quillan-%1").arg(getuid()); }

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance() {
  if (m_server) m_server->close();
}

namespace {
// The user's runtime folder (owner-only), else the temporary folder.
QString RuntimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QDir::tempPath() : folder;
}
}  // namespace

bool SingleInstance::Claim() {
  // The lock decides who is first; the socket only carries the request, so a
  // socket left behind by a killed game cannot turn a first start away.
  m_lock = std::make_unique<QLockFile>(QDir(RuntimeFolder()).filePath(m_name + QStringLiteral(".lock")));
  m_lock->setStaleLockTime(0);
  if (!m_lock->tryLock(0)) return false;

  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString socket = QDir(RuntimeFolder()).filePath(m_name);
  QLocalServer::removeServer(socket);
  m_server->listen(socket);
  connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
  return true;
}

bool SingleInstance::AskFirstToComeForward() {
  // The first game may still be starting: give it a moment to listen.
  for (int attempt = 0; attempt < CONNECT_TRIES; ++attempt) {
    QLocalSocket socket;
    socket.connectToServer(QDir(RuntimeFolder()).filePath(m_name));
    if (socket.waitForConnected(CONNECT_WAIT_MS)) {
      socket.write(COME_FORWARD);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return true;
    }
    QThread::msleep(CONNECT_WAIT_MS);
  }
  return false;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() == COME_FORWARD) emit ComeForwardRequested();
      }
    });
  }
}
