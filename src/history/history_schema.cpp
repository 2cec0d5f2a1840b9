/*
 * Holds the schema as per-version lists of SQL statements and applies them in order.
 * MigrateHistorySchema runs every list after `from` up to `to` inside one BEGIN IMMEDIATE
 * transaction. It then stamps the mark, when starting from nothing, and the version, so a failure
 * at any step rolls back to the file as it was.
 */
#include "history/history_schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <iterator>

namespace {

// Statements of each version, in order; index = the version they lead to.
const char* const kVersion1[] = {
    "CREATE TABLE deal ("
    " id INTEGER PRIMARY KEY,"
    " started TEXT NOT NULL,"
    " ended TEXT NOT NULL,"
    " game_type INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " base_score INTEGER NOT NULL,"
    " clock INTEGER NOT NULL,"
    " hands TEXT NOT NULL,"
    " bottom TEXT NOT NULL,"
    " bids TEXT NOT NULL,"
    " plays TEXT NOT NULL,"
    " digger INTEGER NOT NULL,"
    " digger_bid INTEGER NOT NULL,"
    " winner INTEGER NOT NULL,"
    " forfeited INTEGER NOT NULL)",
    "CREATE TABLE seat ("
    " deal_id INTEGER NOT NULL REFERENCES deal(id) ON DELETE CASCADE,"
    " seat INTEGER NOT NULL,"
    " nickname TEXT NOT NULL,"
    " kind TEXT NOT NULL,"
    " avatar INTEGER NOT NULL,"
    " speed INTEGER NOT NULL,"
    " conservativeness INTEGER NOT NULL,"
    " cooperation INTEGER NOT NULL,"
    " randomness INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " PRIMARY KEY (deal_id, seat)) WITHOUT ROWID",
    nullptr};
// 托管 came later; the record list looks a human's deals up by nickname.
const char* const kVersion2[] = {
    "ALTER TABLE deal ADD COLUMN autoplay INTEGER NOT NULL DEFAULT 0",
    "CREATE INDEX seat_by_player ON seat (nickname, kind)",
    nullptr};
// Deal reviews, kept so that a deal is reviewed once.
const char* const kVersion3[] = {
    "CREATE TABLE review ("
    " deal_id INTEGER NOT NULL REFERENCES deal(id) ON DELETE CASCADE,"
    " samples INTEGER NOT NULL,"
    " method TEXT NOT NULL,"
    " lines TEXT NOT NULL,"
    " PRIMARY KEY (deal_id, samples, method)) WITHOUT ROWID",
    nullptr};
// Deals played at a networked table, kept apart from those at home.
const char* const kVersion4[] = {"ALTER TABLE deal ADD COLUMN networked INTEGER NOT NULL DEFAULT 0", nullptr};
// Index 0 is empty because no step leads to version 0. The static_assert fails until kSteps and
// HISTORY_SCHEMA_VERSION agree.
const char* const* const kSteps[] = {nullptr, kVersion1, kVersion2, kVersion3, kVersion4};
static_assert(std::size(kSteps) == HISTORY_SCHEMA_VERSION + 1);

// On failure, copies the driver's text and, when asked, SQLite's result code parsed from the
// native error code.
bool Run(QSqlDatabase& db, const QString& sql, std::string& error, int* code = nullptr) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  error = q.lastError().text().toStdString();
  if (code) *code = q.lastError().nativeErrorCode().toInt();
  return false;
}

}  // namespace

bool MigrateHistorySchema(QSqlDatabase& db, int from, int to, std::string& error, int* code) {
  // Going backwards or past the newest version is refused; from == to touches nothing, not even
  // the version.
  if (from < 0 || to > HISTORY_SCHEMA_VERSION || from > to) {
    error = "no way from schema version " + std::to_string(from) + " to " + std::to_string(to);
    return false;
  }
  if (from == to) return true;
  // IMMEDIATE takes the write lock at once, so a busy file fails here rather than partway through
  // the steps.
  if (!Run(db, QStringLiteral("BEGIN IMMEDIATE"), error, code)) return false;
  bool ok = true;
  // Example: from 2 to 4 runs kVersion3's statement, then kVersion4's; each list ends at its
  // nullptr.
  for (int version = from + 1; ok && version <= to; ++version)
    for (const char* const* sql = kSteps[version]; ok && *sql; ++sql)
      ok = Run(db, QString::fromLatin1(*sql), error, code);
  if (ok && from == 0)
    ok = Run(db, QStringLiteral("PRAGMA application_id = %1").arg(HISTORY_APPLICATION_ID), error, code);
  ok = ok && Run(db, QStringLiteral("PRAGMA user_version = %1").arg(to), error, code);
  ok = ok && Run(db, QStringLiteral("COMMIT"), error, code);
  if (!ok) {
    std::string ignored;
    // ROLLBACK's own error is dropped, so the first failure's text and code reach the caller.
    Run(db, QStringLiteral("ROLLBACK"), ignored);
  }
  return ok;
}
