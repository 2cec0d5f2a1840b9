/*
 * Turns a DealReview into text and back: one compact JSON line per decision, written with
 * JsonWriter, then a summary line that holds the deal id and the totals. Parsing reads the lines
 * in order and collects decisions until a line with a deal key appears. It then checks the
 * summary's decision count against the decisions read; any malformed line makes the whole text
 * unusable. Reals are written with three decimals, so a parsed review matches the written one only
 * to that precision. ReviewInputOf copies a recorded deal's seats, hands and moves into the form
 * the review takes.
 */
#include "history/review_text.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include "history/json_writer.h"

namespace {

constexpr int kDecimals = 3;

// A move is an object with exactly one of: bid, row with cards, or pass. ReadMove tells the kinds
// apart by which key is present.
void WriteMove(JsonWriter& json, const char* key, const ReviewMove& m) {
  json.Key(key).BeginObject();
  if (m.kind == ReviewMove::BID)
    json.Int("bid", m.bid);
  else if (m.kind == ReviewMove::PLAY)
    json.Int("row", m.row).IntArray("cards", m.cards);
  else
    json.Bool("pass", true);
  json.EndObject();
}

std::string DecisionLine(const ReviewDecision& d) {
  JsonWriter json;
  json.BeginObject().Int("step", d.step).String("kind", d.bid ? "bid" : "play").Int("seat", d.seat);
  WriteMove(json, "chosen", d.chosen);
  WriteMove(json, "best", d.best);
  json.BeginArray("candidates");
  for (const ReviewCandidate& c : d.candidates) {
    json.BeginObject();
    WriteMove(json, "move", c.move);
    json.Decimal("winChance", c.winChance, kDecimals).Decimal("expected", c.expected, kDecimals).EndObject();
  }
  json.EndArray().Decimal("lost", d.lost, kDecimals).String("mark", MarkName(d.mark)).Bool("exact", d.exact);
  // Each line ends in a newline so that ParseReviewText can split on it.
  return json.EndObject().Str() + "\n";
}

std::string SummaryLine(std::int64_t id, const DealReview& r) {
  JsonWriter json;
  json.BeginObject().Int("deal", id).Int("decisions", static_cast<long long>(r.decisions.size()));
  json.Key("marks").BeginObject();
  // Every mark is written, zeros included, under the name MarkName gives it; ReadMark and
  // ReadSummary match on that same name.
  for (int m = 0; m < kReviewMarks; ++m) json.Int(MarkName(static_cast<ReviewMark>(m)), r.marks[m]);
  json.EndObject().Decimal("lost", r.lost, kDecimals).Bool("openWinnable", r.openWinnable).Int("samples", r.samples);
  return json.EndObject().Str() + "\n";
}

bool ReadMark(const QJsonValue& v, ReviewMark& mark) {
  for (int m = 0; m < kReviewMarks; ++m)
    if (v.toString() == QLatin1String(MarkName(static_cast<ReviewMark>(m)))) {
      mark = static_cast<ReviewMark>(m);
      return true;
    }
  return false;
}

bool ReadMove(const QJsonValue& v, ReviewMove& m) {
  if (!v.isObject()) return false;
  const QJsonObject o = v.toObject();
  m = {};
  if (o.contains(QLatin1String("bid"))) {
    m.kind = ReviewMove::BID;
    m.bid = o.value(QLatin1String("bid")).toInt(-1);
    // A bid outside 0..3, or a missing bid read as -1, rejects the move.
    return m.bid >= 0 && m.bid <= 3;
  }
  if (o.contains(QLatin1String("row"))) {
    m.kind = ReviewMove::PLAY;
    m.row = o.value(QLatin1String("row")).toInt(-1);
    // Cards that are not numbers are kept as -1; only a missing row or an empty card list rejects
    // the move.
    for (const QJsonValue& card : o.value(QLatin1String("cards")).toArray()) m.cards.push_back(card.toInt(-1));
    return m.row >= 0 && !m.cards.empty();
  }
  // With neither key present, only pass set to true makes a valid move.
  return o.value(QLatin1String("pass")).toBool();
}

bool ReadDecision(const QJsonObject& o, ReviewDecision& d) {
  d.step = o.value(QLatin1String("step")).toInt(-1);
  d.seat = o.value(QLatin1String("seat")).toInt(0);
  d.bid = o.value(QLatin1String("kind")).toString() == QLatin1String("bid");
  d.lost = o.value(QLatin1String("lost")).toDouble(-1);
  d.exact = o.value(QLatin1String("exact")).toBool(true);
  // The defaults of -1 and 0 make a missing step, seat or loss fail here; seats count from 1 up to
  // below SEATS.
  if (d.step < 0 || d.seat < 1 || d.seat >= SEATS || d.lost < 0) return false;
  if (!ReadMark(o.value(QLatin1String("mark")), d.mark)) return false;
  if (!ReadMove(o.value(QLatin1String("chosen")), d.chosen) || !ReadMove(o.value(QLatin1String("best")), d.best))
    return false;
  for (const QJsonValue& v : o.value(QLatin1String("candidates")).toArray()) {
    ReviewCandidate c;
    const QJsonObject co = v.toObject();
    if (!ReadMove(co.value(QLatin1String("move")), c.move)) return false;
    c.winChance = co.value(QLatin1String("winChance")).toDouble(-1);
    c.expected = co.value(QLatin1String("expected")).toDouble();
    // A chance must lie within 0..1; a missing chance reads as -1 and fails.
    if (c.winChance < 0 || c.winChance > 1) return false;
    d.candidates.push_back(std::move(c));
  }
  return !d.candidates.empty();
}

bool ReadSummary(const QJsonObject& o, DealReview& r) {
  const QJsonObject marks = o.value(QLatin1String("marks")).toObject();
  for (int m = 0; m < kReviewMarks; ++m) r.marks[m] = marks.value(QLatin1String(MarkName(static_cast<ReviewMark>(m)))).toInt();
  r.lost = o.value(QLatin1String("lost")).toDouble();
  r.openWinnable = o.value(QLatin1String("openWinnable")).toBool();
  r.samples = o.value(QLatin1String("samples")).toInt();
  // The count is checked after every decision line has been read, so a text cut between lines
  // fails: three decision lines under a summary saying 4 gives false.
  return o.value(QLatin1String("decisions")).toInt(-1) == static_cast<int>(r.decisions.size());
}

}  // namespace

