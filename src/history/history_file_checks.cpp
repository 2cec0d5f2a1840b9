/*
 * Looks at the history path with lstat, so a link is judged as itself and never followed.
 * PrepareFile creates a missing file exclusively as owner-only and tightens one the caller owns.
 */
#include "history/history_file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool FileExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

bool PrepareFile(const std::string& path, std::string& detail) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      return true;
    }
    if (errno != EEXIST) {
      detail = std::string("cannot create the file: ") + std::strerror(errno);
      return true;  // opening reports it
    }
    // Another process made the file between the two calls, so it is checked as found.
    if (lstat(path.c_str(), &st) != 0) return true;
  }
  if (!S_ISREG(st.st_mode)) {
    detail = "not a plain file";
    return false;
  }
  if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) chmod(path.c_str(), st.st_mode & 0700);
  return true;
}
