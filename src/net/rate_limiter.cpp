/*
 * Refills the bucket by elapsed time, capped at burst, then spends one token per allowed message.
 */
#include "net/rate_limiter.h"

#include <algorithm>

bool RateLimiter::Allow(std::int64_t nowMs) {
  if (m_lastMs >= 0 && nowMs > m_lastMs)
    m_tokens = std::min<double>(m_burst, m_tokens + static_cast<double>(nowMs - m_lastMs) * m_rate / 1000.0);
  m_lastMs = std::max(m_lastMs, nowMs);
  if (m_tokens < 1.0) return false;
  m_tokens -= 1.0;
  return true;
}