ReviewInput ReviewInputOf(const DealRecord& r) {
  ReviewInput in;
  in.gameType = r.gameType;
  in.clock = r.clock;
  in.humanSeat = r.HumanSeat();
  for (int seat = 1; seat < SEATS; ++seat) {
    const SeatEntry& e = r.seats[seat];
    in.personality[seat] = {e.speed, e.conservativeness, e.cooperation, e.randomness};
    in.hands[seat] = r.hands[seat];
  }
  in.bottom = r.bottom;
  for (const BidEntry& b : r.bids) in.bids.push_back({b.seat, b.bid});
  for (const PlayEntry& p : r.plays) in.plays.push_back({p.seat, p.row, p.cards});
  return in;
}

std::string ReviewText(std::int64_t dealId, const DealReview& review) {
  std::string text;
  for (const ReviewDecision& d : review.decisions) text += DecisionLine(d);
  return text + SummaryLine(dealId, review);
}

bool ParseReviewText(const std::string& text, DealReview& out) {
  // out is emptied first and filled only on success, so a failure never leaves a half-read review
  // in it.
  out = {};
  DealReview r;
  const QList<QByteArray> lines = QByteArray::fromStdString(text).split('\n');
  for (const QByteArray& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    // A line that is not a JSON object yields an empty object, which ReadDecision then rejects.
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    // The summary closes the review; any lines after it are ignored.
    if (o.contains(QLatin1String("deal"))) {
      if (!ReadSummary(o, r)) return false;
      out = std::move(r);
      return true;
    }
    ReviewDecision d;
    if (!ReadDecision(o, d)) return false;
    r.decisions.push_back(std::move(d));
  }
  // A text without a summary line is incomplete.
  return false;
}
