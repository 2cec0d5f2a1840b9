// Helpers for the settings-file tests: a private data folder per test and
// settings files built by hand from the documented byte layout.
#pragma once

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "players/save_cfg_file.h"

using Bytes = std::vector<std::uint8_t>;

// A fresh XDG_DATA_HOME for one test, removed afterwards.
class TempDataHome {
 public:
  TempDataHome() {
    char pattern[] = "/tmp/quillan-settings-XXXXXX";
    root = mkdtemp(pattern);
    if (const char* old = std::getenv("XDG_DATA_HOME")) m_oldXdg = old;
    setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
  }
  ~TempDataHome() {
    std::error_code ec;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root, ec);
    if (m_oldXdg)
      setenv("XDG_DATA_HOME", m_oldXdg->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  TempDataHome(const TempDataHome&) = delete;
  TempDataHome& operator=(const TempDataHome&) = delete;

  std::string DataDir() const { return root + "/xdg/kessel3/"; }
  std::string SaveDir() const { return DataDir() + "save"; }
  std::string File() const { return DataDir() + "save/save.cfg"; }

  std::string root;

 private:
  std::optional<std::string> m_oldXdg;
};

// Runs `body` with permission bits binding as they do for an ordinary
// account. Root runs it under the file-system identity of "nobody", to whom
// everything under the test's folder is given first. False, and `body` not
// run, when that cannot be arranged.
inline bool WithPermissionBits(const TempDataHome& home, const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return true;
  }
  constexpr uid_t kNobody = 65534;
  if (lchown(home.root.c_str(), kNobody, kNobody) != 0) return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.root, ec))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  setfsgid(kNobody);
  setfsuid(kNobody);
  const bool switched = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
  if (switched) body();
  setfsuid(0);
  setfsgid(0);
  return switched;
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::set<std::string> FolderNames(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.insert(entry.path().filename().string());
  return names;
}

inline std::uint32_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

inline void PutI32At(Bytes& bytes, std::size_t offset, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

inline std::int32_t I32At(const Bytes& bytes, std::size_t offset) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Offsets of a record's cells as documented for the file, independent of the struct.
namespace rec {
inline constexpr std::size_t avatar = 0, playerKind = 4, totalScore = 8, deals = 12, losses = 16,
                             wins = 20, seat1VP = 24, seat3VP = 28, soundOn = 32, animFrames = 36,
                             sortBigFirst = 40, clockwise = 44, bgColor = 48, cardBack = 52,
                             hotKeyVk = 56, hotKeyMods = 58, level = 60, autoChangeVP = 64, digs = 68,
                             speed = 72, conservativeness = 76, cooperation = 80, randomness = 84,
                             nickname = 88, size = 120;
}

// A settings file assembled cell by cell: header, N records, M, M records.
struct HandFile {
  std::int32_t currentHuman = -1;
  std::int32_t rect[4] = {0, 0, 800, 600};
  std::uint8_t maximized = 0;
  std::vector<Bytes> virtuals, humans;

  Bytes Build() const {
    Bytes out(29 + rec::size * (virtuals.size() + humans.size()));
    PutI32At(out, 0, currentHuman);
    for (int i = 0; i < 4; ++i) PutI32At(out, 4 + 4 * i, rect[i]);
    out[20] = maximized;
    PutI32At(out, 21, static_cast<std::int32_t>(virtuals.size()));
    std::size_t at = 25;
    const auto append = [&](const Bytes& r) {
      std::copy(r.begin(), r.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
      at += rec::size;
    };
    for (const Bytes& r : virtuals) append(r);
    PutI32At(out, at, static_cast<std::int32_t>(humans.size()));
    at += 4;
    for (const Bytes& r : humans) append(r);
    return out;
  }
};

// A record with the given cells set and the rest zero; nickname bytes copied as given.
inline Bytes HandRecord(std::initializer_list<std::pair<std::size_t, std::int32_t>> cells,
                        const std::string& nickname = "x") {
  Bytes r(rec::size, 0);
  for (const auto& [offset, value] : cells) PutI32At(r, offset, value);
  std::memcpy(r.data() + rec::nickname, nickname.data(), std::min<std::size_t>(nickname.size(), 32));
  return r;
}

// A plausible file: N valid virtual players and M valid humans.
inline HandFile ValidHandFile(int n, int m) {
  HandFile f;
  for (int i = 0; i < n; ++i)
    f.virtuals.push_back(HandRecord({{rec::avatar, 1}, {rec::playerKind, 1}, {rec::speed, 50}},
                                    "v" + std::to_string(i)));
  for (int i = 0; i < m; ++i)
    f.humans.push_back(HandRecord({{rec::avatar, 2}, {rec::seat3VP, 1}, {rec::animFrames, 3},
                                   {rec::level, 1}, {rec::bgColor, 1}},
                                  "h" + std::to_string(i)));
  return f;
}
