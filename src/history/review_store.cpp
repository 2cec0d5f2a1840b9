/*
 * Opens an existing history database through Qt's SQLite driver and checks that it belongs to this
 * program and does not come from a newer schema. It then migrates the schema up, and reads and
 * writes review rows keyed by deal, sample count and method. Any failed step goes through Fail,
 * which records the message for Error() and calls Disconnect.
 */
#include "history/review_store.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/history_schema.h"
#include "history/history_sqlite.h"

ReviewStore::ReviewStore(std::string filePath) : m_path(std::move(filePath)) {}

ReviewStore::~ReviewStore() { Disconnect(m_db, m_connection); }

bool ReviewStore::Fail(const std::string& error) {
  m_error = error;
  Disconnect(m_db, m_connection);
  return false;
}

bool ReviewStore::Open() {
  const QString file = QString::fromStdString(m_path);
  // Opening would create a file that is not there.
  if (!QFileInfo(file).isFile()) return Fail("there is no history file");
  m_connection = NewConnectionName("reviews");
  // The busy timeout makes SQLite wait for a lock that another connection holds briefly, instead
  // of failing at once.
  m_db = Connect(m_connection, file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  if (!m_db->open()) return Fail(Text(m_db->lastError()));
  QVariant value;
  QSqlError error;
  if (!Scalar(*m_db, QStringLiteral("PRAGMA application_id"), value, error)) return Fail(Text(error));
  // The application id tells a deal history apart from any other SQLite database.
  if (value.toInt() != HISTORY_APPLICATION_ID) return Fail("not a Quillan deal history");
  if (!Scalar(*m_db, QStringLiteral("PRAGMA user_version"), value, error)) return Fail(Text(error));
  const int version = value.toInt();
  // SQLite reports user_version 0 for a file whose schema was never stamped.
  if (version < 1) return Fail("its tables are missing");
  if (version > HISTORY_SCHEMA_VERSION)
    return Fail("written by a newer version (schema " + std::to_string(version) + ")");
  // The result is not checked; SQLite keeps foreign key enforcement per connection, so it is
  // switched on at each open.
  QSqlQuery(*m_db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  std::string migrationError;
  if (!MigrateHistorySchema(*m_db, version, HISTORY_SCHEMA_VERSION, migrationError)) return Fail(migrationError);
  return true;
}

bool ReviewStore::Find(std::int64_t dealId, int samples, const std::string& method, std::string& text) {
  if (!m_db) return false;
  QSqlQuery q(*m_db);
  q.prepare(QStringLiteral("SELECT lines FROM review WHERE deal_id = ? AND samples = ? AND method = ?"));
  q.addBindValue(static_cast<qlonglong>(dealId));
  q.addBindValue(samples);
  q.addBindValue(QString::fromStdString(method));
  if (!q.exec()) return Fail(Text(q.lastError()));
  // No matching row returns false without going through Fail, so Error() is left unchanged.
  if (!q.next()) return false;
  text = q.value(0).toString().toStdString();
  return true;
}

bool ReviewStore::FindAll(int samples, const std::string& method, std::map<std::int64_t, std::string>& texts) {
  if (!m_db) return false;
  QSqlQuery q(*m_db);
  q.prepare(QStringLiteral("SELECT deal_id, lines FROM review WHERE samples = ? AND method = ?"));
  q.addBindValue(samples);
  q.addBindValue(QString::fromStdString(method));
  if (!q.exec()) return Fail(Text(q.lastError()));
  while (q.next()) texts[q.value(0).toLongLong()] = q.value(1).toString().toStdString();
  return true;
}

bool ReviewStore::Keep(std::int64_t dealId, int samples, const std::string& method, const std::string& text) {
  if (!m_db) return false;
  QSqlQuery q(*m_db);
  q.prepare(QStringLiteral("INSERT OR REPLACE INTO review (deal_id, samples, method, lines) VALUES (?, ?, ?, ?)"));
  q.addBindValue(static_cast<qlonglong>(dealId));
  q.addBindValue(samples);
  q.addBindValue(QString::fromStdString(method));
  q.addBindValue(QString::fromStdString(text));
  if (!q.exec()) return Fail(Text(q.lastError()));
  return true;
}
