// The history file's schema and its versions. A file carries its version in
// PRAGMA user_version and our mark in PRAGMA application_id; each version
// adds to the one before, so an older file is brought forward step by step.
#pragma once

#include <string>

class QSqlDatabase;

inline constexpr int HISTORY_SCHEMA_VERSION = 4;
inline constexpr int HISTORY_APPLICATION_ID = 0x514C4E48;  // "QLNH"

// Runs the steps from version `from` up to `to` in one transaction and sets
// user_version (and, from nothing, application_id). False, with the error
// and SQLite's result code, when anything failed; the file is then as it was.
bool MigrateHistorySchema(QSqlDatabase& db, int from, int to, std::string& error, int* code = nullptr);
