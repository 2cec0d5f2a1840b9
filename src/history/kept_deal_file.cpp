/*
 * Turns a kept deal (table state plus, once dealing is over, its record so far) into a file image
 * and back. Writer appends fields in host byte order into a payload, and SealKeptDeal puts the
 * magic, version, length and CRC in front of it. DecodeKeptDeal checks that header, then reads the
 * payload with Reader in exactly the order and widths WriteDeal and WriteProgress used, so the two
 * sides must change together. The file functions map a data folder to the path and report errno
 * values.
 */
#include "history/kept_deal_file.h"

#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <type_traits>

#include "history/kept_deal_version1.h"
#include "players/save_cfg_file.h"
#include "players/whole_file.h"

namespace {

// Fields are copied as raw memory, so the file is little-endian only because the host is; a
// big-endian build stops here.
static_assert(std::endian::native == std::endian::little, "the kept deal is little-endian");
// Seats are written and read as their raw bytes.
static_assert(std::is_trivially_copyable_v<CARDPLAYER>);

constexpr char kMagic[8] = {'Q', 'u', 'i', 'l', 'D', 'e', 'a', 'l'};
// The payload cap, 1 MiB; a header claiming more is damage before any allocation by the reader.
constexpr std::uint32_t kMaxPayload = 1u << 20;
// Bounds of what a real deal can hold; beyond them the file is damaged.
constexpr std::uint32_t kMaxShortText = 256;
constexpr std::uint32_t kMaxBids = 3;
constexpr std::uint32_t kMaxPlays = 1000;

// CRC-32 (IEEE 802.3, reflected), as zlib computes it.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // The table is built once, on the first call, as a function-local static.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  // One table lookup per byte. The standard check value holds: the bytes "123456789" give
  // 0xCBF43926.
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// ---- writing ---------------------------------------------------------------------

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void Raw(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  void U8(std::uint8_t v) { bytes.push_back(v); }
  void U32(std::uint32_t v) { Raw(&v, sizeof v); }
  void I32(std::int32_t v) { Raw(&v, sizeof v); }
  void I64(std::int64_t v) { Raw(&v, sizeof v); }
  void I32s(const std::int32_t* v, int n) {
    for (int i = 0; i < n; ++i) I32(v[i]);
  }
  // A text is its byte count as uint32, then its bytes with no terminator; Ints is likewise a
  // count, then each value as int32.
  void Text(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }
  void Ints(const std::vector<int>& v) {
    U32(static_cast<std::uint32_t>(v.size()));
    for (int x : v) I32(x);
  }
};

// Field order here is the format and must match ReadDeal. Seats are indexed 1 to 3, and index 0 is
// never written.
void WriteDeal(Writer& w, const KeptTableDeal& k) {
  w.I32(static_cast<std::int32_t>(k.phase));
  w.I32(k.humanIndex);
  for (int seat = 1; seat <= 3; ++seat) w.Raw(&k.seats[seat], sizeof(CARDPLAYER));
  for (std::int32_t v : {k.gameType, k.gameLevel, k.baseScore, k.packSize}) w.I32(v);
  w.I64(k.shuffleClock);
  w.I32s(k.pack, CARD_COUNT);
  w.I32s(k.owner, CARD_COUNT);
  for (int seat = 1; seat <= 3; ++seat) w.I32s(k.hand[seat], MAX_HAND);
  for (int seat = 1; seat <= 3; ++seat) {
    w.I32(k.handLen[seat]);
    w.I32(k.aiCardsLeft[seat]);
  }
  w.I32s(k.bottom, 4);
  w.I32(k.bottomCount);
  w.I32(k.keyCard);
  w.I32s(k.shownBottom, 4);
  for (std::int32_t v : {k.bidTurns, k.bid, k.digger, k.firstSeat, k.turnSeat, k.lastPlaySeat, k.tablePattern})
    w.I32(v);
  for (int seat = 1; seat <= 3; ++seat) {
    w.I32(k.lastPlay[seat].count);
    w.I32s(k.lastPlay[seat].cards, MAX_HAND);
  }
  // The status goes last as kind, seat and a one-byte flag. This is the part version 1 kept as
  // text instead.
  w.I32(static_cast<std::int32_t>(k.status.kind));
  w.I32(k.status.seat);
  w.U8(k.status.nobodyBid ? 1 : 0);
}

// Must match ReadProgress field for field. Every list is preceded by its count so the reader can
// bound it.
void WriteProgress(Writer& w, const DealProgress& p) {
  const DealRecord& r = p.record;
  w.Text(r.started);
  for (int v : {r.gameType, r.level, r.baseScore}) w.I32(v);
  for (int seat = 1; seat <= 3; ++seat) {
    const SeatEntry& e = r.seats[seat];
    w.Text(e.nickname);
    w.U8(e.human ? 1 : 0);
    for (int v : {e.avatar, e.speed, e.conservativeness, e.cooperation, e.randomness}) w.I32(v);
  }
  w.I64(r.clock);
  for (int seat = 1; seat <= 3; ++seat) w.Ints(r.hands[seat]);
  w.Ints(r.bottom);
  w.U32(static_cast<std::uint32_t>(r.bids.size()));
  for (const BidEntry& b : r.bids) {
    w.I32(b.seat);
    w.I32(b.bid);
  }
  w.U32(static_cast<std::uint32_t>(r.plays.size()));
  for (const PlayEntry& play : r.plays) {
    w.I32(play.seat);
    w.I32(play.row);
    w.Ints(play.cards);
  }
  w.U8(r.autoplay ? 1 : 0);
  for (int seat = 1; seat <= 3; ++seat) w.I32(p.totalsAtStart[seat]);
}

// ---- reading ---------------------------------------------------------------------

// Reads fields from the payload; a read past its end, or a value outside the
// bounds asked for, marks it failed, and every later read gives 0.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  bool Ok() const { return m_ok; }
  bool AtEnd() const { return m_pos == m_size; }
  const std::string& Fault() const { return m_fault; }
  // Only the first reason is kept; later failures, often caused by the first, do not replace it.
  void Fail(const std::string& why) {
    if (m_ok) m_fault = why;
    m_ok = false;
  }

