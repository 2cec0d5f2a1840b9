/*
 * Converts a seat's state to and from the "state" message. SeatStateToJson builds a QJsonObject,
 * and SeatStateText writes the same keys under the same conditions straight into compact text
 * through TextWriter. SeatStateFromJson reads a message back. It rejects the whole state when a
 * seat, card or pattern is out of range or a card list is unreadable, and it gives defaults to
 * fields that are missing but harmless.
 */
#include "net/seat_state.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cstdio>
#include <utility>

namespace {

// Copies ints into a JSON array in their order.
QJsonArray Ints(const std::vector<int>& values) {
  QJsonArray a;
  for (int v : values) a.append(v);
  return a;
}

// Card ids only: anything else makes the list unreadable.
std::optional<std::vector<int>> CardsOf(const QJsonValue& v, int maxCount) {
  // A missing key reads as an empty list rather than an error, so optional lists such as "shown"
  // or "left" may be left out.
  if (v.isUndefined()) return std::vector<int>{};
  if (!v.isArray()) return std::nullopt;
  const QJsonArray a = v.toArray();
  // More entries than maxCount, for example five bottom cards against a limit of 4, rejects the
  // list.
  if (a.size() > maxCount) return std::nullopt;
  std::vector<int> cards;
  cards.reserve(static_cast<std::size_t>(a.size()));
  for (const QJsonValue& c : a) {
    if (!c.isDouble()) return std::nullopt;
    // toInt gives -1 for a number that is not whole, so 3.5 fails the range check below like any
    // id outside 0..CARD_COUNT-1.
    const int id = c.toInt(-1);
    if (id < 0 || id >= CARD_COUNT) return std::nullopt;
    cards.push_back(id);
  }
  return cards;
}

// Any kind that is not PERSON is written as "computer".
const char* KindName(SeatKind k) { return k == SeatKind::PERSON ? "person" : "computer"; }

}  // namespace

// Seats are written as an array for seats 1..3. The keys "shown", "phrase" and "left" appear only
// where the seat's call or the phase gives them meaning.
QJsonObject SeatStateToJson(const SeatState& s) {
  QJsonArray seats;
  for (int k = 1; k < SEATS; ++k) {
    const SeatInfo& i = s.seats[k];
    QJsonObject o{{"seat", k},
                  {"kind", KindName(i.kind)},
                  {"connected", i.connected},
                  {"name", i.name},
                  {"count", i.count},
                  {"played", Ints(i.played)},
                  {"bid", i.bid},
                  {"call", i.call},
                  {"total", i.total}};
    if (i.call == QLatin1String("play")) o.insert("shown", Ints(i.shown));
    if (i.call == QLatin1String("pass")) o.insert("phrase", i.phrase);
    if (s.phase == QLatin1String("over")) o.insert("left", Ints(i.left));
    seats.append(o);
  }
  QJsonObject o{{"type", "state"},          {"seq", static_cast<qint64>(s.seq)},
                {"code", s.code},           {"seat", s.seat},
                {"deal", s.deal},           {"deals", s.deals},
                {"phase", s.phase},         {"game", s.game},
                {"level", s.level},         {"base", s.baseScore},
                {"hand", Ints(s.hand)},     {"seats", seats},
                {"keyCard", s.keyCard},     {"firstSeat", s.firstSeat},
                {"bid", s.bid},             {"digger", s.digger},
                {"turn", s.turn},           {"lead", s.lead},
                {"tablePattern", s.tablePattern}, {"lastPlaySeat", s.lastPlaySeat},
                {"bottom", Ints(s.bottom)}, {"timeLeftMs", s.timeLeftMs}};
  // An empty event kind means no event, so the "event" key is left out.
  if (!s.event.kind.isEmpty()) {
    QJsonObject e{{"kind", s.event.kind}, {"seat", s.event.seat}};
    if (s.event.kind == QLatin1String("bid")) e.insert("bid", s.event.bid);
    if (s.event.kind == QLatin1String("pass")) e.insert("phrase", s.event.phrase);
    if (s.event.kind == QLatin1String("play")) e.insert("cards", Ints(s.event.cards));
    o.insert("event", e);
  }
  if (s.phase == QLatin1String("over")) {
    o.insert("winner", s.winner);
    // The changes for seats 1..3, in that order; index 0 is never sent.
    o.insert("change", QJsonArray{s.change[1], s.change[2], s.change[3]});
  }
  return o;
}

