/*
 * Applies command-line settings to a ServerLimits through one table of option name, field and
 * inclusive range. ApplyLimitOption looks the name up, parses and checks the value, then writes
 * the field; LimitOptionNames lists the same names in table order, so usage text and parsing
 * always agree.
 */
#include "net/server_limits.h"

namespace {

struct LimitOption {
  const char* name;
  // A pointer to member, so one loop can write any int field of whichever ServerLimits it is
  // given.
  int ServerLimits::*field;
  int min;
  int max;
};

constexpr LimitOption kOptions[] = {
    {"max-message-bytes", &ServerLimits::maxMessageBytes, 256, 1 << 20},
    {"messages-per-second", &ServerLimits::messagesPerSecond, 1, 10000},
    {"message-burst", &ServerLimits::messageBurst, 1, 100000},
    {"tables-per-address", &ServerLimits::tablesPerAddress, 1, 100000},
    {"connections-per-address", &ServerLimits::connectionsPerAddress, 1, 100000},
    {"max-tables", &ServerLimits::maxTables, 1, 1000000},
    {"hello-seconds", &ServerLimits::helloSeconds, 1, 3600},
    {"idle-seconds", &ServerLimits::idleSeconds, 5, 86400},
    {"turn-seconds", &ServerLimits::turnSeconds, 1, 3600},
    {"reconnect-seconds", &ServerLimits::reconnectSeconds, 1, 3600},
    {"table-minutes", &ServerLimits::tableMinutes, 1, 7 * 24 * 60},
    {"computer-pause-ms", &ServerLimits::computerPauseMs, 0, 10000},
    {"next-deal-ms", &ServerLimits::nextDealMs, 0, 60000},
    {"computer-strength", &ServerLimits::computerStrength, 0, 2},
};

}  // namespace

std::optional<QString> ApplyLimitOption(ServerLimits& limits, const QString& name, const QString& value) {
  for (const LimitOption& o : kOptions) {
    if (name != QLatin1String(o.name)) continue;
    bool ok = false;
    const int v = value.toInt(&ok);
    // Rejects non-integer text as well as numbers out of range: turn-seconds with value 0 fails
    // against 1..3600 and leaves the field unchanged.
    if (!ok || v < o.min || v > o.max)
      return QStringLiteral("--%1: expected a whole number in %2..%3, got \"%4\"").arg(name).arg(o.min).arg(o.max).arg(value);
    limits.*o.field = v;
    return std::nullopt;
  }
  return QStringLiteral("unknown option --%1").arg(name);
}

QStringList LimitOptionNames() {
  QStringList names;
  for (const LimitOption& o : kOptions) names << QString::fromLatin1(o.name);
  return names;
}
