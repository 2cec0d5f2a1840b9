// The history's SQLite connections through Qt SQL: opening and closing them,
// one-value queries, and what the driver's errors mean for the writer.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "history/history_fault.h"

class QSqlDatabase;
class QSqlError;
class QVariant;

// A lock held by someone else is waited for this long before the row is skipped.
inline constexpr int kBusyTimeoutMs = 100;

// A connection name no other connection of this process bears.
std::string NewConnectionName(const char* role);

// What an SQLite result code (primary or extended) means for writing.
HistoryFault FaultOfCode(int code);
HistoryFault FaultOf(const QSqlError& e);
std::string Text(const QSqlError& e);

std::unique_ptr<QSqlDatabase> Connect(const std::string& name, const QString& fileName, const QString& options);
void Disconnect(std::unique_ptr<QSqlDatabase>& db, const std::string& name);
// The first column of the first row; false with the query's error.
bool Scalar(QSqlDatabase& db, const QString& sql, QVariant& value, QSqlError& error);
