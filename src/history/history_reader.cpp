/*
 * Opens the history read-only and turns its deal and seat rows back into DealRecords and
 * DealSummaries. Open must succeed before any read: it chooses between the file and a private copy
 * of it and its log, then checks the mark and the schema version. Each read takes the version
 * again, so columns added later read as zeros in older files. Each read also clears m_badDeals and
 * then collects there the ids of the rows it skipped.
 */
#include "history/history_reader.h"

#include <sys/stat.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "history/deal_columns.h"
#include "history/history_file_checks.h"
#include "history/history_columns.h"
#include "history/history_schema.h"
#include "history/history_sqlite.h"
#include "history/private_copy.h"

HistoryReader::HistoryReader(std::string filePath) : m_path(std::move(filePath)) {}

// Disconnect also removes the named connection from Qt's registry, which destroying m_db alone
// would not do.
HistoryReader::~HistoryReader() { Disconnect(m_db, m_connection); }  // before the private copy goes

bool HistoryReader::Fail(const std::string& error) {
  m_error = error;
  return false;
}

HistoryReader::Status HistoryReader::Open() {
  struct stat st {};
  if (stat(m_path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::Missing;
    m_error = std::string("cannot read the file: ") + std::strerror(errno);
    return Status::Damaged;
  }
  if (!S_ISREG(st.st_mode)) {
    m_error = "not a plain file";
    return Status::Damaged;
  }
  // A reader must not leave files behind. While the game has the file open
  // its log and shared memory exist and are used. A log without its shared
  // memory (a killed game's, the memory file since removed) still holds deals,
  // but opening the file would make that memory file beside it: the two are
  // read from a private copy instead. Without a log everything is in the file
  // itself, which is then read as it stands, without locks.
  const bool hasLog = FileExists(m_path + "-wal");
  std::string file = m_path;
  if (hasLog && !FileExists(m_path + "-shm")) {
    // The copy stays in m_copy for the reader's lifetime, because the connection reads from it
    // until the destructor.
    m_copy = std::make_unique<PrivateCopy>();
    if (!m_copy->Take(m_path, {"-wal"}, m_error)) return Status::Damaged;
    file = m_copy->File();
  }
  // Building the name from a file URL percent-encodes spaces and other characters in the path for
  // SQLite's URI form.
  QString name = QString::fromUtf8(QUrl::fromLocalFile(QString::fromStdString(file)).toEncoded());
  // With a log present, the file is opened with locks so that the log is read. Immutable is used
  // only without a log: SQLite then takes no locks and makes no side files.
  name += hasLog ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1");
  // A fresh name per reader lets several readers and the writer be open at once in one process.
  m_connection = NewConnectionName("reader");
  m_db = Connect(m_connection, name,
                 QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!m_db->open()) {
    m_error = Text(m_db->lastError());
    return Status::Damaged;
  }
  QVariant value;
  QSqlError error;
  // The mark, the version and the table count are all read before any judgement, because a fresh
  // file, a foreign one and an old one differ only in these three.
  if (!Scalar(*m_db, QStringLiteral("PRAGMA application_id"), value, error)) {
    m_error = Text(error);
    return Status::Damaged;
  }
  const int applicationId = value.toInt();
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), value, error)) {
    m_error = Text(error);
    return Status::Damaged;
  }
  const int version = value.toInt();
  if (!Scalar(*m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"), value, error)) {
    m_error = Text(error);
    return Status::Damaged;
  }
  // Made by the game but never given its tables: nothing was written to it.
  if (applicationId == 0 && version == 0 && value.toInt() == 0) return Status::Missing;
  if (applicationId != HISTORY_APPLICATION_ID) {
    m_error = "not a Quillan deal history";
    return Status::Damaged;
  }
  // This is checked after the mark, so a foreign file with a high user_version still counts as
  // Damaged, not Newer.
  if (version > HISTORY_SCHEMA_VERSION) {
    m_error = "written by a newer version (schema " + std::to_string(version) + ")";
    return Status::Newer;
  }
  if (version < 1) {
    m_error = "its tables are missing";
    return Status::Damaged;
  }
  return Status::Ok;
}

namespace {

// ", column" when the file's schema has it, else ", 0" in its place.
QString ColumnSince(int version, int since, const char* column) {
  // Example: a version 1 file asked for autoplay, which came in 2, gets ", 0", so the select keeps
  // its column count.
  return version >= since ? QStringLiteral(", ") + QString::fromLatin1(column) : QStringLiteral(", 0");
}

// The columns every read takes, in this order.
const char* const kDealColumns =
    "id, started, ended, game_type, level, base_score, clock, hands, bottom, bids, plays, digger, digger_bid,"
    " winner, forfeited";

}  // namespace

