#include "history/history_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "history/deal_columns.h"
#include "history/history_schema.h"
#include "history/pending_deals.h"
#include "history/private_copy.h"
#include "players/kept_copy.h"

namespace {

// SQLite's primary result codes as the Qt driver reports them.
constexpr int SQLITE_PERM_CODE = 3;
constexpr int SQLITE_BUSY_CODE = 5;
constexpr int SQLITE_LOCKED_CODE = 6;
constexpr int SQLITE_READONLY_CODE = 8;
constexpr int SQLITE_CORRUPT_CODE = 11;
constexpr int SQLITE_FULL_CODE = 13;
constexpr int SQLITE_CANTOPEN_CODE = 14;
constexpr int SQLITE_NOTADB_CODE = 26;

// A lock held by someone else is waited for this long before the row is skipped.
constexpr int kBusyTimeoutMs = 100;

std::string NewConnectionName(const char* role) {
  static std::atomic<int> counter{0};
  return std::string("quillan-history-") + role + "-" + std::to_string(++counter);
}

HistoryFault FaultOfCode(int code) {
  // An extended code carries its primary one in the low byte.
  switch (code & 0xff) {
    case SQLITE_BUSY_CODE:
    case SQLITE_LOCKED_CODE: return HistoryFault::Locked;
    case SQLITE_CORRUPT_CODE:
    case SQLITE_NOTADB_CODE: return HistoryFault::Damaged;
    case SQLITE_FULL_CODE: return HistoryFault::Full;
    case SQLITE_PERM_CODE:
    case SQLITE_READONLY_CODE:
    case SQLITE_CANTOPEN_CODE: return HistoryFault::Unwritable;
    default: return HistoryFault::WriteError;
  }
}

HistoryFault FaultOf(const QSqlError& e) {
  bool ok = false;
  const int code = e.nativeErrorCode().toInt(&ok);
  return ok ? FaultOfCode(code) : HistoryFault::WriteError;
}

std::string Text(const QSqlError& e) { return e.text().toStdString(); }

bool FileExists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// ---- The columns that hold lists ----------------------------------------------

// The column's text parsed by `read`; false when it is not what it must be.
bool ParseColumn(const QVariant& column, bool (*read)(const QJsonValue&, DealRecord&), DealRecord& r) {
  QJsonArray a;
  return ParseJsonArray(column.toString(), a) && read(a, r);
}

const char* KindName(bool human) { return human ? "human" : "virtual"; }

// ---- Opening -----------------------------------------------------------------

std::unique_ptr<QSqlDatabase> Connect(const std::string& name, const QString& fileName, const QString& options) {
  auto db = std::make_unique<QSqlDatabase>(
      QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromStdString(name)));
  db->setDatabaseName(fileName);
  db->setConnectOptions(options);
  return db;
}

void Disconnect(std::unique_ptr<QSqlDatabase>& db, const std::string& name) {
  if (!db) return;
  db->close();
  db.reset();  // the last handle must be gone before the connection is removed
  QSqlDatabase::removeDatabase(QString::fromStdString(name));
}

bool Scalar(QSqlDatabase& db, const QString& sql, QVariant& value, QSqlError& error) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next()) {
    error = q.lastError();
    return false;
  }
  value = q.value(0);
  return true;
}

// The file owner-only, whatever the umask: other local accounts must not
// read or rewrite a player's deals. False when the path is not a plain file.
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
    if (lstat(path.c_str(), &st) != 0) return true;
  }
  if (!S_ISREG(st.st_mode)) {
    detail = "not a plain file";
    return false;
  }
  if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) chmod(path.c_str(), st.st_mode & 0700);
  return true;
}

}  // namespace

std::string HistoryFilePath(const std::string& dataDir) {
  if (dataDir.empty() || dataDir.back() == '/') return dataDir + "history.sqlite";
  return dataDir + "/history.sqlite";
}

// ---- HistoryWriter -------------------------------------------------------------

HistoryWriter::HistoryWriter(std::string filePath) : m_path(std::move(filePath)), m_kept(m_path) {}

HistoryWriter::~HistoryWriter() { Close(); }

bool HistoryWriter::IsOpen() const { return m_db != nullptr; }

void HistoryWriter::Close() { Disconnect(m_db, m_connection); }

bool HistoryWriter::Fail(HistoryFault fault, const std::string& detail) {
  m_fault = fault;
  m_detail = detail;
  Close();
  return false;
}

