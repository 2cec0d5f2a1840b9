/*
 * Loads and checks the JSON position file used by the search and solve commands. ReadPositionFile
 * reads at most 1 MB from a regular file. ParsePositionFile runs a small JSON reader that accepts
 * only integers, arrays and objects, then uses Fields to check each field's presence, kind and
 * range. Errors name the file and either the line or the field. Callers then use RequirePlay and
 * RequireDigger to demand a play in progress, and either convert with ToSearchPosition or read the
 * fields directly.
 */
#include "cli/position_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "cli/cli_args.h"

namespace {

// That is 1,048,576 bytes. The check follows each chunk, so reading stops within one buffer past
// the limit.
constexpr std::size_t kMaxFileBytes = 1 << 20;
// The top-level value has depth 0 and each container's items are one deeper; Value fails once the
// depth exceeds 8.
constexpr int kMaxNesting = 8;

// kind says which member holds the data: integer for INTEGER, items for ARRAY, members for OBJECT.
struct JsonValue {
  enum Kind { INTEGER, ARRAY, OBJECT } kind = INTEGER;
  long long integer = 0;
  std::vector<JsonValue> items;                             // ARRAY
  // Members keep their order from the file; Object rejects a key that appears twice.
  std::vector<std::pair<std::string, JsonValue>> members;  // OBJECT
};

// Integers only: the position file has no fractions, strings or literals as values.
class JsonReader {
 public:
  // The reader keeps references, so text and name must outlive it.
  JsonReader(const std::string& text, const std::string& name) : m_text(text), m_name(name) {}

  // The text must be one value followed only by whitespace. For example, "{} x" fails with
  // "unexpected text".
  JsonValue Document() {
    JsonValue v = Value(0);
    SkipSpace();
    if (m_pos != m_text.size()) Fail("unexpected text after the end of the object");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    int line = 1;
    for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i)
      if (m_text[i] == '\n') ++line;
    throw CliError("position file " + m_name + ": line " + std::to_string(line) + ": " + what);
  }

  // Only space, tab, newline and carriage return count as whitespace.
  void SkipSpace() {
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                     m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
      ++m_pos;
  }

  // Returns '\0' at the end of the text, which Value reports as an unexpected end of file.
  char Peek() {
    SkipSpace();
    return m_pos < m_text.size() ? m_text[m_pos] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++m_pos;
  }

  // Chooses the parser by the first character after whitespace; every other case throws through
  // Fail.
  JsonValue Value(int depth) {
    if (depth > kMaxNesting) Fail("nested too deeply");
    const char c = Peek();
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Integer();
    if (c == '\0') Fail("unexpected end of file");
    Fail("expected an integer, an array or an object");
  }

  // Called with m_pos on '-' or a digit. The magnitude is built as a positive number and negated
  // at the end.
  JsonValue Integer() {
    JsonValue v;
    const bool negative = m_text[m_pos] == '-';
    if (negative) ++m_pos;
    if (m_pos >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
      Fail("expected digits");
    // "0" and "-0" are accepted, but "01" is refused.
    if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() &&
        std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1])))
      Fail("leading zeros are not allowed");
    long long value = 0;
    while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
      const int digit = m_text[m_pos++] - '0';
      // The check keeps value*10+digit within the long long maximum before it is computed. For
      // example, it stops at the 20th digit of a very long number.
      if (value > (std::numeric_limits<long long>::max() - digit) / 10) Fail("integer out of range");
      value = value * 10 + digit;
    }
    // A fraction or exponent right after the digits is refused, so "1.5" and "2e3" fail here.
    if (m_pos < m_text.size() && (m_text[m_pos] == '.' || m_text[m_pos] == 'e' || m_text[m_pos] == 'E'))
      Fail("only whole numbers are allowed");
    v.integer = negative ? -value : value;
    return v;
  }

  // Keys have no escapes: a backslash or a control character below 0x20 fails, and the key ends at
  // the next quote.
  std::string Key() {
    if (Peek() != '"') Fail("expected a quoted key");
    ++m_pos;
    std::string key;
    while (m_pos < m_text.size() && m_text[m_pos] != '"') {
      const char c = m_text[m_pos++];
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20) Fail("unsupported character in a key");
      key += c;
    }
    if (m_pos >= m_text.size()) Fail("unterminated key");
    ++m_pos;
    return key;
  }

  // "[]" gives an empty array. A trailing comma, as in "[1,]", fails because Value then sees ']'.
  JsonValue Array(int depth) {
    JsonValue v;
    v.kind = JsonValue::ARRAY;
    Expect('[');
    if (Peek() == ']') {
      ++m_pos;
      return v;
    }
    for (;;) {
      v.items.push_back(Value(depth + 1));
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      Expect(']');
      return v;
    }
  }

  // "{}" gives an empty object. As with arrays, a trailing comma fails, here at Key.
  JsonValue Object(int depth) {
    JsonValue v;
    v.kind = JsonValue::OBJECT;
    Expect('{');
    if (Peek() == '}') {
      ++m_pos;
      return v;
    }
    std::set<std::string> seen;
    for (;;) {
      std::string key = Key();
      // A repeated key fails with the line on which its second copy ends.
      if (!seen.insert(key).second) Fail("key \"" + key + "\" appears twice");
      Expect(':');
      v.members.emplace_back(std::move(key), Value(depth + 1));
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      Expect('}');
      return v;
    }
  }

  const std::string& m_text;
  const std::string& m_name;
  std::size_t m_pos = 0;
};

