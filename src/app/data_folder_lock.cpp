#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd >= 0) return fd;
  // A lock file this account may only read still locks.
  return open(path.c_str(), O_RDONLY | kFlags);
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  if (m_fd >= 0) close(m_fd);  // the lock goes with the last descriptor
}

DataFolderLock::Result DataFolderLock::Take(const std::string& dataDir) {
  const std::string path = dataDir + "quillan.lock";
  m_path = QFile::decodeName(QByteArray::fromStdString(path));
  // Close-on-exec: a program the game starts (a browser, say) must not keep it.
  m_fd = OpenLockFile(path);
  if (m_fd < 0) {
    // Neither there nor to be made: this account writes nothing in that folder.
    if (errno == ENOENT) return Result::NotNeeded;
    m_failure = QStringLiteral("%1: %2").arg(m_path, ErrorText(errno));
    return Result::Failed;
  }
  struct stat st {};
  if (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    m_failure = QStringLiteral("%1: %2").arg(m_path, QStringLiteral("not a plain file"));
    return Result::Failed;
  }
  if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Result::Taken;
    m_failure = QStringLiteral("%1: %2").arg(m_path, ErrorText(errno));
    return Result::Failed;
  }
  if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) fchmod(m_fd, 0600);
  return Result::Held;
}

void DataFolderLock::Announce(const QString& socketPath) {
  if (m_fd < 0) return;
  const QByteArray text = QByteArray::number(static_cast<qint64>(getpid())) + '\n' + QFile::encodeName(socketPath) + '\n';
  if (ftruncate(m_fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t written = pwrite(m_fd, text.constData(), static_cast<size_t>(text.size()), 0);
}

QString DataFolderLock::HolderSocket() const {
  QFile file(m_path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = file.read(4096).split('\n');
  if (lines.size() < 2 || !lines[1].startsWith('/')) return {};
  // Only a socket of this account is asked anything.
  struct stat st {};
  if (lstat(lines[1].constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != geteuid()) return {};
  return QFile::decodeName(lines[1]);
}