// Runs one SELECT over deal with the caller's WHERE, then one over seat for the id range found,
// and keeps only the deals whose three seats all arrived. `where` is pasted in as it stands; binds
// fill its ? marks in order.
bool HistoryReader::Query(const std::string& where, const std::vector<std::string>& binds,
                          std::vector<DealRecord>& out) {
  if (!m_db) return Fail("the file is not open");
  out.clear();
  m_badDeals.clear();
  QVariant version;
  QSqlError error;
  // The version is read at each query rather than kept from Open, so the column list matches the
  // file's schema when the query runs.
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), version, error)) return Fail(Text(error));
  // Version 1 had no 托管 flag: those deals were all played by hand; before
  // version 4 every deal was played at home.
  const QString autoplay = ColumnSince(version.toInt(), 2, "autoplay");
  const QString networked = ColumnSince(version.toInt(), 4, "networked");
  QSqlQuery q(*m_db);
  q.setForwardOnly(true);
  // Columns 15 and 16 are autoplay and networked, or literal zeros. ORDER BY id makes out.front()
  // and out.back() the lowest and the highest id.
  if (!q.prepare(QStringLiteral("SELECT ") + QString::fromLatin1(kDealColumns) + autoplay + networked +
                 QStringLiteral(" FROM deal ") + QString::fromStdString(where) + QStringLiteral(" ORDER BY id")))
    return Fail(Text(q.lastError()));
  for (const std::string& b : binds) q.addBindValue(QString::fromStdString(b));
  if (!q.exec()) return Fail(Text(q.lastError()));
  std::map<qint64, std::size_t> index;
  while (q.next()) {
    DealRecord r;
    r.id = q.value(0).toLongLong();
    r.started = q.value(1).toString().toStdString();
    r.ended = q.value(2).toString().toStdString();
    r.gameType = q.value(3).toInt();
    r.level = q.value(4).toInt();
    r.baseScore = q.value(5).toInt();
    r.clock = q.value(6).toLongLong();
    // The lists are parsed first, so a failed deal never enters index and its seat rows are later
    // ignored.
    if (!ParseColumn(q.value(7), ReadHands, r) || !ParseColumn(q.value(8), ReadBottom, r) ||
        !ParseColumn(q.value(9), ReadBids, r) || !ParseColumn(q.value(10), ReadPlays, r)) {
      // One damaged row must not hide the others.
      m_badDeals.push_back(r.id);
      continue;
    }
    r.digger = q.value(11).toInt();
    r.diggerBid = q.value(12).toInt();
    r.winner = q.value(13).toInt();
    r.forfeited = q.value(14).toInt() != 0;
    r.autoplay = q.value(15).toInt() != 0;
    r.networked = q.value(16).toInt() != 0;
    index[r.id] = out.size();
    out.push_back(std::move(r));
  }
  // A stepping error fails the whole read; out then holds only the rows read so far.
  if (q.lastError().isValid()) return Fail(Text(q.lastError()));
  if (out.empty()) return true;

  QSqlQuery seats(*m_db);
  seats.setForwardOnly(true);
  // One range scan serves all deals instead of a query per deal. Seat rows of ids in the range
  // that were skipped, or not matched by where, find no entry in index and are ignored.
  const QString range = QStringLiteral(" WHERE deal_id BETWEEN %1 AND %2").arg(out.front().id).arg(out.back().id);
  if (!seats.exec(QStringLiteral("SELECT deal_id, seat, nickname, kind, avatar, speed, conservativeness,"
                                 " cooperation, randomness, score FROM seat") +
                  range))
    return Fail(Text(seats.lastError()));
  // For each deal, every seat found sets its bit; seats 1, 2 and 3 together make 0xE.
  std::vector<int> seen(out.size(), 0);
  while (seats.next()) {
    const auto it = index.find(seats.value(0).toLongLong());
    const int seat = seats.value(1).toInt();
    // A seat number out of range would index past seats and scores, so it is dropped.
    if (it == index.end() || seat < 1 || seat >= HISTORY_SEATS) continue;
    DealRecord& r = out[it->second];
    SeatEntry& e = r.seats[seat];
    e.nickname = seats.value(2).toString().toStdString();
    e.human = seats.value(3).toString() == QStringLiteral("human");
    e.avatar = seats.value(4).toInt();
    e.speed = seats.value(5).toInt();
    e.conservativeness = seats.value(6).toInt();
    e.cooperation = seats.value(7).toInt();
    e.randomness = seats.value(8).toInt();
    r.scores[seat] = seats.value(9).toInt();
    seen[it->second] |= 1 << seat;
  }
  if (seats.lastError().isValid()) return Fail(Text(seats.lastError()));
  std::vector<DealRecord> whole;
  whole.reserve(out.size());
  // A deal missing any seat row goes to m_badDeals instead of being returned half filled; whole
  // keeps the id order.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (seen[i] == 0xE)
      whole.push_back(std::move(out[i]));
    else
      m_badDeals.push_back(out[i].id);
  }
  out = std::move(whole);
  // Ids are sorted because they were added in two passes, first for bad lists and then for missing
  // seats.
  std::sort(m_badDeals.begin(), m_badDeals.end());
  return true;
}