// Typed access to one object's members with messages that name the field.
class Fields {
 public:
  // context is put before every message, for example "players[0]: ", so an error points at the
  // right object.
  Fields(const JsonValue& object, std::string context, const std::string& file)
      : m_object(object), m_context(std::move(context)), m_file(file) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw CliError("position file " + m_file + ": " + m_context + what);
  }

  // The error names the first unknown key in file order.
  void OnlyKnown(const std::vector<std::string>& known) const {
    for (const auto& [key, value] : m_object.members)
      if (std::find(known.begin(), known.end(), key) == known.end()) Fail("unknown field \"" + key + "\"");
  }

  // Returns the first member with the key, or nullptr when there is none.
  const JsonValue* Find(const std::string& key) const {
    for (const auto& [k, value] : m_object.members)
      if (k == key) return &value;
    return nullptr;
  }

  const JsonValue& Require(const std::string& key) const {
    const JsonValue* v = Find(key);
    if (!v) Fail("missing field \"" + key + "\"");
    return *v;
  }

  long long Int(const std::string& key, long long min, long long max) const {
    return CheckInt(Require(key), key, min, max);
  }

  // An absent key gives nullopt; a present key must still be an integer within [min, max].
  std::optional<int> OptionalInt(const std::string& key, long long min, long long max) const {
    const JsonValue* v = Find(key);
    if (!v) return std::nullopt;
    return static_cast<int>(CheckInt(*v, key, min, max));
  }

  // The array must have exactly count elements. Each element is range-checked, and errors name it,
  // for example "owner[5]".
  void IntArray(const std::string& key, std::int32_t* out, int count, long long min, long long max) const {
    const JsonValue& v = Require(key);
    if (v.kind != JsonValue::ARRAY || static_cast<int>(v.items.size()) != count)
      Fail("\"" + key + "\" must be an array of " + std::to_string(count) + " integers");
    for (int i = 0; i < count; ++i)
      out[i] = static_cast<std::int32_t>(CheckInt(v.items[i], key + "[" + std::to_string(i) + "]", min, max));
  }

 private:
  // The kind is checked before the range, so a non-integer value gets the "must be an integer"
  // message.
  long long CheckInt(const JsonValue& v, const std::string& key, long long min, long long max) const {
    if (v.kind != JsonValue::INTEGER) Fail("\"" + key + "\" must be an integer");
    if (v.integer < min || v.integer > max)
      Fail("\"" + key + "\" must be " + std::to_string(min) + ".." + std::to_string(max) + ", not " +
           std::to_string(v.integer));
    return v.integer;
  }

  const JsonValue& m_object;
  std::string m_context;
  const std::string& m_file;
};

// seat is 1-based, while the context names the array index seat−1. All four traits are required
// and must be 0..100; any other key is refused.
Personality ReadPersonality(const JsonValue& v, int seat, const std::string& file) {
  const std::string context = "players[" + std::to_string(seat - 1) + "]: ";
  // Fail does not return, so the Fields below is only built for an object.
  if (v.kind != JsonValue::OBJECT) Fields(v, context, file).Fail("must be an object");
  const Fields f(v, context, file);
  f.OnlyKnown({"speed", "conservativeness", "cooperation", "randomness"});
  Personality p;
  p.speed = static_cast<int>(f.Int("speed", 0, 100));
  p.conservativeness = static_cast<int>(f.Int("conservativeness", 0, 100));
  p.cooperation = static_cast<int>(f.Int("cooperation", 0, 100));
  p.randomness = static_cast<int>(f.Int("randomness", 0, 100));
  return p;
}

}  // namespace

// Counts the cards whose owner equals seat exactly.
int PositionFile::CardsHeld(int seat) const {
  return static_cast<int>(std::count(std::begin(owner), std::end(owner), seat));
}

// A missing lastPlaySeat becomes turnSeat, a missing tablePattern becomes -1 and a missing
// searchDepth becomes 0. The clock is fixed to the file's value.
SearchPosition PositionFile::ToSearchPosition() const {
  SearchPosition pos;
  std::copy(std::begin(owner), std::end(owner), pos.owners);
  for (int seat = 1; seat < SEATS; ++seat) {
    pos.aiCardsLeft[seat] = CardsHeld(seat);
    // Only slots 1 to 3 are filled; slot 0 of aiCardsLeft and personality keeps its default.
    pos.personality[seat] = players[seat];
  }
  pos.turnSeat = turnSeat;
  pos.digger = digger;
  pos.bidTurns = bidTurns;
  pos.lastPlaySeat = lastPlaySeat.value_or(turnSeat);
  pos.tablePattern = tablePattern.value_or(-1);
  pos.keyCard = keyCard;
  std::copy(std::begin(shownBottom), std::end(shownBottom), pos.shownBottom);
  pos.searchDepth = searchDepth.value_or(0);
  pos.firstSeat = firstSeat;
  pos.gameType = gameType;
  pos.clock = CalendarClock::Fixed(clock);
  return pos;
}

