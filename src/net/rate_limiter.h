// A token bucket: `rate` messages a second on average, `burst` at once.
#pragma once

#include <cstdint>

class RateLimiter {
 public:
  RateLimiter(int rate, int burst) : m_rate(rate), m_burst(burst), m_tokens(burst) {}
  // True when a message arriving at nowMs may pass.
  bool Allow(std::int64_t nowMs);

 private:
  int m_rate;
  int m_burst;
  double m_tokens;
  std::int64_t m_lastMs = -1;
};
