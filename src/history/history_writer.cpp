/*
 * Appends finished deals to the history through one SQLite connection that Open makes lazily and
 * that every failure closes. Open checks the file's kind, mark, version and integrity, switches to
 * WAL and migrates the schema. A file found damaged is renamed aside with its log and a new one
 * started. Append writes the kept deals not yet present plus the new one in a single transaction.
 * A deal that cannot be written joins m_kept for a later attempt, while m_fault and m_detail say
 * why writing stopped.
 */
#include "history/history_writer.h"

#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <cstring>

#include "history/deal_columns.h"
#include "history/history_file_checks.h"
#include "history/history_columns.h"
#include "history/history_schema.h"
#include "history/history_sqlite.h"
#include "players/kept_copy.h"

HistoryWriter::HistoryWriter(std::string filePath) : m_path(std::move(filePath)), m_kept(m_path) {}

HistoryWriter::~HistoryWriter() { Close(); }

bool HistoryWriter::IsOpen() const { return m_db != nullptr; }

void HistoryWriter::Close() { Disconnect(m_db, m_connection); }

// Every failure closes the connection, so the next Open rereads the file from the start.
bool HistoryWriter::Fail(HistoryFault fault, const std::string& detail) {
  m_fault = fault;
  m_detail = detail;
  Close();
  return false;
}

// An open connection returns true without rechecking. Only a damaged result leads to setting the
// file aside; other failures return false with m_fault set.
bool HistoryWriter::Open() {
  if (IsOpen()) return true;
  // A file left alone stays alone for the whole run.
  if (m_fault == HistoryFault::Newer || m_fault == HistoryFault::Foreign) return false;
  bool damaged = false;
  if (OpenOnce(damaged)) return true;
  if (!damaged) return false;
  return SetAsideAndStartAgain();
}

// why is copied first because a successful OpenOnce clears m_detail.
bool HistoryWriter::SetAsideAndStartAgain() {
  const std::string why = m_detail;
  Close();
  const ::KeptCopy kept = KeepDamagedCopy(m_path);
  if (kept.path.empty()) return Fail(HistoryFault::Unwritable, why + "; it could not be kept aside: " + std::strerror(kept.error));
  // The log belongs to the damaged file: a new file must never take it up.
  const std::string wal = m_path + "-wal";
  if (FileExists(wal)) std::rename(wal.c_str(), (kept.path + "-wal").c_str());
  // The shared-memory file only indexes the old log, so it is removed rather than kept.
  unlink((m_path + "-shm").c_str());
  m_keptCopy = kept.path;
  bool damaged = false;
  // A second damaged result is not set aside again; that failure stands.
  if (!OpenOnce(damaged)) return false;
  m_fault = HistoryFault::Damaged;  // written again, but the player is still told
  m_detail = why;
  return true;
}

// damaged says whether setting the file aside could cure the failure: a corrupt or not-a-database
// code, a failed quick_check or missing tables.
bool HistoryWriter::OpenOnce(bool& damaged) {
  damaged = false;
  std::string detail;
  // A link or other non-regular file is Foreign and never opened; a creation error left in detail
  // is shown only if opening then fails.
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

  // A file with no mark, no version and no tables, such as one PrepareFile just created, is built
  // from version 0 without checks.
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
    // Foreign keys are per connection in SQLite and off by default; turning them on makes deleting
    // a deal remove its seats and reviews.
    pragmas.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  }
  std::string migrationError;
  int code = 0;
  // code carries SQLite's result, so a file found corrupt during migration is set aside too.
  if (!MigrateHistorySchema(*m_db, fresh ? 0 : version, HISTORY_SCHEMA_VERSION, migrationError, &code)) {
    damaged = FaultOfCode(code) == HistoryFault::Damaged;
    return Fail(FaultOfCode(code), migrationError);
  }
  // This runs after migration, so a version that claims tables it lacks is caught as damaged.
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
  // The list columns are stored as compact JSON from the same helpers HoldsDeal uses, so one
  // record's hands text compares equal.
  bool ok = q.prepare(QStringLiteral(
      "INSERT INTO deal (started, ended, game_type, level, base_score, clock, hands, bottom, bids,"
      " plays, digger, digger_bid, winner, forfeited, autoplay, networked)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  if (ok) {
    for (const QVariant& v : {QVariant(QString::fromStdString(deal.started)),
                              QVariant(QString::fromStdString(deal.ended)), QVariant(deal.gameType),
                              QVariant(deal.level), QVariant(deal.baseScore), QVariant(qint64(deal.clock)),
                              QVariant(CompactJson(HandsArray(deal))), QVariant(CompactJson(BottomArray(deal))),
                              QVariant(CompactJson(BidsArray(deal))), QVariant(CompactJson(PlaysArray(deal))),
                              QVariant(deal.digger), QVariant(deal.diggerBid), QVariant(deal.winner),
                              QVariant(deal.forfeited ? 1 : 0), QVariant(deal.autoplay ? 1 : 0),
                              QVariant(deal.networked ? 1 : 0)})
      q.addBindValue(v);
    ok = q.exec();
  }
  // lastInsertId is the new deal's rowid, which each seat row references.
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
  // A deal counts as present when one row matches all four of started, ended, clock and hands.
  ok = q.prepare(QStringLiteral("SELECT 1 FROM deal WHERE started = ? AND ended = ? AND clock = ? AND hands = ?"));
  if (!ok) return false;
  q.addBindValue(QString::fromStdString(deal.started));
  q.addBindValue(QString::fromStdString(deal.ended));
  q.addBindValue(qint64(deal.clock));
  q.addBindValue(CompactJson(HandsArray(deal)));
  ok = q.exec();
  const bool held = ok && q.next();
  // finish releases the result, so the same query can be prepared again for an insert.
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
    // ok is both input and HoldsDeal's output: a deal already held is skipped, a failed lookup
    // stops all further work, and otherwise the deal is inserted.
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

// deal.id is set only when the deal was written.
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

// There are at most two tries; the second runs only after a damaged file was set aside and a new
// one opened. Kept deals share the new deal's transaction, so either all of them land or none
// does.
bool HistoryWriter::AppendWithKept(DealRecord& deal) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Open()) return false;
    qint64 id = 0;
    QSqlError error;
    if (WriteDeals(*m_db, m_kept.Deals(), deal, id, error)) {
      deal.id = id;
      // A Damaged fault left by setting the file aside stays, so the player is still told.
      if (m_fault != HistoryFault::Damaged) m_fault = HistoryFault::None;
      return true;
    }
    const HistoryFault fault = FaultOf(error);
    // Fail closes the connection before the file can be renamed aside.
    Fail(fault, Text(error));
    // A file found damaged while writing is set aside and the deal written anew.
    if (fault != HistoryFault::Damaged || !SetAsideAndStartAgain()) return false;
  }
  return false;
}