  bool Raw(void* out, std::size_t size) {
    // Comparing against m_size - m_pos cannot wrap, because m_pos never passes m_size. The zero
    // fill makes a failed read yield 0 rather than stale bytes.
    if (!m_ok || size > m_size - m_pos) {
      Fail("the payload ends early");
      std::memset(out, 0, size);
      return false;
    }
    std::memcpy(out, m_data + m_pos, size);
    m_pos += size;
    return true;
  }
  template <typename T>
  T Get() {
    T v{};
    Raw(&v, sizeof v);
    return v;
  }
  std::uint8_t U8() { return Get<std::uint8_t>(); }
  std::uint32_t U32() { return Get<std::uint32_t>(); }
  std::int32_t I32() { return Get<std::int32_t>(); }
  std::int64_t I64() { return Get<std::int64_t>(); }
  void I32s(std::int32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = I32();
  }
  bool Flag(const char* what) {
    const std::uint8_t v = U8();
    // Only 0 and 1 are accepted.
    if (v > 1) Fail(std::string(what) + " is not a yes or no");
    return v == 1;
  }
  // An oversized count fails and yields 0, so callers that resize by it allocate nothing. For
  // example, a play count of 5000 against 1000 fails, and plays.resize(0) follows.
  std::uint32_t Count(std::uint32_t max, const char* what) {
    const std::uint32_t n = U32();
    if (n > max) {
      Fail(std::string(what) + " count " + std::to_string(n) + " is over " + std::to_string(max));
      return 0;
    }
    return n;
  }
  std::string Text(std::uint32_t max, const char* what) {
    const std::uint32_t n = Count(max, what);
    std::string s(n, '\0');
    if (n > 0) Raw(s.data(), n);
    return m_ok ? s : std::string();
  }
  // The value is returned even when out of range. The failure is recorded, and DecodeKeptDeal
  // discards the whole read through Ok.
  int Within(int lo, int hi, const char* what) {
    const std::int32_t v = I32();
    if (v < lo || v > hi) Fail(std::string(what) + " " + std::to_string(v) + " is out of range");
    return v;
  }
  std::vector<int> Cards(std::uint32_t max, const char* what) {
    std::vector<int> cards(Count(max, what));
    // Each card must be a valid card index, 0 to CARD_COUNT - 1.
    for (int& c : cards) c = Within(0, CARD_COUNT - 1, what);
    return cards;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_pos = 0;
  bool m_ok = true;
  std::string m_fault;
};

// Mirrors WriteDeal. Fields read without bounds here are judged afterwards by CheckKeptDeal and
// CheckKeptStatus. Versions 1 and 2 agree up to the last plays.
void ReadDeal(Reader& r, KeptTableDeal& k, std::uint32_t version) {
  k.phase = static_cast<KeptPhase>(r.Within(0, 2, "phase"));
  k.humanIndex = r.I32();
  for (int seat = 1; seat <= 3; ++seat) r.Raw(&k.seats[seat], sizeof(CARDPLAYER));
  k.gameType = r.I32();
  k.gameLevel = r.I32();
  k.baseScore = r.I32();
  k.packSize = r.I32();
  k.shuffleClock = r.I64();
  r.I32s(k.pack, CARD_COUNT);
  r.I32s(k.owner, CARD_COUNT);
  for (int seat = 1; seat <= 3; ++seat) r.I32s(k.hand[seat], MAX_HAND);
  for (int seat = 1; seat <= 3; ++seat) {
    k.handLen[seat] = r.I32();
    k.aiCardsLeft[seat] = r.I32();
  }
  r.I32s(k.bottom, 4);
  k.bottomCount = r.I32();
  k.keyCard = r.I32();
  r.I32s(k.shownBottom, 4);
  for (std::int32_t* v : {&k.bidTurns, &k.bid, &k.digger, &k.firstSeat, &k.turnSeat, &k.lastPlaySeat, &k.tablePattern})
    *v = r.I32();
  for (int seat = 1; seat <= 3; ++seat) {
    k.lastPlay[seat].count = r.I32();
    r.I32s(k.lastPlay[seat].cards, MAX_HAND);
  }
  if (version == 1) {
    // The seats read above are needed, because a version-1 text names the waiting seat by
    // nickname.
    k.status = StatusOfVersion1(r.Text(kMaxVersion1Text, "information text"), k);
    return;
  }
  k.status.kind = static_cast<StatusKind>(r.Within(0, STATUS_KINDS - 1, "status"));
  k.status.seat = r.Within(0, 3, "status seat");
  k.status.nobodyBid = r.Flag("the nobody-bid line");
}

// Mirrors WriteProgress, bounding each recorded value as it is read.
void ReadProgress(Reader& r, DealProgress& p) {
  DealRecord& d = p.record;
  d.started = r.Text(kMaxShortText, "start time");
  d.gameType = r.Within(1, 2, "recorded game type");
  d.level = r.Within(1, 3, "recorded level");
  d.baseScore = r.I32();
  for (int seat = 1; seat <= 3; ++seat) {
    SeatEntry& e = d.seats[seat];
    e.nickname = r.Text(kMaxShortText, "recorded nickname");
    e.human = r.Flag("a recorded seat's kind");
    e.avatar = r.Within(0, AVATAR_COUNT - 1, "recorded avatar");
    for (int* v : {&e.speed, &e.conservativeness, &e.cooperation, &e.randomness}) *v = r.Within(0, 100, "personality");
  }
  d.clock = r.I64();
  for (int seat = 1; seat <= 3; ++seat) d.hands[seat] = r.Cards(MAX_HAND, "recorded hand");
  d.bottom = r.Cards(4, "recorded bottom");
  d.bids.resize(r.Count(kMaxBids, "bid"));
  for (BidEntry& b : d.bids) {
    b.seat = r.Within(1, 3, "bidder");
    b.bid = r.Within(0, 3, "bid");
  }
  d.plays.resize(r.Count(kMaxPlays, "play"));
  for (PlayEntry& play : d.plays) {
    play.seat = r.Within(1, 3, "player");
    play.row = r.Within(-1, TOP_PATTERN_ROW, "row");
    play.cards = r.Cards(MAX_HAND, "played");
  }
  d.autoplay = r.Flag("托管");
  for (int seat = 1; seat <= 3; ++seat) p.totalsAtStart[seat] = r.I32();
}

KeptDealRead Damaged(const std::string& why) {
  KeptDealRead read;
  read.status = KeptDealStatus::Damaged;
  read.reason = why;
  return read;
}

// memcpy avoids an unaligned read. The callers' offsets 8, 12 and 16 stay inside the 20-byte
// header already known to be present.
std::uint32_t HeaderField(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

}  // namespace

std::string KeptDealFilePath(const std::string& dataDir) {
  const std::string settings = SettingsFilePath(dataDir);
  // The folder part of the settings path, slash included, plus the fixed name. With no slash, npos
  // + 1 is 0 and the name stands alone.
  return settings.substr(0, settings.rfind('/') + 1) + "deal-in-progress.dat";
}

std::vector<std::uint8_t> EncodeKeptDeal(const KeptDealContents& contents) {
  Writer payload;
  WriteDeal(payload, contents.deal);
  // A presence byte comes before the optional record, and DecodeKeptDeal reads it with Flag.
  payload.U8(contents.progress ? 1 : 0);
  if (contents.progress) WriteProgress(payload, *contents.progress);
  return SealKeptDeal(payload.bytes);
}

// Header layout: magic in bytes 0 to 7, then version at 8, length at 12 and CRC at 16, 20 bytes in
// all. The current version is always stamped.
std::vector<std::uint8_t> SealKeptDeal(const std::vector<std::uint8_t>& payload) {
  Writer file;
  file.Raw(kMagic, sizeof kMagic);
  file.U32(KEPT_DEAL_VERSION);
  file.U32(static_cast<std::uint32_t>(payload.size()));
  file.U32(Crc32(payload.data(), payload.size()));
  file.Raw(payload.data(), payload.size());
  return file.bytes;
}

KeptDealRead DecodeKeptDeal(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < KEPT_DEAL_HEADER_BYTES || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return Damaged("it is not a kept deal");
  const std::uint32_t version = HeaderField(bytes, 8);
  // The version is judged before length and checksum, so a file of another version reads as
  // OtherVersion, not Damaged.
  if (version != KEPT_DEAL_VERSION && version != 1) {
    KeptDealRead read;
    read.status = KeptDealStatus::OtherVersion;
    read.reason =
        "format version " + std::to_string(version) + ", this program reads " + std::to_string(KEPT_DEAL_VERSION);
    return read;
  }
  const std::uint32_t length = HeaderField(bytes, 12);
  // bytes.size() is at least 20 here, so the subtraction cannot wrap. A 120-byte file whose header
  // says 90 is damaged, since 100 follow.
  if (length > kMaxPayload || length != bytes.size() - KEPT_DEAL_HEADER_BYTES)
    return Damaged("the file is " + std::to_string(bytes.size()) + " bytes, its header says " + std::to_string(length) +
                   " after the header");
  const std::uint8_t* payload = bytes.data() + KEPT_DEAL_HEADER_BYTES;
  if (Crc32(payload, length) != HeaderField(bytes, 16)) return Damaged("its checksum does not match");

  KeptDealRead read;
  Reader r(payload, length);
  ReadDeal(r, read.contents.deal, version);
  if (r.Flag("the record")) ReadProgress(r, read.contents.progress.emplace());
  // Ok is checked once, after all reads, because a failed read only yields zeros and lets reading
  // continue.
  if (!r.Ok()) return Damaged(r.Fault());
  // A payload must be used up exactly.
  if (!r.AtEnd()) return Damaged("bytes follow the payload");
  if (const std::string fault = CheckKeptDeal(read.contents.deal); !fault.empty())
    return Damaged("the deal cannot be: " + fault);
  if (const std::string fault = CheckKeptStatus(read.contents.deal); !fault.empty())
    return Damaged("the deal cannot be: " + fault);
  read.status = KeptDealStatus::Ok;
  return read;
}

KeptDealRead ReadKeptDealFile(const std::string& dataDir) {
  // With no data folder there is no file: Missing, the default.
  if (dataDir.empty()) return KeptDealRead();
  std::vector<std::uint8_t> bytes;
  // The limit is one byte past the largest valid file.
  const int err = ReadFileBytes(KeptDealFilePath(dataDir), KEPT_DEAL_HEADER_BYTES + kMaxPayload + 1, bytes);
  // No file, or a path through something that is not a folder, counts as Missing; any other error
  // is Unreadable, with its errno kept.
  if (err == ENOENT || err == ENOTDIR) return KeptDealRead();
  if (err != 0) {
    KeptDealRead read;
    read.status = KeptDealStatus::Unreadable;
    read.reason = std::string("the file cannot be read: ") + std::strerror(err);
    read.readError = err;
    return read;
  }
  return DecodeKeptDeal(bytes);
}

int WriteKeptDealFile(const std::string& dataDir, const std::vector<std::uint8_t>& bytes) {
  // Writing needs a folder; removing with none succeeds below.
  if (dataDir.empty()) return ENOENT;
  return ReplaceWholeFile(KeptDealFilePath(dataDir), bytes);
}

int RemoveKeptDealFile(const std::string& dataDir) {
  if (dataDir.empty()) return 0;
  // errno is read right after unlink, and a file already gone is success.
  if (unlink(KeptDealFilePath(dataDir).c_str()) == 0 || errno == ENOENT) return 0;
  return errno;
}

KeptCopy KeepKeptDealAside(const std::string& dataDir) { return KeepDamagedCopy(KeptDealFilePath(dataDir)); }

void RemoveStaleKeptDealTemporaries(const std::string& dataDir) {
  if (!dataDir.empty()) RemoveLeftoverTemporaries(KeptDealFilePath(dataDir));
}
