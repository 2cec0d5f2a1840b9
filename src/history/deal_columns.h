// The lists of a deal (hands, bottom cards, bids, plays) as compact JSON
// arrays: so the history's columns hold them, and so do the deals kept for
// later when the history could not take them.
#pragma once

#include <QJsonArray>
#include <QString>

#include "history/deal_record.h"

QJsonArray HandsArray(const DealRecord& r);   // [[seat 1 ids], [seat 2], [seat 3]]
QJsonArray BottomArray(const DealRecord& r);  // [ids]
QJsonArray BidsArray(const DealRecord& r);    // [[seat, bid], ...]
QJsonArray PlaysArray(const DealRecord& r);   // [[seat, row, [ids]] or [seat, -1], ...]

// Each false when the value is not of that shape; the record may then be half filled.
bool ReadHands(const QJsonValue& v, DealRecord& r);
bool ReadBottom(const QJsonValue& v, DealRecord& r);
bool ReadBids(const QJsonValue& v, DealRecord& r);
bool ReadPlays(const QJsonValue& v, DealRecord& r);

QString CompactJson(const QJsonArray& a);
// False when the text is not one JSON array.
bool ParseJsonArray(const QString& text, QJsonArray& out);