namespace {

// Compact JSON, keys and values appended in order; the caller keeps the commas.
class TextWriter {
 public:
  // The buffer is reserved up front because one state text is written per seat after every move.
  TextWriter() { m_out.reserve(1024); }
  // The bracket is itself a value, so it may need a comma before it; m_first then keeps the first
  // element inside from getting one.
  TextWriter& Open(char c) {
    Comma();
    m_out.append(c);
    m_first = true;
    return *this;
  }
  // After a close the writer is mid-list, so the next sibling gets a comma.
  TextWriter& Close(char c) {
    m_out.append(c);
    m_first = false;
    return *this;
  }
  // m_first is set so that the value which follows the colon takes no comma.
  TextWriter& Key(const char* key) {
    Comma();
    m_out.append('"').append(key).append("\":");
    m_first = true;  // the value that follows needs no comma
    return *this;
  }
  TextWriter& Int(long long v) {
    Comma();
    m_out.append(QByteArray::number(v));
    return *this;
  }
  TextWriter& Bool(bool v) {
    Comma();
    m_out.append(v ? "true" : "false");
    return *this;
  }
  TextWriter& Text(const QString& v) {
    Comma();
    m_out.append('"');
    for (const char c : v.toUtf8()) {
      if (c == '"' || c == '\\') {
        m_out.append('\\').append(c);
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        m_out.append(escaped);
      } else {
        m_out.append(c);
      }
    }
    m_out.append('"');
    return *this;
  }
  TextWriter& Ints(const std::vector<int>& values) {
    Open('[');
    for (int v : values) Int(v);
    return Close(']');
  }
  TextWriter& Field(const char* key, int v) { return Key(key).Int(v); }
  TextWriter& Field(const char* key, long long v) { return Key(key).Int(v); }
  TextWriter& Field(const char* key, bool v) { return Key(key).Bool(v); }
  TextWriter& Field(const char* key, const QString& v) { return Key(key).Text(v); }
  TextWriter& Field(const char* key, const std::vector<int>& v) { return Key(key).Ints(v); }
  // Moves the buffer out, so each writer yields its text once.
  QByteArray Take() { return std::move(m_out); }

 private:
  // Every element but the first in its list gets a leading comma.
  void Comma() {
    if (!m_first) m_out.append(',');
    m_first = false;
  }
  QByteArray m_out;
  bool m_first = true;
};

}  // namespace

// Writes the same keys under the same conditions as SeatStateToJson, so a client reads either one
// into the same state.
QByteArray SeatStateText(const SeatState& s) {
  TextWriter w;
  w.Open('{').Field("type", QStringLiteral("state")).Field("seq", static_cast<long long>(s.seq));
  w.Field("code", s.code).Field("seat", s.seat).Field("deal", s.deal).Field("deals", s.deals);
  w.Field("phase", s.phase).Field("game", s.game).Field("level", s.level).Field("base", s.baseScore);
  // Key has set m_first, so Open puts no comma between "seats": and its bracket.
  w.Field("hand", s.hand).Key("seats").Open('[');
  for (int k = 1; k < SEATS; ++k) {
    const SeatInfo& i = s.seats[k];
    w.Open('{').Field("seat", k).Field("kind", QString::fromLatin1(KindName(i.kind)));
    w.Field("connected", i.connected).Field("name", i.name).Field("count", i.count).Field("played", i.played);
    w.Field("bid", i.bid).Field("call", i.call).Field("total", i.total);
    if (i.call == QLatin1String("play")) w.Field("shown", i.shown);
    if (i.call == QLatin1String("pass")) w.Field("phrase", i.phrase);
    if (s.phase == QLatin1String("over")) w.Field("left", i.left);
    w.Close('}');
  }
  w.Close(']');
  w.Field("keyCard", s.keyCard).Field("firstSeat", s.firstSeat).Field("bid", s.bid).Field("digger", s.digger);
  w.Field("turn", s.turn).Field("lead", s.lead).Field("tablePattern", s.tablePattern);
  w.Field("lastPlaySeat", s.lastPlaySeat).Field("bottom", s.bottom).Field("timeLeftMs", s.timeLeftMs);
  if (!s.event.kind.isEmpty()) {
    w.Key("event").Open('{').Field("kind", s.event.kind).Field("seat", s.event.seat);
    if (s.event.kind == QLatin1String("bid")) w.Field("bid", s.event.bid);
    if (s.event.kind == QLatin1String("pass")) w.Field("phrase", s.event.phrase);
    if (s.event.kind == QLatin1String("play")) w.Field("cards", s.event.cards);
    w.Close('}');
  }
  if (s.phase == QLatin1String("over")) {
    // Seats 1..3 in order, as in SeatStateToJson.
    w.Field("winner", s.winner).Field("change", std::vector<int>{s.change[1], s.change[2], s.change[3]});
  }
  w.Close('}');
  return w.Take();
}