bool HistoryWriter::Open() {
  if (IsOpen()) return true;
  // A file left alone stays alone for the whole run.
  if (m_fault == HistoryFault::Newer || m_fault == HistoryFault::Foreign) return false;
  bool damaged = false;
  if (OpenOnce(damaged)) return true;
  if (!damaged) return false;
  return SetAsideAndStartAgain();
}

bool HistoryWriter::SetAsideAndStartAgain() {
  const std::string why = m_detail;
  Close();
  const ::KeptCopy kept = KeepDamagedCopy(m_path);
  if (kept.path.empty()) return Fail(HistoryFault::Unwritable, why + "; it could not be kept aside: " + std::strerror(kept.error));
  // The log belongs to the damaged file: a new file must never take it up.
  const std::string wal = m_path + "-wal";
  if (FileExists(wal)) std::rename(wal.c_str(), (kept.path + "-wal").c_str());
  unlink((m_path + "-shm").c_str());
  m_keptCopy = kept.path;
  bool damaged = false;
  if (!OpenOnce(damaged)) return false;
  m_fault = HistoryFault::Damaged;  // written again, but the player is still told
  m_detail = why;
  return true;
}

bool HistoryWriter::OpenOnce(bool& damaged) {
  damaged = false;
  std::string detail;
  if (!PrepareFile(m_path, detail)) return Fail(HistoryFault::Foreign, detail);
  m_connection = NewConnectionName("writer");
  m_db = Connect(m_connection, QString::fromStdString(m_path),
                 QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!m_db->open()) return Fail(HistoryFault::Unwritable, detail.empty() ? Text(m_db->lastError()) : detail);

  QVariant value;
  QSqlError error;
  const auto failWith = [&](const QSqlError& e) {
    damaged = FaultOf(e) == HistoryFault::Damaged;
    return Fail(FaultOf(e), Text(e));
  };
  if (!Scalar(*m_db, QStringLiteral("PRAGMA application_id"), value, error)) return failWith(error);
  const int applicationId = value.toInt();
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), value, error)) return failWith(error);
  const int version = value.toInt();
  if (!Scalar(*m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"), value, error)) return failWith(error);
  const bool empty = value.toInt() == 0;

  const bool fresh = empty && applicationId == 0 && version == 0;
  if (!fresh) {
    if (applicationId != HISTORY_APPLICATION_ID) return Fail(HistoryFault::Foreign, "not a Quillan deal history");
    if (version > HISTORY_SCHEMA_VERSION)
      return Fail(HistoryFault::Newer, "schema version " + std::to_string(version) + " is newer than " +
                                           std::to_string(HISTORY_SCHEMA_VERSION));
    if (!Scalar(*m_db, QStringLiteral("PRAGMA quick_check"), value, error)) return failWith(error);
    if (value.toString() != QStringLiteral("ok")) {
      damaged = true;
      return Fail(HistoryFault::Damaged, "check failed: " + value.toString().toStdString());
    }
  }
  if (!Scalar(*m_db, QStringLiteral("PRAGMA journal_mode = WAL"), value, error)) return failWith(error);
  if (value.toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
    return Fail(HistoryFault::Unwritable, "the journal cannot be switched to WAL");
  {
    QSqlQuery pragmas(*m_db);
    // A kill loses at most the deal being written; only a power cut may lose
    // the last few, and neither leaves the file unreadable.
    pragmas.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    pragmas.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  }
  std::string migrationError;
  int code = 0;
  if (!MigrateHistorySchema(*m_db, fresh ? 0 : version, HISTORY_SCHEMA_VERSION, migrationError, &code)) {
    damaged = FaultOfCode(code) == HistoryFault::Damaged;
    return Fail(FaultOfCode(code), migrationError);
  }
  if (!Scalar(*m_db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('deal', 'seat')"), value,
              error))
    return failWith(error);
  if (value.toInt() != 2) {
    damaged = true;
    return Fail(HistoryFault::Damaged, "its tables are missing");
  }
  m_fault = HistoryFault::None;
  m_detail.clear();
  return true;
}

namespace {

// The deal's row and its three seats; false with the query's error.
bool InsertDeal(QSqlQuery& q, const DealRecord& deal, qint64& id) {
  bool ok = q.prepare(QStringLiteral(
      "INSERT INTO deal (started, ended, game_type, level, base_score, clock, hands, bottom, bids,"
      " plays, digger, digger_bid, winner, forfeited, autoplay)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  if (ok) {
    for (const QVariant& v : {QVariant(QString::fromStdString(deal.started)),
                              QVariant(QString::fromStdString(deal.ended)), QVariant(deal.gameType),
                              QVariant(deal.level), QVariant(deal.baseScore), QVariant(qint64(deal.clock)),
                              QVariant(CompactJson(HandsArray(deal))), QVariant(CompactJson(BottomArray(deal))),
                              QVariant(CompactJson(BidsArray(deal))), QVariant(CompactJson(PlaysArray(deal))),
                              QVariant(deal.digger), QVariant(deal.diggerBid), QVariant(deal.winner),
                              QVariant(deal.forfeited ? 1 : 0), QVariant(deal.autoplay ? 1 : 0)})
      q.addBindValue(v);
    ok = q.exec();
  }
  id = ok ? q.lastInsertId().toLongLong() : 0;
  ok = ok && q.prepare(QStringLiteral(
                 "INSERT INTO seat (deal_id, seat, nickname, kind, avatar, speed, conservativeness, cooperation,"
                 " randomness, score) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (int seat = 1; ok && seat < HISTORY_SEATS; ++seat) {
    const SeatEntry& e = deal.seats[seat];
    for (const QVariant& v :
         {QVariant(id), QVariant(seat), QVariant(QString::fromStdString(e.nickname)),
          QVariant(QString::fromLatin1(KindName(e.human))), QVariant(e.avatar), QVariant(e.speed),
          QVariant(e.conservativeness), QVariant(e.cooperation), QVariant(e.randomness), QVariant(deal.scores[seat])})
      q.addBindValue(v);
    ok = q.exec();
  }
  return ok;
}

// Whether the file holds this deal already: a kept deal may have been written
// by a run that was killed before it could forget it.
bool HoldsDeal(QSqlQuery& q, const DealRecord& deal, bool& ok) {
  ok = q.prepare(QStringLiteral("SELECT 1 FROM deal WHERE started = ? AND ended = ? AND clock = ? AND hands = ?"));
  if (!ok) return false;
  q.addBindValue(QString::fromStdString(deal.started));
  q.addBindValue(QString::fromStdString(deal.ended));
  q.addBindValue(qint64(deal.clock));
  q.addBindValue(CompactJson(HandsArray(deal)));
  ok = q.exec();
  const bool held = ok && q.next();
  q.finish();
  return held;
}

// One transaction: the kept deals not yet in the file, then the new deal. The
// queries are gone when it returns, so the connection may be closed after a failure.
bool WriteDeals(QSqlDatabase& db, const std::vector<DealRecord>& kept, const DealRecord& deal, qint64& id,
                QSqlError& error) {
  QSqlQuery q(db);
  bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
  for (const DealRecord& old : kept) {
    qint64 oldId = 0;
    if (ok && !HoldsDeal(q, old, ok) && ok) ok = InsertDeal(q, old, oldId);
  }
  ok = ok && InsertDeal(q, deal, id);
  ok = ok && q.exec(QStringLiteral("COMMIT"));
  if (ok) return true;
  error = q.lastError();
  q.finish();
  QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
  return false;
}

}  // namespace

bool HistoryWriter::Append(DealRecord& deal) {
  if (!AppendWithKept(deal)) {
    // Kept for the next deal that can be written, unless the file is left alone.
    if (m_fault != HistoryFault::Newer && m_fault != HistoryFault::Foreign && !m_kept.Add(deal))
      m_detail += "; the deal is kept in memory only: " + m_kept.Error();
    return false;
  }
  m_kept.Clear();
  return true;
}

bool HistoryWriter::AppendWithKept(DealRecord& deal) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Open()) return false;
    qint64 id = 0;
    QSqlError error;
    if (WriteDeals(*m_db, m_kept.Deals(), deal, id, error)) {
      deal.id = id;
      if (m_fault != HistoryFault::Damaged) m_fault = HistoryFault::None;
      return true;
    }
    const HistoryFault fault = FaultOf(error);
    Fail(fault, Text(error));
    // A file found damaged while writing is set aside and the deal written anew.
    if (fault != HistoryFault::Damaged || !SetAsideAndStartAgain()) return false;
  }
  return false;
}

// ---- HistoryReader -------------------------------------------------------------

HistoryReader::HistoryReader(std::string filePath) : m_path(std::move(filePath)) {}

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
    m_copy = std::make_unique<PrivateCopy>();
    if (!m_copy->Take(m_path, {"-wal"}, m_error)) return Status::Damaged;
    file = m_copy->File();
  }
  QString name = QString::fromUtf8(QUrl::fromLocalFile(QString::fromStdString(file)).toEncoded());
  name += hasLog ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1");
  m_connection = NewConnectionName("reader");
  m_db = Connect(m_connection, name,
                 QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!m_db->open()) {
    m_error = Text(m_db->lastError());
    return Status::Damaged;
  }
  QVariant value;
  QSqlError error;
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

