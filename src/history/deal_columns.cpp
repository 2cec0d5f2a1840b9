/*
 * Turns the lists of a DealRecord into nested JSON integer arrays and reads them back, with a
 * compact text form for storage. Each writer has a matching reader. The readers check the shape
 * element by element and return false at the first mismatch, keeping whatever they filled before
 * it. Every number must be integral, so 2.5 or "2" fails.
 */
#include "history/deal_columns.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

QJsonArray IntArray(const std::vector<int>& values) {
  QJsonArray a;
  for (int v : values) a.append(v);
  return a;
}

// True only for a JSON number with no fractional part: 3.0 passes, while 3.5 and "3" do not.
bool IsInt(const QJsonValue& v) { return v.isDouble() && v.toDouble() == static_cast<double>(v.toInteger()); }

// Clears out first, so after a failure out holds the integers read before the bad element.
bool ParseInts(const QJsonValue& v, std::vector<int>& out) {
  if (!v.isArray()) return false;
  out.clear();
  for (const QJsonValue& e : v.toArray()) {
    if (!IsInt(e)) return false;
    out.push_back(e.toInt());
  }
  return true;
}

}  // namespace

QJsonArray HandsArray(const DealRecord& r) {
  QJsonArray hands;
  // Seat 1 goes to index 0; index 0 of the record is unused, so exactly three arrays are written.
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) hands.append(IntArray(r.hands[seat]));
  return hands;
}

QJsonArray BottomArray(const DealRecord& r) { return IntArray(r.bottom); }

QJsonArray BidsArray(const DealRecord& r) {
  QJsonArray bids;
  for (const BidEntry& b : r.bids) bids.append(QJsonArray{b.seat, b.bid});
  return bids;
}

QJsonArray PlaysArray(const DealRecord& r) {
  QJsonArray plays;
  for (const PlayEntry& p : r.plays) {
    if (p.IsPass())
      plays.append(QJsonArray{p.seat, -1});
    else
      plays.append(QJsonArray{p.seat, p.row, IntArray(p.cards)});
  }
  return plays;
}

bool ReadHands(const QJsonValue& v, DealRecord& r) {
  const QJsonArray hands = v.toArray();
  // Exactly three arrays, read back into seats 1..3 from indices 0..2.
  if (!v.isArray() || hands.size() != 3) return false;
  for (int seat = 1; seat < HISTORY_SEATS; ++seat)
    if (!ParseInts(hands[seat - 1], r.hands[seat])) return false;
  return true;
}

bool ReadBottom(const QJsonValue& v, DealRecord& r) { return ParseInts(v, r.bottom); }

bool ReadBids(const QJsonValue& v, DealRecord& r) {
  if (!v.isArray()) return false;
  r.bids.clear();
  for (const QJsonValue& e : v.toArray()) {
    std::vector<int> pair;
    if (!ParseInts(e, pair) || pair.size() != 2) return false;
    r.bids.push_back({pair[0], pair[1]});
  }
  return true;
}

bool ReadPlays(const QJsonValue& v, DealRecord& r) {
  if (!v.isArray()) return false;
  r.plays.clear();
  for (const QJsonValue& e : v.toArray()) {
    const QJsonArray a = e.toArray();
    if (!e.isArray() || a.size() < 2 || !IsInt(a[0]) || !IsInt(a[1])) return false;
    PlayEntry p;
    p.seat = a[0].toInt();
    p.row = a[1].toInt();
    // A row of 0 or more needs a third element, the card array. Any negative row is a pass and
    // must have no third element, so [2, -1] reads as a pass and [2, 5] fails.
    if (p.row >= 0 && (a.size() != 3 || !ParseInts(a[2], p.cards))) return false;
    if (p.row < 0 && a.size() != 2) return false;
    r.plays.push_back(std::move(p));
  }
  return true;
}

QString CompactJson(const QJsonArray& a) { return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)); }

bool ParseJsonArray(const QString& text, QJsonArray& out) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return false;
  out = doc.array();
  return true;
}
