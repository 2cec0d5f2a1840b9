/*
 * Joins folder and file name with one slash; an empty folder yields a relative name.
 */
#include "history/history_store.h"

std::string HistoryFilePath(const std::string& dataDir) {
  if (dataDir.empty() || dataDir.back() == '/') return dataDir + "history.sqlite";
  return dataDir + "/history.sqlite";
}
