/*
 * Reads and writes whole files with POSIX calls, reporting 0 or an errno. A replacement is written
 * to an mkostemp temporary beside the target, flushed and closed, renamed over the target and the
 * folder synced, so the target holds either its old bytes or all the new ones. Temporaries left by
 * a killed write are later found by their prefix and exact length.
 */
#include "players/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kTempSuffix = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 0 or an errno value.
int WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that makes no progress is reported as a full disk instead of looping forever.
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes and flushes an open file, then closes it; 0 or an errno value.
int WriteFlushClose(int fd, const std::vector<std::uint8_t>& bytes) {
  int err = WriteAll(fd, bytes);
  if (err == 0 && fsync(fd) != 0) err = errno;
  // Closing happens even after a failure; its own error is kept only when nothing failed first.
  if (close(fd) != 0 && err == 0) err = errno;
  return err;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // some file systems refuse; the rename itself has happened
  close(fd);
}

}  // namespace

int ReadFileBytes(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // O_NONBLOCK stops open from waiting on a FIFO with no writer; the S_ISREG check then refuses
  // it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat st {};
  int err = 0;
  if (fstat(fd, &st) != 0) {
    err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  } else {
    std::uint8_t buffer[65536];
    // The check runs before each read, so bytes can pass limit by up to one buffer; callers ask
    // for one more than they accept to detect an oversized file.
    while (bytes.size() < limit) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        break;
      }
      if (n == 0) break;
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
  }
  close(fd);
  return err;
}

int ReplaceFile(const std::string& target, const std::vector<std::uint8_t>& bytes) {
  std::string temp = target + kTempSuffix + std::string(kTempRandomChars, 'X');
  const int fd = mkostemp(temp.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) return errno;
  int err = WriteFlushClose(fd, bytes);
  // On any failure the temporary is unlinked and the target keeps its old content.
  if (err == 0 && rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temp.c_str());
    return err;
  }
  SyncFolder(FolderOf(target));
  return 0;
}

// What they held is in the target itself, whole, or was never promised.
void RemoveStaleTemporaryFiles(const std::string& target) {
  DIR* dir = opendir(FolderOf(target).c_str());
  if (dir == nullptr) return;
  const std::string prefix = NameOf(target) + kTempSuffix;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // Example: for target save.cfg, save.cfg.tmp-a1b2c3 is removed but save.cfg.tmp-a1 is not.
    if (name.size() == prefix.size() + kTempRandomChars && name.compare(0, prefix.size(), prefix) == 0)
      unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

int WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // O_EXCL turns a taken name into EEXIST, which tells KeepUnderNewName to try the next name.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  const int err = WriteFlushClose(fd, bytes);
  if (err != 0) unlink(path.c_str());
  return err;
}