// The columns every read takes, in this order.
const char* const kDealColumns =
    "id, started, ended, game_type, level, base_score, clock, hands, bottom, bids, plays, digger, digger_bid,"
    " winner, forfeited";

}  // namespace

bool HistoryReader::Query(const std::string& where, const std::vector<std::string>& binds,
                          std::vector<DealRecord>& out) {
  if (!m_db) return Fail("the file is not open");
  out.clear();
  m_badDeals.clear();
  QVariant version;
  QSqlError error;
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), version, error)) return Fail(Text(error));
  // Version 1 had no 托管 flag: those deals were all played by hand.
  const QString autoplay = version.toInt() >= 2 ? QStringLiteral(", autoplay") : QStringLiteral(", 0");
  QSqlQuery q(*m_db);
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral("SELECT ") + QString::fromLatin1(kDealColumns) + autoplay +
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
    index[r.id] = out.size();
    out.push_back(std::move(r));
  }
  if (q.lastError().isValid()) return Fail(Text(q.lastError()));
  if (out.empty()) return true;

  QSqlQuery seats(*m_db);
  seats.setForwardOnly(true);
  const QString range = QStringLiteral(" WHERE deal_id BETWEEN %1 AND %2").arg(out.front().id).arg(out.back().id);
  if (!seats.exec(QStringLiteral("SELECT deal_id, seat, nickname, kind, avatar, speed, conservativeness,"
                                 " cooperation, randomness, score FROM seat") +
                  range))
    return Fail(Text(seats.lastError()));
  std::vector<int> seen(out.size(), 0);
  while (seats.next()) {
    const auto it = index.find(seats.value(0).toLongLong());
    const int seat = seats.value(1).toInt();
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
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (seen[i] == 0xE)
      whole.push_back(std::move(out[i]));
    else
      m_badDeals.push_back(out[i].id);
  }
  out = std::move(whole);
  std::sort(m_badDeals.begin(), m_badDeals.end());
  return true;
}

