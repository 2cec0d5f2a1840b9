/*
 * Reads a stored list column back into a record, and gives the seat-kind text that the writer
 * stores and the reader matches.
 */
#include "history/history_columns.h"

#include <QJsonArray>

#include "history/deal_columns.h"

bool ParseColumn(const QVariant& column, bool (*read)(const QJsonValue&, DealRecord&), DealRecord& r) {
  QJsonArray a;
  return ParseJsonArray(column.toString(), a) && read(a, r);
}

const char* KindName(bool human) { return human ? "human" : "virtual"; }
