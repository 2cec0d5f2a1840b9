// The history's columns as the writer and the reader take them: a list
// column's text (see deal_columns.h) read back, and the seat's kind.
#pragma once

#include <QJsonValue>
#include <QVariant>

#include "history/deal_record.h"

// The column's text parsed by `read`; false when it is not what it must be.
bool ParseColumn(const QVariant& column, bool (*read)(const QJsonValue&, DealRecord&), DealRecord& r);

// The seat's kind column.
const char* KindName(bool human);
