/*
 * Turns a client's JSON text into a Request and builds the JSON messages the server sends.
 * ParseRequest looks the type up in kTypes, then checks only the fields that type uses, each
 * against a range, length or character set, and stops at the first failure with an error code and
 * a detail. ok is set only once every check has passed. The Encode functions each build one
 * compact JSON object.
 */
#include "net/protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "rules/cards.h"
#include "rules/trick.h"

namespace {

struct TypeName {
  const char* name;
  RequestType type;
};

// Each wire name maps to one RequestType; a name not listed is unknown_type.
constexpr TypeName kTypes[] = {
    {"hello", RequestType::HELLO}, {"create", RequestType::CREATE}, {"join", RequestType::JOIN},
    {"resume", RequestType::RESUME}, {"start", RequestType::START}, {"bid", RequestType::BID},
    {"play", RequestType::PLAY}, {"pass", RequestType::PASS}, {"chat", RequestType::CHAT},
    {"leave", RequestType::LEAVE}, {"ping", RequestType::PING},
};

// Sets only the error and the detail; ok is left as ParsedRequest starts it.
ParsedRequest Fail(const char* error, const QString& detail) {
  ParsedRequest r;
  r.error = error;
  r.detail = detail;
  return r;
}

// A whole number within [min, max]; a missing field takes `fallback` unless required.
bool ReadInt(const QJsonObject& o, const char* key, std::int64_t min, std::int64_t max, bool required,
             std::int64_t& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  // A missing field leaves out untouched, so the caller's preset value serves as the fallback.
  if (v.isUndefined()) return !required;
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  // JSON numbers arrive as doubles: 2.5 fails as a fraction, 4 fails a 1..3 range and 3.0 passes
  // as 3.
  if (d < static_cast<double>(min) || d > static_cast<double>(max) || d != static_cast<double>(static_cast<std::int64_t>(d)))
    return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

bool ReadInt(const QJsonObject& o, const char* key, int min, int max, bool required, int& out) {
  // out seeds v, so a missing field keeps the caller's value.
  std::int64_t v = out;
  if (!ReadInt(o, key, min, max, required, v)) return false;
  out = static_cast<int>(v);
  return true;
}

bool ReadText(const QJsonObject& o, const char* key, int maxChars, bool required, QString& out) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return !required;
  if (!v.isString()) return false;
  out = v.toString();
  // The limit counts UTF-16 units; a required text must not be empty, while an optional one may
  // be. out is already overwritten when the check fails.
  return out.size() <= maxChars && (!required || !out.isEmpty());
}

// Letters, digits and single inner spaces: a name is shown to the others, so
// it carries no control or formatting characters.
bool IsCleanName(const QString& name) {
  // Refuses leading or trailing whitespace; inside, only letters, digits, space, underscore and
  // hyphen pass. An empty name passes.
  if (name.trimmed() != name) return false;
  for (const QChar c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('_') && c != QLatin1Char('-')) return false;
  return true;
}

bool IsPrintableAscii(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
  return true;
}

bool ReadCards(const QJsonObject& o, std::vector<int>& out) {
  const QJsonValue v = o.value(QLatin1String("cards"));
  if (!v.isArray()) return false;
  const QJsonArray a = v.toArray();
  // Between 1 and MAX_PLAY_CARDS entries; repeated ids are not refused here. Values are appended
  // to out.
  if (a.isEmpty() || a.size() > MAX_PLAY_CARDS) return false;
  for (const QJsonValue& c : a) {
    if (!c.isDouble()) return false;
    const double d = c.toDouble();
    // Each id must be a whole number in 0..CARD_COUNT-1, so 3.5 or -1 fails.
    if (d < 0 || d >= CARD_COUNT || d != static_cast<double>(static_cast<int>(d))) return false;
    out.push_back(static_cast<int>(d));
  }
  return true;
}

QByteArray Compact(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

}  // namespace

ParsedRequest ParseRequest(QByteArrayView text) {
  QJsonParseError err{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toByteArray(), &err);
  if (err.error != QJsonParseError::NoError) return Fail("malformed", err.errorString());
  if (!doc.isObject()) return Fail("malformed", QStringLiteral("a message is a JSON object"));
  const QJsonObject o = doc.object();

  ParsedRequest r;
  Request& q = r.request;
  // A missing or non-string type reads as an empty string and ends as unknown_type.
  const QString type = o.value(QLatin1String("type")).toString();
  bool known = false;
  for (const TypeName& t : kTypes) {
    if (type == QLatin1String(t.name)) {
      q.type = t.type;
      known = true;
    }
  }
  // The detail echoes at most 32 characters of the unknown type.
  if (!known) return Fail("unknown_type", type.left(32));
  // Any type may carry a seat; when present it must be 1..3.
  if (!ReadInt(o, "seat", 1, 3, false, q.seat)) return Fail("bad_field", QStringLiteral("seat"));

  switch (q.type) {
    case RequestType::HELLO:
      if (!ReadInt(o, "protocol", 1, 1000000, true, q.protocol)) return Fail("bad_field", QStringLiteral("protocol"));
      break;
    case RequestType::CREATE:
      if (!ReadInt(o, "game", 1, 2, false, q.game)) return Fail("bad_field", QStringLiteral("game"));
      if (!ReadInt(o, "level", 1, 3, false, q.level)) return Fail("bad_field", QStringLiteral("level"));
      if (!ReadInt(o, "deals", 0, 10000, false, q.deals)) return Fail("bad_field", QStringLiteral("deals"));
      // create falls through so its name gets the same check as join's; code is required only for
      // join.
      [[fallthrough]];
    case RequestType::JOIN:
      // A name is optional, and an empty one passes.
      if (!ReadText(o, "name", MAX_NAME_CHARS, false, q.name) || !IsCleanName(q.name))
        return Fail("bad_field", QStringLiteral("name"));
      if (q.type == RequestType::JOIN &&
          (!ReadText(o, "code", 32, true, q.code) || !IsPrintableAscii(q.code)))
        return Fail("bad_field", QStringLiteral("code"));
      break;
    case RequestType::RESUME:
      if (!ReadText(o, "code", 32, true, q.code) || !IsPrintableAscii(q.code))
        return Fail("bad_field", QStringLiteral("code"));
      if (!ReadText(o, "token", 64, true, q.token) || !IsPrintableAscii(q.token))
        return Fail("bad_field", QStringLiteral("token"));
      break;
    case RequestType::BID:
      if (!ReadInt(o, "bid", 0, 3, true, q.bid)) return Fail("bad_field", QStringLiteral("bid"));
      break;
    case RequestType::PLAY:
      if (!ReadCards(o, q.cards)) return Fail("bad_field", QStringLiteral("cards"));
      break;
    case RequestType::PASS:
      if (!ReadInt(o, "phrase", 0, PASS_PHRASES - 1, false, q.phrase)) return Fail("bad_field", QStringLiteral("phrase"));
      break;
    case RequestType::CHAT:
      if (!ReadInt(o, "phrase", 0, CHAT_PHRASES - 1, true, q.phrase)) return Fail("bad_field", QStringLiteral("phrase"));
      break;
    case RequestType::START:
    case RequestType::LEAVE:
    case RequestType::PING:
      break;
  }
  const bool isMove = q.type == RequestType::BID || q.type == RequestType::PLAY || q.type == RequestType::PASS;
  // Only moves need seq, bounded by 2^52 so the double stays an exact whole number.
  if (isMove && !ReadInt(o, "seq", 0, INT64_C(1) << 52, true, q.seq)) return Fail("bad_field", QStringLiteral("seq"));
  r.ok = true;
  return r;
}

QByteArray EncodeWelcome(int turnSeconds, int reconnectSeconds, int maxMessageBytes, int messagesPerSecond) {
  // Tells the client the protocol version and the server's limits.
  return Compact({{"type", "welcome"},
                  {"protocol", PROTOCOL_VERSION},
                  {"server", "quillan-server"},
                  {"turnSeconds", turnSeconds},
                  {"reconnectSeconds", reconnectSeconds},
                  {"maxMessageBytes", maxMessageBytes},
                  {"messagesPerSecond", messagesPerSecond},
                  {"chatPhrases", CHAT_PHRASES}});
}

QByteArray EncodeError(const char* code, const QString& detail) {
  return Compact({{"type", "error"}, {"code", code}, {"detail", detail}});
}

QByteArray EncodeSeated(const QString& code, int seat, const QString& token, bool created, bool resumed) {
  // The token is what a later resume request must send back.
  return Compact({{"type", "seated"}, {"code", code}, {"seat", seat}, {"token", token}, {"created", created},
                  {"resumed", resumed}});
}

QByteArray EncodeChat(int seat, int phrase) { return Compact({{"type", "chat"}, {"seat", seat}, {"phrase", phrase}}); }

QByteArray EncodeTableOver(const char* reason, int deals) {
  return Compact({{"type", "table_over"}, {"reason", reason}, {"deals", deals}});
}

QByteArray EncodePong() { return Compact({{"type", "pong"}}); }
