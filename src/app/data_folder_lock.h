// One game per data folder, whatever runtime folder each start sees (a
// second login, a terminal with another XDG_RUNTIME_DIR): an flock on
// <data folder>/quillan.lock, held for the life of the game. The file names
// the holder's come-forward socket, so that a later start can reach it.
// Read-only tools never take it.
#pragma once

#include <QString>
#include <string>

class DataFolderLock {
 public:
  enum class Result {
    Held,       // ours until the object goes
    Taken,      // another game holds it
    NotNeeded,  // no data folder this account can write: nothing there to share
    Failed,     // FailureReason() says why
  };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // dataDir ends in '/'.
  Result Take(const std::string& dataDir);
  QString FailureReason() const { return m_failure; }
  // Held: tells later starts where to ask this game to come forward.
  void Announce(const QString& socketPath);
  // Taken: the holder's socket as it announced it, when it is a socket of
  // this account; empty when none is known (yet).
  QString HolderSocket() const;
  QString Path() const { return m_path; }

 private:
  int m_fd = -1;
  QString m_path;
  QString m_failure;
};
