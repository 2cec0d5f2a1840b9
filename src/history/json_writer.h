// A tiny writer for the one-line JSON objects quillan-cli prints and the
// history file keeps (the reviews).
#pragma once

#include <string>
#include <vector>

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray(const char* key = nullptr);
  JsonWriter& EndArray();
  JsonWriter& Key(const char* key);
  JsonWriter& Int(long long v);
  JsonWriter& Int(const char* key, long long v) { return Key(key).Int(v); }
  // Floats use %.9g so a single-precision value round-trips.
  JsonWriter& Float(float v);
  JsonWriter& Float(const char* key, float v) { return Key(key).Float(v); }
  // A fixed number of decimals (a chance, a mean score); never "-0.000".
  JsonWriter& Decimal(double v, int places);
  JsonWriter& Decimal(const char* key, double v, int places) { return Key(key).Decimal(v, places); }
  JsonWriter& Bool(bool v);
  JsonWriter& Bool(const char* key, bool v) { return Key(key).Bool(v); }
  JsonWriter& String(const std::string& v);
  JsonWriter& String(const char* key, const std::string& v) { return Key(key).String(v); }
  JsonWriter& IntArray(const char* key, const int* values, int count);
  JsonWriter& IntArray(const char* key, const std::vector<int>& values) {
    return IntArray(key, values.data(), static_cast<int>(values.size()));
  }
  const std::string& Str() const { return m_out; }

 private:
  void Separate();
  std::string m_out;
  std::vector<bool> m_first;  // per open container: nothing written yet
  bool m_afterKey = false;
};
