#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "players/settings.h"

namespace {
constexpr char COME_FORWARD[] = "come-forward\n";
constexpr int CONNECT_TRIES = 20;
constexpr int CONNECT_WAIT_MS = 100;
}  // namespace

QString InstanceName() { return QStringLiteral("quillan-%1").arg(getuid()); }

SingleInstance::SingleInstance(const QString& name, const std::string& dataDir, QObject* parent)
    : QObject(parent), m_name(name), m_dataDir(dataDir) {}

SingleInstance::~SingleInstance() {
  if (m_server) m_server->close();
}

namespace {

// Ours, a folder, and no write access for group or others.
bool IsPrivateFolder(const QString& folder, QString* why) {
  struct stat st {};
  if (stat(QFile::encodeName(folder).constData(), &st) != 0) {
    *why = SingleInstance::tr("%1：%2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *why = SingleInstance::tr("%1 不是文件夹").arg(folder);
    return false;
  }
  if (st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    *why = SingleInstance::tr("%1 不是只属于本用户的文件夹").arg(folder);
    return false;
  }
  return true;
}

}  // namespace

QString PrivateInstanceFolder(const std::string& dataDir, QString* why) {
  QString runtimeWhy;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && IsPrivateFolder(runtime, &runtimeWhy)) return runtime;
  if (dataDir.empty()) {
    *why = SingleInstance::tr("没有可用的运行文件夹，也没有数据文件夹（未设置 HOME）");
    return {};
  }
  const QString fallback = QFile::decodeName(QByteArray::fromStdString(dataDir)) + QStringLiteral("run");
  CreateFolderPath(dataDir + "run");
  if (IsPrivateFolder(fallback, why)) return fallback;
  if (!runtimeWhy.isEmpty()) *why = runtimeWhy + QLatin1Char('\n') + *why;
  return {};
}

SingleInstance::Claimed SingleInstance::Claim() {
  m_folder = PrivateInstanceFolder(m_dataDir, &m_failure);
  if (m_folder.isEmpty()) return Claimed::Failed;
  // The lock decides who is first; the socket only carries the request, so a
  // socket left behind by a killed game cannot turn a first start away.
  const QString lockPath = QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
  m_lock = std::make_unique<QLockFile>(lockPath);
  m_lock->setStaleLockTime(0);
  if (!m_lock->tryLock(0)) {
    if (m_lock->error() == QLockFile::LockFailedError) return Claimed::Running;
    m_failure = tr("无法建立 %1").arg(lockPath);
    return Claimed::Failed;
  }

  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString socket = QDir(m_folder).filePath(m_name);
  QLocalServer::removeServer(socket);
  // Without the socket the game still runs; a later start just cannot bring it forward.
  if (!m_server->listen(socket))
    std::fprintf(stderr, "quillan: cannot listen on %s: %s\n", qPrintable(socket), qPrintable(m_server->errorString()));
  connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
  return Claimed::First;
}

bool SingleInstance::AskFirstToComeForward() {
  // The first game may still be starting: give it a moment to listen.
  for (int attempt = 0; attempt < CONNECT_TRIES; ++attempt) {
    QLocalSocket socket;
    socket.connectToServer(QDir(m_folder).filePath(m_name));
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
