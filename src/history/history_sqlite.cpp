/*
 * Wraps Qt's SQLite driver for the reader and the writer: unique connection names, adding and
 * removing named connections, one-value queries, and SQLite result codes mapped to a HistoryFault.
 * Connect only registers and configures a connection; the caller opens it and later passes it to
 * Disconnect with the same name.
 */
#include "history/history_sqlite.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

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

}  // namespace

std::string NewConnectionName(const char* role) {
  // The atomic counter keeps names distinct across threads and roles for the whole process.
  static std::atomic<int> counter{0};
  return std::string("quillan-history-") + role + "-" + std::to_string(++counter);
}

// Example: an extended busy code such as 261 has 5 in its low byte and gives Locked. Codes not
// listed fall to WriteError.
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
  // A native code that is empty or not a number gives WriteError.
  const int code = e.nativeErrorCode().toInt(&ok);
  return ok ? FaultOfCode(code) : HistoryFault::WriteError;
}

std::string Text(const QSqlError& e) { return e.text().toStdString(); }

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
