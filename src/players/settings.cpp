// The settings file: byte layout, the checks and repairs on loading, and the
// file handling that keeps a player's records safe from crashes and damage.
#include "players/settings.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <type_traits>

#include "players/kept_copy.h"
#include "players/safe_file.h"

namespace {

// Records are copied byte for byte, so the host must share the file's byte order.
static_assert(std::endian::native == std::endian::little, "save.cfg is little-endian");
// memcpy of records to and from the bytes is defined only for trivially copyable types.
static_assert(std::is_trivially_copyable_v<CARDPLAYER>);

constexpr std::size_t kRecordBytes = sizeof(CARDPLAYER);
// Offsets: current human at 0, four window ints from 4, maximized byte at 20, virtual count at 21,
// virtual records from 25.
constexpr std::size_t kVirtualCountAt = 21;
constexpr std::size_t kVirtualRecordsAt = 25;
// The largest size the count limits allow; ReadSettings asks for one byte more, so a longer file
// reads past it and fails the exact-size check.
constexpr std::uint64_t kMaxFileBytes =
    29 + kRecordBytes * (static_cast<std::uint64_t>(MAX_VIRTUAL_PLAYERS_IN_FILE) + MAX_HUMAN_PLAYERS);

std::int32_t GetI32(const std::uint8_t* at) {
  std::int32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void PutBytes(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), p, p + size);
}

void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) { PutBytes(out, &v, sizeof v); }

// ---- repairs of values the program could not use ----------------------------

// Collects what was changed; the list in the reason stays short however bad the file.
class Repairs {
 public:
  // Every change is counted but only the first kListed are written: twelve changes list eight and
  // end "; and 4 more".
  void Add(const std::string& who, const std::string& what, long long from, long long to) {
    ++m_count;
    if (m_count <= kListed) m_text += (m_text.empty() ? "" : "; ") + who + ": " + what + " " +
                                      std::to_string(from) + " -> " + std::to_string(to);
  }
  void AddNote(const std::string& note) {
    ++m_count;
    if (m_count <= kListed) m_text += (m_text.empty() ? "" : "; ") + note;
  }
  // Empty when nothing changed, so a clean file keeps an empty reason.
  std::string Text() const {
    if (m_count == 0) return {};
    std::string text = "repaired " + m_text;
    if (m_count > kListed) text += "; and " + std::to_string(m_count - kListed) + " more";
    return text;
  }

 private:
  static constexpr int kListed = 8;
  int m_count = 0;
  std::string m_text;
};

struct IntField {
  const char* name;
  std::int32_t CARDPLAYER::*member;
  std::int32_t min, max;
};

constexpr IntField kPersonality[] = {
    {"speed", &CARDPLAYER::speed, 0, 100},
    {"conservativeness", &CARDPLAYER::conservativeness, 0, 100},
    {"cooperation", &CARDPLAYER::cooperation, 0, 100},
    {"randomness", &CARDPLAYER::randomness, 0, 100},
};

// A human's options index pictures and tables elsewhere; outside their range they
// fall back to the default record's value.
constexpr IntField kHumanOptions[] = {
    {"soundOn", &CARDPLAYER::soundOn, 0, 1},          {"animFrames", &CARDPLAYER::animFrames, 0, 10},
    {"sortBigFirst", &CARDPLAYER::sortBigFirst, 0, 1}, {"clockwise", &CARDPLAYER::clockwise, 0, 1},
    {"bgColor", &CARDPLAYER::bgColor, 0, 2},          {"cardBack", &CARDPLAYER::cardBack, 0, 9},
    {"level", &CARDPLAYER::level, 1, 3},              {"autoChangeVP", &CARDPLAYER::autoChangeVP, 0, 1},
};