// Both optional play fields must be present. A pattern of -1 is accepted only when the seat to
// move also made the last play; the seat to move must also hold cards.
void PositionFile::RequirePlay() const {
  if (!lastPlaySeat) throw CliError("position file: missing field \"lastPlaySeat\"");
  if (!tablePattern) throw CliError("position file: missing field \"tablePattern\"");
  if (*lastPlaySeat != turnSeat && *tablePattern < 0)
    throw CliError("position file: a seat that follows needs a \"tablePattern\" of 0..170");
  if (CardsHeld(turnSeat) == 0)
    throw CliError("position file: seat " + std::to_string(turnSeat) + " to move holds no cards");
}

void PositionFile::RequireDigger() const {
  // The parser accepts a digger of 0; only a play needs 1..3.
  if (digger < 1 || digger > 3) throw CliError("position file: the play needs a \"digger\" of 1..3");
}

// The first failure throws. The document must be an object with no unknown keys, and then each
// field is checked in the order read here.
PositionFile ParsePositionFile(const std::string& text, const std::string& name) {
  const JsonValue doc = JsonReader(text, name).Document();
  if (doc.kind != JsonValue::OBJECT) throw CliError("position file " + name + ": must be a JSON object");
  const Fields f(doc, "", name);
  f.OnlyKnown({"owner", "turnSeat", "lastPlaySeat", "tablePattern", "digger", "bid", "bidTurns",
               "firstSeat", "keyCard", "shownBottom", "gameType", "players", "clock", "searchDepth"});
  PositionFile p;
  // Each of the CARD_COUNT cards gets an owner in -3..3.
  f.IntArray("owner", p.owner, CARD_COUNT, -3, 3);
  p.turnSeat = static_cast<int>(f.Int("turnSeat", 1, 3));
  p.lastPlaySeat = f.OptionalInt("lastPlaySeat", 1, 3);
  p.tablePattern = f.OptionalInt("tablePattern", -1, TOP_PATTERN_ROW);
  p.digger = static_cast<int>(f.Int("digger", 0, 3));
  p.bid = static_cast<int>(f.Int("bid", 0, 3));
  p.bidTurns = static_cast<int>(f.Int("bidTurns", 0, 4));
  p.firstSeat = static_cast<int>(f.Int("firstSeat", 1, 3));
  p.keyCard = static_cast<int>(f.Int("keyCard", 0, CARD_COUNT - 1));
  f.IntArray("shownBottom", p.shownBottom, 4, -1, CARD_COUNT - 1);
  p.gameType = static_cast<int>(f.Int("gameType", 1, 2));
  const JsonValue& players = f.Require("players");
  // There must be exactly three entries: entry i describes seat i+1.
  if (players.kind != JsonValue::ARRAY || players.items.size() != 3)
    f.Fail("\"players\" must be an array of 3 objects (seats 1, 2, 3)");
  for (int seat = 1; seat < SEATS; ++seat) p.players[seat] = ReadPersonality(players.items[seat - 1], seat, name);
  // The generator takes 32-bit seeds, as the calendar seconds it is fed with.
  p.clock = f.Int("clock", 0, 4294967295LL);
  p.searchDepth = f.OptionalInt("searchDepth", 0, MAX_SEARCH_DEPTH);
  // Hand sizes are checked after every field is read, so a range error in any field is reported
  // first.
  for (int seat = 1; seat < SEATS; ++seat)
    if (p.CardsHeld(seat) > MAX_HAND)
      f.Fail("seat " + std::to_string(seat) + " holds " + std::to_string(p.CardsHeld(seat)) +
             " cards, more than " + std::to_string(MAX_HAND));
  return p;
}

PositionFile ReadPositionFile(const std::string& path) {
  // Opened without waiting, so a FIFO cannot block the tool; only a regular file is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw CliError("cannot read position file " + path + ": " + std::strerror(errno));
  // Closes the descriptor on every way out, including the throws below.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) throw CliError("cannot read position file " + path + ": " + std::strerror(errno));
  // Directories, FIFOs and devices are refused before any read.
  if (!S_ISREG(st.st_mode)) throw CliError("position file " + path + " is not a regular file");
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A read of 0 bytes is end of file.
    if (got == 0) break;
    if (got < 0) {
      // A read interrupted by a signal is simply retried.
      if (errno == EINTR) continue;
      throw CliError("cannot read position file " + path + ": " + std::strerror(errno));
    }
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMaxFileBytes) throw CliError("position file " + path + " is larger than 1 MB");
  }
  return ParsePositionFile(text, path);
}
