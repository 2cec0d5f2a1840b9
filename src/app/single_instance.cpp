/*
 * Keeps one game per account and per data folder, and lets a later start ask the first game to
 * show its windows. Claim finds a folder only this account can write and takes a lock file there.
 * It then takes the data folder's lock, and opens a local socket only when both locks are held. A
 * later start that got Running calls AskFirstToComeForward, which connects to that socket, or to
 * the one the data-folder holder announced, and sends one request line. In the first game,
 * OnConnection answers each request line using the comeForward callback. Each of the three text
 * lines below ends in a newline, so canReadLine and readLine can frame them.
 */
#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "players/save_cfg_file.h"

namespace {
constexpr char COME_FORWARD[] = "come-forward\n";
constexpr char CAME_FORWARD[] = "forward\n";
constexpr char STILL_STARTING[] = "starting\n";
// Per try there are CONNECT_WAIT_MS to connect, up to ANSWER_WAIT_MS per wait for the reply, and
// RETRY_MS of sleep. The caller's waitMs is checked only between tries, so one try can run past
// it.
constexpr int CONNECT_WAIT_MS = 100;
constexpr int ANSWER_WAIT_MS = 2000;
constexpr int RETRY_MS = 200;
}  // namespace

// The real user id makes the name differ per account, e.g. uid 1000 gives "quillan-1000".
QString InstanceName() { return QStringLiteral("quillan-%1").arg(getuid()); }

SingleInstance::SingleInstance(const QString& name, const std::string& dataDir, QObject* parent)
    : QObject(parent), m_name(name), m_dataDir(dataDir) {}

// Closing stops new connections; the runtime lock goes with m_lock, since a QLockFile unlocks when
// destroyed.
SingleInstance::~SingleInstance() {
  if (m_server) m_server->close();
}

