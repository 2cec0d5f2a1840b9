/*
 * Moves a file aside under its own name plus a label and a UTC time stamp, never replacing an
 * existing file. The stamped name is tried first, then the same with "-2", "-3" and so on. The
 * result holds the new path and an errno value, zero on success.
 */
#include "players/kept_copy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc {};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

int MoveAsideWithoutReplacing(const std::string& from, const std::string& to) {
  // RENAME_NOREPLACE fails with EEXIST instead of overwriting; other errors are returned as they
  // are.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without RENAME_NOREPLACE: check first, then move.
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

KeptCopy KeepUnderNewName(const std::string& file, const char* what,
                          const std::function<int(const std::string&)>& keep) {
  KeptCopy kept;
  const std::string base = file + "." + what + "-" + UtcStamp();
  int err = EEXIST;
  // Stops at the first success or at any error but EEXIST; after 1000 taken names the error stays
  // EEXIST and the path is left empty.
  for (int attempt = 1; attempt <= 1000 && err == EEXIST; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    err = keep(name);
    if (err == 0) kept.path = name;
  }
  kept.error = err;
  return kept;
}

KeptCopy KeepDamagedCopy(const std::string& file) {
  return KeepUnderNewName(file, "damaged",
                          [&](const std::string& name) { return MoveAsideWithoutReplacing(file, name); });
}