bool HistoryReader::ReadDeals(std::vector<DealRecord>& out, const std::string& nickname) {
  if (nickname.empty()) return Query("", {}, out);
  return Query("WHERE id IN (SELECT deal_id FROM seat WHERE nickname = ?)", {nickname}, out);
}

bool HistoryReader::ReadDeal(std::int64_t id, DealRecord& out) {
  std::vector<DealRecord> found;
  if (!Query("WHERE id = " + std::to_string(id), {}, found)) return false;
  if (found.empty() && !m_badDeals.empty())
    return Fail("deal " + std::to_string(id) + ": its cards, bids, plays or seats cannot be read");
  if (found.empty()) return Fail("no deal " + std::to_string(id));
  out = std::move(found.front());
  return true;
}

bool HistoryReader::ReadSummaries(const std::string& humanNickname, std::vector<DealSummary>& out) {
  if (!m_db) return Fail("the file is not open");
  out.clear();
  m_badDeals.clear();
  QSqlQuery q(*m_db);
  q.setForwardOnly(true);
  if (!q.prepare(QStringLiteral(
          "SELECT d.id, d.started, d.game_type, d.level, d.base_score, d.digger, d.digger_bid, d.winner,"
          " d.forfeited, h.seat, h.score, s1.nickname, s2.nickname, s3.nickname, d.bids"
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
    for (int seat = 1; seat < HISTORY_SEATS; ++seat) s.nicknames[seat] = q.value(10 + seat).toString().toStdString();
    DealRecord bids;
    if (!ParseColumn(q.value(14), ReadBids, bids)) {
      m_badDeals.push_back(s.id);
      continue;
    }
    s.biddingEnded = BiddingEnded(bids.bids);
    s.humanWon = !s.forfeited && SideWon(s.humanSeat, s.digger, s.winner);
    out.push_back(std::move(s));
  }
  if (q.lastError().isValid()) return Fail(Text(q.lastError()));
  return true;
}
