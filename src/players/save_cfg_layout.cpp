/*
 * Converts between the settings bytes and SettingsData. ParseSettings checks the fixed header and
 * both counts against the exact file size and rejects records with impossible statistics. Only
 * then does it copy the window placement and rosters and run RepairSettings; every earlier return
 * leaves out at the defaults except storedCurrentHuman. SerializeSettings writes the same layout
 * back, each roster as a 4-byte count followed by raw records.
 */
#include "players/save_cfg_layout.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "players/save_cfg_repairs.h"

namespace {

// Records are copied byte for byte, so the host must share the file's byte order.
static_assert(std::endian::native == std::endian::little, "save.cfg is little-endian");
// The records are memcpy'd to and from the bytes, which is defined only for trivially copyable
// types.
static_assert(std::is_trivially_copyable_v<CARDPLAYER>);

constexpr std::size_t kRecordBytes = sizeof(CARDPLAYER);
// Layout: current human at 0, four window ints at 4, maximized byte at 20, virtual count at 21,
// virtual records from 25.
constexpr std::size_t kVirtualCountAt = 21;
constexpr std::size_t kVirtualRecordsAt = 25;

std::int32_t GetI32(const std::uint8_t* at) {
  // memcpy reads an unaligned int, since offsets such as 21 are not multiples of four.
  std::int32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void PutBytes(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), p, p + size);
}

void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) { PutBytes(out, &v, sizeof v); }

std::vector<CARDPLAYER> ReadRecords(const std::uint8_t* at, std::int32_t count) {
  std::vector<CARDPLAYER> records(static_cast<std::size_t>(count));
  // With a count of zero the vector is empty and its data() may be null, so the copy is skipped.
  if (count > 0) std::memcpy(static_cast<void*>(records.data()), at, records.size() * kRecordBytes);
  return records;
}

LoadResult Damaged(const std::string& why) {
  LoadResult r;
  r.status = LoadStatus::Damaged;
  r.reason = why;
  return r;
}

}  // namespace

LoadResult ParseSettings(const std::vector<std::uint8_t>& bytes, SettingsData& out) {
  out = DefaultSettings();
  const std::uint8_t* data = bytes.data();
  const std::uint64_t size = bytes.size();
  if (size >= 4) out.storedCurrentHuman = GetI32(data);
  const std::string sizeText = "the file is " + std::to_string(size) + " bytes";
  if (size < kVirtualRecordsAt) return Damaged(sizeText + ", too short for the virtual-player count");

  const std::int32_t n = GetI32(data + kVirtualCountAt);
  if (n < MIN_VIRTUAL_PLAYERS_IN_FILE || n > MAX_VIRTUAL_PLAYERS_IN_FILE)
    return Damaged("virtual-player count " + std::to_string(n) + " is outside " +
                   std::to_string(MIN_VIRTUAL_PLAYERS_IN_FILE) + ".." +
                   std::to_string(MAX_VIRTUAL_PLAYERS_IN_FILE));
  // 64-bit arithmetic with n at most 100000 keeps the product exact for the size comparison.
  const std::uint64_t humanCountAt = kVirtualRecordsAt + kRecordBytes * static_cast<std::uint64_t>(n);
  if (size < humanCountAt + 4)
    return Damaged(sizeText + ", it ends inside the " + std::to_string(n) + " virtual players");

  const std::int32_t m = GetI32(data + humanCountAt);
  if (m < 0 || m > MAX_HUMAN_PLAYERS)
    return Damaged("human-player count " + std::to_string(m) + " is outside 0.." +
                   std::to_string(MAX_HUMAN_PLAYERS));
  // Example: n = 2, m = 1 and record size R need exactly 25 + 2R + 4 + R = 29 + 3R bytes.
  const std::uint64_t expected = humanCountAt + 4 + kRecordBytes * static_cast<std::uint64_t>(m);
  // The exact size is the file's only check that its counts are sound.
  if (size != expected)
    return Damaged(sizeText + ", its counts (" + std::to_string(n) + " virtual, " + std::to_string(m) +
                   " human) need " + std::to_string(expected));

  std::vector<CARDPLAYER> virtuals = ReadRecords(data + kVirtualRecordsAt, n);
  std::vector<CARDPLAYER> humans = ReadRecords(data + humanCountAt + 4, m);
  // A record with impossible statistics makes the file Damaged, so it is moved aside rather than
  // repaired.
  std::string impossible = FirstImpossibleRecord(virtuals, "virtual player");
  if (impossible.empty()) impossible = FirstImpossibleRecord(humans, "human player");
  if (!impossible.empty()) return Damaged(impossible);

  std::memcpy(out.m_windowRect, data + 4, sizeof out.m_windowRect);
  out.m_windowMaximized = data[20];
  out.rosters.m_virtualPlayers = Roster(std::move(virtuals));
  out.rosters.m_humanPlayers = Roster(std::move(humans));
  out.rosters.m_currentHuman = -1;  // every run starts with nobody at the table

  LoadResult r;
  r.status = LoadStatus::Ok;
  // Repairs leave status Ok; a non-empty reason is what makes Repaired() true.
  r.reason = RepairSettings(out);
  return r;
}

std::vector<std::uint8_t> SerializeSettings(const SettingsData& in) {
  const auto& virtuals = in.rosters.m_virtualPlayers.Records();
  const auto& humans = in.rosters.m_humanPlayers.Records();
  std::vector<std::uint8_t> out;
  // 29 fixed bytes: 4 for the human, 16 for the window, 1 flag and two 4-byte counts.
  out.reserve(29 + kRecordBytes * (virtuals.size() + humans.size()));
  // storedCurrentHuman is not written; offset 0 always gets the session's current human.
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
  if (status == LoadStatus::Unreadable) return false;
  if (status == LoadStatus::Damaged || Repaired()) return !keptCopy.empty();
  return true;
}

const SettingsData& DefaultSettings() {
  static const SettingsData defaults;
  return defaults;
}

std::int32_t StoredCurrentHuman(const std::vector<std::uint8_t>& bytes) { return GetI32(bytes.data()); }