void RepairRecord(CARDPLAYER& p, const std::string& who, Repairs& repairs) {
  const CARDPLAYER defaults;
  if (p.avatar < 0 || p.avatar >= AVATAR_COUNT) {
    repairs.Add(who, "avatar", p.avatar, defaults.avatar);
    p.avatar = defaults.avatar;
  }
  for (const IntField& f : kPersonality) {
    const std::int32_t v = p.*f.member;
    // Clamped to the nearest bound: randomness 120 becomes 100, -3 becomes 0.
    const std::int32_t clamped = v < f.min ? f.min : v > f.max ? f.max : v;
    if (clamped != v) repairs.Add(who, f.name, v, clamped);
    p.*f.member = clamped;
  }
  // No zero byte in the whole array: the last byte becomes one so string reads end inside it.
  if (std::memchr(p.nickname, '\0', sizeof p.nickname) == nullptr) {
    p.nickname[sizeof p.nickname - 1] = '\0';
    repairs.AddNote(who + ": nickname without terminator cut to 31 bytes");
  }
}

void RepairHuman(CARDPLAYER& p, int virtualCount, const std::string& who, Repairs& repairs) {
  const CARDPLAYER defaults;
  for (const IntField& f : kHumanOptions) {
    const std::int32_t v = p.*f.member;
    // An option out of range is replaced by the default, not clamped: cardBack 12 gets the default
    // card back.
    if (v >= f.min && v <= f.max) continue;
    repairs.Add(who, f.name, v, defaults.*f.member);
    p.*f.member = defaults.*f.member;
  }
  const auto valid = [&](std::int32_t i) { return i >= 0 && i < virtualCount; };
  // The two seat indices must name loaded virtual players and differ, since LoadSeats reads them
  // as seats 1 and 3; a bad pair is reset as a pair.
  if (!valid(p.seat1VP) || !valid(p.seat3VP) || p.seat1VP == p.seat3VP) {
    repairs.AddNote(who + ": seat1VP/seat3VP " + std::to_string(p.seat1VP) + "/" +
                    std::to_string(p.seat3VP) + " -> " + std::to_string(defaults.seat1VP) + "/" +
                    std::to_string(defaults.seat3VP));
    p.seat1VP = defaults.seat1VP;
    p.seat3VP = defaults.seat3VP;
  }
}

std::string RepairSettings(SettingsData& data) {
  Repairs repairs;
  // Only the flag values 0 and 1 are kept; anything larger becomes 1.
  if (data.m_windowMaximized > 1) {
    repairs.Add("window", "maximized flag", data.m_windowMaximized, 1);
    data.m_windowMaximized = 1;
  }
  auto& virtuals = data.rosters.m_virtualPlayers.Records();
  for (std::size_t i = 0; i < virtuals.size(); ++i)
    RepairRecord(virtuals[i], "virtual player " + std::to_string(i), repairs);
  auto& humans = data.rosters.m_humanPlayers.Records();
  for (std::size_t i = 0; i < humans.size(); ++i) {
    const std::string who = "human player " + std::to_string(i);
    RepairRecord(humans[i], who, repairs);
    // Human seat indices are checked against the count of virtual players just loaded.
    RepairHuman(humans[i], static_cast<int>(virtuals.size()), who, repairs);
  }
  return repairs.Text();
}

std::vector<CARDPLAYER> ReadRecords(const std::uint8_t* at, std::int32_t count) {
  std::vector<CARDPLAYER> records(static_cast<std::size_t>(count));
  // An empty roster may have a null data(), so no copy is made for a count of 0.
  if (count > 0) std::memcpy(static_cast<void*>(records.data()), at, records.size() * kRecordBytes);
  return records;
}

// ---- file handling -------------------------------------------------------------

// Keeps the settings file under <file>.<what>-<UTC time>[-n] by `keep`.
void KeepSettingsCopy(const std::string& file, const char* what, LoadResult& result,
                      const std::function<int(const std::string&)>& keep) {
  // KeepUnderNewName tries names until keep stops returning EEXIST; on failure path is empty and
  // error holds the errno.
  const KeptCopy kept = KeepUnderNewName(file, what, keep);
  result.keptCopy = kept.path;
  result.keepError = kept.error;
  // With keptCopy empty, MayReplaceFile returns false, so the caller learns a save would destroy
  // the only copy.
  if (kept.error != 0) result.reason += std::string("; it could not be kept: ") + std::strerror(kept.error);
}

