// Where the settings live: the per-user data folder and its creation.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "players/data_folder.h"

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return home;
  // A session without HOME (started by a service, say) still has an account.
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && IsAbsolute(pw->pw_dir)) return pw->pw_dir;
  return {};
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string DataFolderPath() {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (IsAbsolute(xdg)) {
    base = xdg;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    base = WithoutTrailingSlashes(home) + "/.local/share";
  }
  base = WithoutTrailingSlashes(base);
  if (base != "/") base += '/';
  return base + "kessel3/";
}

bool CreateFolderPath(const std::string& path) {
  const std::string folder = WithoutTrailingSlashes(path);
  if (folder.empty()) return false;
  if (IsFolder(folder)) return true;
  const size_t slash = folder.rfind('/');
  if (slash != std::string::npos && slash > 0 && !CreateFolderPath(folder.substr(0, slash)))
    return false;
  // Owner-only: other local accounts must not read or rewrite a player's records.
  if (mkdir(folder.c_str(), 0700) == 0) {
    chmod(folder.c_str(), 0700);  // whatever the umask left
    return true;
  }
  return errno == EEXIST && IsFolder(folder);  // someone else made it meanwhile
}

std::string InitDataFolder() {
  const std::string dataDir = DataFolderPath();
  if (!dataDir.empty()) CreateFolderPath(dataDir + "save");
  return dataDir;
}
