// The deal history on disk: <data folder>/history.sqlite, SQLite through Qt
// SQL. The game appends one row per finished deal through HistoryWriter; the
// record list, the statistics and quillan-cli read through HistoryReader,
// which never creates, changes or moves a file.
#pragma once

#include <string>

#include "history/history_fault.h"
#include "history/history_reader.h"
#include "history/history_writer.h"

// <data folder>/history.sqlite
std::string HistoryFilePath(const std::string& dataDir);