// Built once: making the built-in players converts their nicknames.
const SettingsData& Defaults() {
  // A function-local static is built on the first call and then shared by every caller.
  static const SettingsData defaults;
  return defaults;
}

LoadResult Damaged(const std::string& why) {
  LoadResult r;
  r.status = LoadStatus::Damaged;
  r.reason = why;
  return r;
}

}  // namespace

LoadResult ParseSettings(const std::vector<std::uint8_t>& bytes, SettingsData& out) {
  // Defaults first, so every Damaged return leaves usable settings in out.
  out = Defaults();
  const std::uint8_t* data = bytes.data();
  const std::uint64_t size = bytes.size();
  // Taken before any check, so even a damaged file reports who was last at the table.
  if (size >= 4) out.storedCurrentHuman = GetI32(data);
  const std::string sizeText = "the file is " + std::to_string(size) + " bytes";
  if (size < kVirtualRecordsAt) return Damaged(sizeText + ", too short for the virtual-player count");

  const std::int32_t n = GetI32(data + kVirtualCountAt);
  // Out-of-range counts are rejected before they size anything, so a wild count allocates nothing.
  if (n < MIN_VIRTUAL_PLAYERS_IN_FILE || n > MAX_VIRTUAL_PLAYERS_IN_FILE)
    return Damaged("virtual-player count " + std::to_string(n) + " is outside " +
                   std::to_string(MIN_VIRTUAL_PLAYERS_IN_FILE) + ".." +
                   std::to_string(MAX_VIRTUAL_PLAYERS_IN_FILE));
  // 64-bit math with n at most 100000 keeps the offset exact.
  const std::uint64_t humanCountAt = kVirtualRecordsAt + kRecordBytes * static_cast<std::uint64_t>(n);
  if (size < humanCountAt + 4)
    return Damaged(sizeText + ", it ends inside the " + std::to_string(n) + " virtual players");

  const std::int32_t m = GetI32(data + humanCountAt);
  if (m < 0 || m > MAX_HUMAN_PLAYERS)
    return Damaged("human-player count " + std::to_string(m) + " is outside 0.." +
                   std::to_string(MAX_HUMAN_PLAYERS));
  // Example: 3 virtual and 0 human records of R bytes need exactly 25 + 3R + 4 = 29 + 3R bytes.
  const std::uint64_t expected = humanCountAt + 4 + kRecordBytes * static_cast<std::uint64_t>(m);
  // The exact size is the file's only check that its counts are sound.
  if (size != expected)
    return Damaged(sizeText + ", its counts (" + std::to_string(n) + " virtual, " + std::to_string(m) +
                   " human) need " + std::to_string(expected));

  // Window placement is copied only after the size check, so a damaged file leaves the default
  // placement.
  std::memcpy(out.m_windowRect, data + 4, sizeof out.m_windowRect);
  out.m_windowMaximized = data[20];
  out.rosters.m_virtualPlayers = Roster(ReadRecords(data + kVirtualRecordsAt, n));
  out.rosters.m_humanPlayers = Roster(ReadRecords(data + humanCountAt + 4, m));
  out.rosters.m_currentHuman = -1;  // every run starts with nobody at the table

  LoadResult r;
  r.status = LoadStatus::Ok;
  // Ok with a non-empty reason is what LoadResult::Repaired reports as repaired.
  r.reason = RepairSettings(out);
  return r;
}

std::vector<std::uint8_t> SerializeSettings(const SettingsData& in) {
  const auto& virtuals = in.rosters.m_virtualPlayers.Records();
  const auto& humans = in.rosters.m_humanPlayers.Records();
  std::vector<std::uint8_t> out;
  // 29 fixed bytes: 4 for the human, 16 for the window, 1 flag and two 4-byte counts.
  out.reserve(29 + kRecordBytes * (virtuals.size() + humans.size()));
  // Writes the session's current human, not storedCurrentHuman; with nobody seated this is -1.
  PutI32(out, in.rosters.m_currentHuman);
  for (std::int32_t v : in.m_windowRect) PutI32(out, v);
  out.push_back(in.m_windowMaximized);
  PutI32(out, static_cast<std::int32_t>(virtuals.size()));
  PutBytes(out, virtuals.data(), virtuals.size() * kRecordBytes);
  PutI32(out, static_cast<std::int32_t>(humans.size()));
  PutBytes(out, humans.data(), humans.size() * kRecordBytes);
  return out;
}