// Missing scalars take defaults, but missing seq or count, or any value out of range, yields
// nullopt instead of a partial state.
std::optional<SeatState> SeatStateFromJson(const QJsonObject& o) {
  SeatState s;
  if (o.value("type").toString() != QLatin1String("state")) return std::nullopt;
  // Defaults to -1 so that a missing seq fails the seq < 0 check.
  s.seq = o.value("seq").toInteger(-1);
  s.code = o.value("code").toString();
  s.seat = o.value("seat").toInt();
  s.deal = o.value("deal").toInt();
  s.deals = o.value("deals").toInt();
  s.phase = o.value("phase").toString();
  s.game = o.value("game").toInt(1);
  s.level = o.value("level").toInt(1);
  s.baseScore = o.value("base").toInt(1);
  // -1 means no key card; 0..CARD_COUNT-1 passes the check below.
  s.keyCard = o.value("keyCard").toInt(-1);
  s.firstSeat = o.value("firstSeat").toInt();
  s.bid = o.value("bid").toInt();
  s.digger = o.value("digger").toInt();
  s.turn = o.value("turn").toInt();
  s.lead = o.value("lead").toBool();
  s.tablePattern = o.value("tablePattern").toInt(-1);
  s.lastPlaySeat = o.value("lastPlaySeat").toInt();
  s.timeLeftMs = o.value("timeLeftMs").toInt(-1);
  s.winner = o.value("winner").toInt();
  // Seat must be 1..3. Turn, first seat, digger and last player may be 0, for nobody, up to 3.
  if (s.seq < 0 || s.seat < 1 || s.seat > 3 || s.turn < 0 || s.turn > 3 || s.firstSeat < 0 || s.firstSeat > 3 ||
      s.digger < 0 || s.digger > 3 || s.lastPlaySeat < 0 || s.lastPlaySeat > 3 || s.keyCard < -1 ||
      s.keyCard >= CARD_COUNT || s.tablePattern < -1 || s.tablePattern > NO_PATTERN)
    return std::nullopt;
  // A hand holds at most MAX_HAND cards and the bottom at most 4.
  auto hand = CardsOf(o.value("hand"), MAX_HAND);
  auto bottom = CardsOf(o.value("bottom"), 4);
  if (!hand || !bottom) return std::nullopt;
  s.hand = *hand;
  s.bottom = *bottom;

  const QJsonArray seats = o.value("seats").toArray();
  // Exactly three seat objects, read for seat k from index k-1.
  if (seats.size() != 3) return std::nullopt;
  for (int k = 1; k < SEATS; ++k) {
    const QJsonObject i = seats.at(k - 1).toObject();
    SeatInfo& info = s.seats[k];
    // Any kind other than "person" reads as a computer.
    info.kind = i.value("kind").toString() == QLatin1String("person") ? SeatKind::PERSON : SeatKind::COMPUTER;
    info.connected = i.value("connected").toBool();
    info.name = i.value("name").toString();
    // Defaults to -1 so that a seat without a count is rejected below.
    info.count = i.value("count").toInt(-1);
    info.bid = i.value("bid").toInt(-1);
    info.call = i.value("call").toString();
    info.phrase = i.value("phrase").toInt();
    info.total = i.value("total").toInt();
    auto played = CardsOf(i.value("played"), CARD_COUNT);
    auto shown = CardsOf(i.value("shown"), MAX_PLAY_CARDS);
    auto left = CardsOf(i.value("left"), MAX_HAND);
    if (!played || !shown || !left || info.count < 0 || info.count > MAX_HAND) return std::nullopt;
    info.played = *played;
    info.shown = *shown;
    info.left = *left;
  }
  const QJsonObject e = o.value("event").toObject();
  s.event.kind = e.value("kind").toString();
  s.event.seat = e.value("seat").toInt();
  s.event.bid = e.value("bid").toInt();
  s.event.phrase = e.value("phrase").toInt();
  // Unreadable event cards leave the list empty rather than rejecting the whole state.
  if (auto cards = CardsOf(e.value("cards"), MAX_PLAY_CARDS)) s.event.cards = *cards;
  const QJsonArray change = o.value("change").toArray();
  // A shorter change array leaves the remaining seats at 0; extra entries are ignored.
  for (int k = 1; k < SEATS && k <= change.size(); ++k) s.change[k] = change.at(k - 1).toInt();
  return s;
}