namespace {

// Ours, a folder, and no write access for group or others.
bool IsPrivateFolder(const QString& folder, QString* why) {
  // stat, not lstat, so a symbolic link is judged by the folder it points to.
  struct stat st {};
  if (stat(QFile::encodeName(folder).constData(), &st) != 0) {
    *why = SingleInstance::tr("%1：%2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *why = SingleInstance::tr("%1 不是文件夹").arg(folder);
    return false;
  }
  // The effective uid must own the folder, and the group and other write bits must be off: mode
  // 0755 passes, 0775 fails.
  if (st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    *why = SingleInstance::tr("%1 不是只属于本用户的文件夹").arg(folder);
    return false;
  }
  return true;
}

}  // namespace

// The runtime folder's reason is kept aside and reported only when the fallback fails too, placed
// before the fallback's own reason.
QString PrivateInstanceFolder(const std::string& dataDir, QString* why) {
  QString runtimeWhy;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // An empty runtime location leaves runtimeWhy empty, so only the fallback's reason is reported.
  if (!runtime.isEmpty() && IsPrivateFolder(runtime, &runtimeWhy)) return runtime;
  if (dataDir.empty()) {
    *why = SingleInstance::tr("没有可用的运行文件夹，也没有数据文件夹（未设置 HOME）");
    return {};
  }
  // dataDir ends in '/', so "/d/" gives "/d/run".
  const QString fallback = QFile::decodeName(QByteArray::fromStdString(dataDir)) + QStringLiteral("run");
  // The result of creating the folder is not checked here; IsPrivateFolder below reports a missing
  // or unsuitable folder.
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
  // tryLock(0) makes a single attempt and does not wait.
  m_lock = std::make_unique<QLockFile>(lockPath);
  m_lock->setStaleLockTime(0);
  if (!m_lock->tryLock(0)) {
    // LockFailedError means another process holds the lock. Any other error means the lock file
    // could not be made.
    if (m_lock->error() == QLockFile::LockFailedError) return Claimed::Running;
    m_failure = tr("无法建立 %1").arg(lockPath);
    return Claimed::Failed;
  }
  // A game with another runtime folder may still play on this data folder.
  if (!m_dataDir.empty() && CreateFolderPath(m_dataDir)) {
    // Taken means another game, seeing a different runtime folder, holds this data folder. The
    // runtime lock is given back, and m_elsewhere makes FirstSocket use the socket that game
    // announced. Failed also gives the runtime lock back, so a refused claim holds nothing.
    switch (m_dataLock.Take(m_dataDir)) {
      case DataFolderLock::Result::Taken:
        m_lock->unlock();
        m_elsewhere = true;
        return Claimed::Running;
      case DataFolderLock::Result::Failed:
        m_lock->unlock();
        m_failure = m_dataLock.FailureReason();
        return Claimed::DataFolderUnusable;
      case DataFolderLock::Result::Held:
      case DataFolderLock::Result::NotNeeded: break;
    }
  }

  m_server = new QLocalServer(this);
  // Only this user may connect to the socket.
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString socket = QDir(m_folder).filePath(m_name);
  // Any socket file left by an earlier game is removed first. The runtime lock held above shows no
  // live first game is using it.
  QLocalServer::removeServer(socket);
  // Without the socket the game still runs; a later start just cannot bring it forward.
  if (m_server->listen(socket))
    m_dataLock.Announce(socket);
  else
    std::fprintf(stderr, "quillan: cannot listen on %s: %s\n", qPrintable(socket), qPrintable(m_server->errorString()));
  connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
  return Claimed::First;
}

QString SingleInstance::FirstSocket() const {
  // Elsewhere the first game's socket is known only from what it announced.
  return m_elsewhere ? m_dataLock.HolderSocket() : QDir(m_folder).filePath(m_name);
}

// A failed connect, no reply or a Starting reply all lead to another try after RETRY_MS; a Forward
// reply ends the call at once. A Starting reply is remembered, so a later silent try still reports
// that the first game answered. A waitMs of 0 still makes one try, since the elapsed time is
// checked after it.
SingleInstance::Answer SingleInstance::AskFirstToComeForward(int waitMs) {
  // The first game may still be starting: give it a moment to listen, and to
  // have a window.
  QElapsedTimer waited;
  waited.start();
  Answer answer = Answer::Silent;
  for (;;) {
    // Looked up on each try. An empty path skips the connect, but the loop still sleeps and
    // retries until waitMs.
    const QString path = FirstSocket();
    QLocalSocket socket;
    if (!path.isEmpty()) socket.connectToServer(path);
    if (!path.isEmpty() && socket.waitForConnected(CONNECT_WAIT_MS)) {
      socket.write(COME_FORWARD);
      socket.waitForBytesWritten(1000);
      // Loops until a whole line has arrived. Each wait may take ANSWER_WAIT_MS, and the loop ends
      // on a timeout or a closed socket.
      while (!socket.canReadLine() && socket.waitForReadyRead(ANSWER_WAIT_MS)) {
      }
      // A partial line, or no line, counts as silence.
      const QByteArray line = socket.canReadLine() ? socket.readLine() : QByteArray();
      socket.disconnectFromServer();
      if (line == CAME_FORWARD) return Answer::Forward;
      if (line == STILL_STARTING) answer = Answer::Starting;
    }
    if (waited.elapsed() >= waitMs) return answer;
    // This blocks the calling thread, so no event loop is needed for the request.
    QThread::msleep(RETRY_MS);
  }
}

void SingleInstance::OnConnection() {
  // Each socket deletes itself once the peer disconnects. Lines other than the request are read
  // and dropped, and each request line gets exactly one reply.
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() != COME_FORWARD) continue;
        // With no callback set, the reply is STILL_STARTING, which the asker reads as Starting and
        // keeps retrying.
        const bool shown = m_comeForward && m_comeForward();
        socket->write(shown ? CAME_FORWARD : STILL_STARTING);
        socket->flush();
      }
    });
  }
}