// An empty nickname selects every deal; otherwise the bound subquery picks deals where any seat,
// human or not, bore the name.
bool HistoryReader::ReadDeals(std::vector<DealRecord>& out, const std::string& nickname) {
  if (nickname.empty()) return Query("", {}, out);
  return Query("WHERE id IN (SELECT deal_id FROM seat WHERE nickname = ?)", {nickname}, out);
}

// If the result is empty while m_badDeals holds the id, the row exists but could not be read,
// which gets its own message rather than "no deal".
bool HistoryReader::ReadDeal(std::int64_t id, DealRecord& out) {
  std::vector<DealRecord> found;
  if (!Query("WHERE id = " + std::to_string(id), {}, found)) return false;
  if (found.empty() && !m_badDeals.empty())
    return Fail("deal " + std::to_string(id) + ": its cards, bids, plays or seats cannot be read");
  if (found.empty()) return Fail("no deal " + std::to_string(id));
  out = std::move(found.front());
  return true;
}

// Returns one joined row per deal where this nickname sat as human. A deal lacking any seat row is
// dropped by the joins and is not named in BadDeals. Only bids is parsed, to tell whether the
// bidding ended.
bool HistoryReader::ReadSummaries(const std::string& humanNickname, std::vector<DealSummary>& out) {
  if (!m_db) return Fail("the file is not open");
  out.clear();
  m_badDeals.clear();
  QVariant version;
  QSqlError error;
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), version, error)) return Fail(Text(error));
  const QString networked = ColumnSince(version.toInt(), 4, "d.networked");
  QSqlQuery q(*m_db);
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral(
          "SELECT d.id, d.started, d.game_type, d.level, d.base_score, d.digger, d.digger_bid, d.winner,"
          " d.forfeited, h.seat, h.score, s1.nickname, s2.nickname, s3.nickname, d.bids") + networked + QStringLiteral(
          " FROM seat h JOIN deal d ON d.id = h.deal_id"
          " JOIN seat s1 ON s1.deal_id = d.id AND s1.seat = 1"
          " JOIN seat s2 ON s2.deal_id = d.id AND s2.seat = 2"
          " JOIN seat s3 ON s3.deal_id = d.id AND s3.seat = 3"
          " WHERE h.nickname = ? AND h.kind = 'human' ORDER BY d.id")))
    return Fail(Text(q.lastError()));
  q.addBindValue(QString::fromStdString(humanNickname));
  if (!q.exec()) return Fail(Text(q.lastError()));
  while (q.next()) {
    DealSummary s;
    s.id = q.value(0).toLongLong();
    s.started = q.value(1).toString().toStdString();
    s.gameType = q.value(2).toInt();
    s.level = q.value(3).toInt();
    s.baseScore = q.value(4).toInt();
    s.digger = q.value(5).toInt();
    s.diggerBid = q.value(6).toInt();
    s.winner = q.value(7).toInt();
    s.forfeited = q.value(8).toInt() != 0;
    s.humanSeat = q.value(9).toInt();
    s.humanScore = q.value(10).toInt();
    // Seat n's nickname is column 10 + n, so s1 is at 11 and s3 at 13.
    for (int seat = 1; seat < HISTORY_SEATS; ++seat) s.nicknames[seat] = q.value(10 + seat).toString().toStdString();
    DealRecord bids;
    if (!ParseColumn(q.value(14), ReadBids, bids)) {
      m_badDeals.push_back(s.id);
      continue;
    }
    s.biddingEnded = BiddingEnded(bids.bids);
    s.networked = q.value(15).toInt() != 0;
    // A forfeited deal never counts as a win; otherwise SideWon decides from the human's seat, the
    // digger and the winner.
    s.humanWon = !s.forfeited && SideWon(s.humanSeat, s.digger, s.winner);
    out.push_back(std::move(s));
  }
  if (q.lastError().isValid()) return Fail(Text(q.lastError()));
  return true;
}
