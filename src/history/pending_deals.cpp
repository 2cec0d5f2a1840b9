/*
 * Keeps deals that are waiting for the history in a side file, one compact JSON object per line.
 * PendingDealLine and ParsePendingDealLine turn one DealRecord into a line and back. PendingDeals
 * reads the file on first use and holds every deal in memory. It rewrites the whole file from that
 * list on each Add and deletes the file on Clear. Read and write errors go to m_error instead of
 * stopping the caller.
 */
#include "history/pending_deals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "history/deal_columns.h"
#include "players/whole_file.h"

namespace {

// Far more than any run leaves; a larger file is not ours to read.
constexpr std::uint64_t kMaxFileBytes = 64ull << 20;

// These keys are the ones ReadSeat looks for; renaming a key on one side makes lines written by
// the other unreadable.
QJsonObject SeatObject(const SeatEntry& e) {
  return QJsonObject{{"nickname", QString::fromStdString(e.nickname)},
                     {"human", e.human},
                     {"avatar", e.avatar},
                     {"speed", e.speed},
                     {"conservativeness", e.conservativeness},
                     {"cooperation", e.cooperation},
                     {"randomness", e.randomness}};
}

// Only nickname and human are required; the numeric fields fall back to 0 when they are missing or
// not numbers, as QJsonValue::toInt does.
bool ReadSeat(const QJsonValue& v, SeatEntry& e) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  if (!o.value("nickname").isString() || !o.value("human").isBool()) return false;
  e.nickname = o.value("nickname").toString().toStdString();
  e.human = o.value("human").toBool();
  e.avatar = o.value("avatar").toInt();
  e.speed = o.value("speed").toInt();
  e.conservativeness = o.value("conservativeness").toInt();
  e.cooperation = o.value("cooperation").toInt();
  e.randomness = o.value("randomness").toInt();
  return true;
}

}  // namespace

std::string PendingDealsPath(const std::string& historyFile) { return historyFile + ".pending"; }

std::string PendingDealLine(const DealRecord& r) {
  QJsonArray seats, scores;
  // Seat 0 is skipped, so element seat - 1 of each array holds that seat, and the parser reads it
  // back the same way.
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
    seats.append(SeatObject(r.seats[seat]));
    scores.append(r.scores[seat]);
  }
  const QJsonObject o{{"started", QString::fromStdString(r.started)},
                      {"ended", QString::fromStdString(r.ended)},
                      {"gameType", r.gameType},
                      {"level", r.level},
                      {"baseScore", r.baseScore},
                      {"seats", seats},
                      {"clock", static_cast<qint64>(r.clock)},
                      {"hands", HandsArray(r)},
                      {"bottom", BottomArray(r)},
                      {"bids", BidsArray(r)},
                      {"digger", r.digger},
                      {"diggerBid", r.diggerBid},
                      {"plays", PlaysArray(r)},
                      {"winner", r.winner},
                      {"forfeited", r.forfeited},
                      {"autoplay", r.autoplay},
                      {"networked", r.networked},
                      {"scores", scores}};
  // Compact output has no newlines, which Load's one-deal-per-line splitting relies on.
  return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

bool ParsePendingDealLine(const std::string& line, DealRecord& r) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  const QJsonObject o = doc.object();
  const QJsonArray seats = o.value("seats").toArray();
  const QJsonArray scores = o.value("scores").toArray();
  // Anything but exactly three seats and three scores is refused before r is touched, so r stays
  // as it was.
  if (!o.value("started").isString() || !o.value("ended").isString() || seats.size() != 3 || scores.size() != 3)
    return false;
  r = DealRecord{};
  r.started = o.value("started").toString().toStdString();
  r.ended = o.value("ended").toString().toStdString();
  r.gameType = o.value("gameType").toInt();
  r.level = o.value("level").toInt();
  r.baseScore = o.value("baseScore").toInt();
  r.clock = o.value("clock").toInteger();
  r.digger = o.value("digger").toInt();
  r.diggerBid = o.value("diggerBid").toInt();
  r.winner = o.value("winner").toInt();
  r.forfeited = o.value("forfeited").toBool();
  r.autoplay = o.value("autoplay").toBool();
  r.networked = o.value("networked").toBool();
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
    if (!ReadSeat(seats[seat - 1], r.seats[seat])) return false;
    r.scores[seat] = scores[seat - 1].toInt();
  }
  // The move lists are read last; if one of them fails, r keeps the fields set above, but Load
  // drops it.
  return ReadHands(o.value("hands"), r) && ReadBottom(o.value("bottom"), r) && ReadBids(o.value("bids"), r) &&
         ReadPlays(o.value("plays"), r);
}

PendingDeals::PendingDeals(std::string historyFile) : m_path(PendingDealsPath(historyFile)) {}

void PendingDeals::Load() {
  // The file is read once per object; later calls, even after a failed read, keep what memory
  // holds.
  if (m_loaded) return;
  m_loaded = true;
  // A write that was killed leaves its temporary file; the file itself is whole.
  RemoveLeftoverTemporaries(m_path);
  std::vector<std::uint8_t> bytes;
  const int err = ReadFileBytes(m_path, kMaxFileBytes, bytes);
  // A missing file only means nothing waits; any other error is kept for Error(), and the list
  // stays empty.
  if (err != 0) {
    if (err != ENOENT) m_error = m_path + ": " + std::strerror(err);
    return;
  }
  std::size_t start = 0;
  const std::string text(bytes.begin(), bytes.end());
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    DealRecord r;
    if (ParsePendingDealLine(text.substr(start, end - start), r))
      m_deals.push_back(std::move(r));
    else if (end > start)
      std::fprintf(stderr, "quillan: %s: a line that is no deal is left out\n", m_path.c_str());
    start = end + 1;
  }
}

const std::vector<DealRecord>& PendingDeals::Deals() {
  Load();
  return m_deals;
}

bool PendingDeals::Add(const DealRecord& deal) {
  Load();
  // The deal joins memory first, so it is still written by a later Add when this write fails.
  m_deals.push_back(deal);
  std::string text;
  // Every waiting deal is written again, not appended, so a successful write leaves the file
  // holding the whole list.
  for (const DealRecord& r : m_deals) text += PendingDealLine(r) + "\n";
  const int err = ReplaceWholeFile(m_path, std::vector<std::uint8_t>(text.begin(), text.end()));
  m_error = err == 0 ? std::string() : m_path + ": " + std::strerror(err);
  return err == 0;
}

void PendingDeals::Clear() {
  Load();
  m_deals.clear();
  // Load ran first and set m_loaded, so even if the unlink fails, a later Deals() does not read
  // the old deals back from the file.
  unlink(m_path.c_str());
}