bool LoadResult::MayReplaceFile() const {
  // An unreadable file was never judged, so its contents are unknown and it is not to be
  // overwritten.
  if (status == LoadStatus::Unreadable) return false;
  // A damaged or repaired file may be replaced only once a copy was kept.
  if (status == LoadStatus::Damaged || Repaired()) return !keptCopy.empty();
  return true;
}

namespace {

// PeekSettings with the bytes that were judged.
LoadResult ReadSettings(const std::string& dataDir, SettingsData& out, std::vector<std::uint8_t>& bytes) {
  // out gets defaults even when there is no data folder or the read fails.
  out = Defaults();
  bytes.clear();
  if (dataDir.empty()) return LoadResult{LoadStatus::Missing, "no data folder", {}};
  // Asking for one byte past the largest valid size makes any longer file fail ParseSettings'
  // exact-size check.
  const int err = ReadFileBytes(SettingsFilePath(dataDir), kMaxFileBytes + 1, bytes);
  // ENOTDIR: a file where the save folder should be; there is no settings file.
  if (err == ENOENT || err == ENOTDIR) return LoadResult{LoadStatus::Missing, {}, {}};
  if (err != 0) {
    LoadResult r;
    r.status = LoadStatus::Unreadable;
    r.reason = std::string("the file cannot be read: ") + std::strerror(err);
    r.readError = err;
    return r;
  }
  // The bytes stay in the caller's vector so LoadSettings can keep the original of a repaired
  // file.
  return ParseSettings(bytes, out);
}

}  // namespace

LoadResult PeekSettings(const std::string& dataDir, SettingsData& out) {
  std::vector<std::uint8_t> bytes;
  return ReadSettings(dataDir, out, bytes);
}

LoadResult LoadSettings(const std::string& dataDir, SettingsData& out) {
  std::vector<std::uint8_t> bytes;
  LoadResult result = ReadSettings(dataDir, out, bytes);
  // Without a data folder nothing on disk is touched.
  if (dataDir.empty()) return result;
  // Those temporaries were never renamed into place, so save.cfg never depended on them.
  RemoveStaleTemporaryFiles(SettingsFilePath(dataDir));
  const std::string file = SettingsFilePath(dataDir);
  // Moving the damaged file away means the next WriteSettings creates a fresh save.cfg instead of
  // overwriting it.
  if (result.status == LoadStatus::Damaged)
    KeepSettingsCopy(file, "damaged", result,
                     [&](const std::string& name) { return MoveAsideWithoutReplacing(file, name); });
  else if (result.Repaired())
    // The first save writes the repaired values over the file.
    KeepSettingsCopy(file, "repaired", result, [&](const std::string& name) { return WriteNewFile(name, bytes); });
  // keptCopy and keepError let the caller decide through MayReplaceFile whether saving is allowed.
  return result;
}

int WriteSettings(const std::string& dataDir, const SettingsData& in) {
  // ENOENT stands for a missing data folder, without touching the disk.
  if (dataDir.empty()) return ENOENT;
  return ReplaceFile(SettingsFilePath(dataDir), SerializeSettings(in));
}

bool SaveSettings(const std::string& dataDir, const SettingsData& in) { return WriteSettings(dataDir, in) == 0; }

int ReadStoredCurrentHuman(const std::string& dataDir) {
  if (dataDir.empty()) return -1;
  std::vector<std::uint8_t> bytes;
  // Only four bytes are read; a shorter or unreadable file gives -1, the same value as no human.
  if (ReadFileBytes(SettingsFilePath(dataDir), 4, bytes) != 0 || bytes.size() < 4) return -1;
  return GetI32(bytes.data());
}
