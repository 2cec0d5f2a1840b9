/*
 * Builds one JSON text by appending to a string as calls arrive, with each call returning the
 * writer so calls chain. Separate decides, before each item, whether a comma is needed. It uses a
 * stack with one "nothing written yet" flag per open container and a flag set just after a key.
 * Begin and End calls must be balanced by the caller, and a value in an object must follow a Key.
 */
#include "history/json_writer.h"

#include <cstdio>
#include <cstring>

// A value right after its key takes no comma. Otherwise every item in an open container but the
// first gets one, and at top level (empty stack) nothing is added. For BeginObject, Int("a",1),
// Int("b",2): "a" finds its flag true and writes no comma, 1 follows its key, and "b" finds the
// flag false and writes ",", giving {"a":1,"b":2}.
void JsonWriter::Separate() {
  if (m_afterKey) {
    m_afterKey = false;
    return;
  }
  if (!m_first.empty()) {
    if (!m_first.back()) m_out += ',';
    m_first.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  Separate();
  m_out += '{';
  m_first.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  m_out += '}';
  m_first.pop_back();
  return *this;
}

// With a key, Key leaves m_afterKey set, so the Separate below writes no comma between "key": and
// [.
JsonWriter& JsonWriter::BeginArray(const char* key) {
  if (key) Key(key);
  Separate();
  m_out += '[';
  m_first.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  m_out += ']';
  m_first.pop_back();
  return *this;
}

// The key is copied as given, without the escaping String applies.
JsonWriter& JsonWriter::Key(const char* key) {
  Separate();
  m_out += '"';
  m_out += key;
  m_out += "\":";
  m_afterKey = true;
  return *this;
}

JsonWriter& JsonWriter::Int(long long v) {
  Separate();
  m_out += std::to_string(v);
  return *this;
}

JsonWriter& JsonWriter::Float(float v) {
  Separate();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  m_out += buf;
  return *this;
}

JsonWriter& JsonWriter::Decimal(double v, int places) {
  Separate();
  char buf[64];
  // places sets the digits after the point. For example, Decimal(-0.0004, 3) prints "-0.000" here
  // before the sign is dropped.
  std::snprintf(buf, sizeof buf, "%.*f", places, v);
  // A value that rounds to zero from below prints as zero.
  if (buf[0] == '-' && std::strspn(buf + 1, "0.") == std::strlen(buf + 1)) std::memmove(buf, buf + 1, std::strlen(buf));
  m_out += buf;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
  Separate();
  m_out += v ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::String(const std::string& v) {
  Separate();
  m_out += '"';
  for (unsigned char c : v) {
    switch (c) {
      case '"': m_out += "\\\""; break;
      case '\\': m_out += "\\\\"; break;
      case '\n': m_out += "\\n"; break;
      case '\r': m_out += "\\r"; break;
      case '\t': m_out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          m_out += buf;
        } else {
          m_out += static_cast<char>(c);
        }
    }
  }
  m_out += '"';
  return *this;
}

JsonWriter& JsonWriter::IntArray(const char* key, const int* values, int count) {
  BeginArray(key);
  // A count of 0 gives an empty array, [].
  for (int i = 0; i < count; ++i) Int(values[i]);
  return EndArray();
}
