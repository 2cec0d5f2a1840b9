// The server's settings with safe defaults: how much one client may send,
// how long people and tables may stay, and how long the computer players
// pause so that people can follow them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ServerLimits {
  int maxMessageBytes = 4096;      // a longer frame or message closes the connection
  int messagesPerSecond = 20;      // sustained, per connection
  int messageBurst = 40;           // at once, per connection
  int tablesPerAddress = 8;        // open tables created from one address
  int connectionsPerAddress = 32;  // open connections from one address
  int maxTables = 5000;            // open tables in all
  int helloSeconds = 10;           // to say hello after connecting
  int idleSeconds = 120;           // without any message (clients ping)
  int turnSeconds = 30;            // for a person's bid or turn; then the computer moves
  int reconnectSeconds = 60;       // a person's seat is kept this long after the connection drops
  int tableMinutes = 360;          // a table closes after this long whatever happens
  int computerPauseMs = 800;       // before a computer seat's move
  int nextDealMs = 4000;           // between the end of a deal and the next
  int computerStrength = 1;        // the fair players': 0 weak, 1 standard, 2 strong
};

// Reads "--name value" pairs for every setting above (as --max-message-bytes,
// --turn-seconds, ...). Returns an error text, or nullopt when all were good.
std::optional<QString> ApplyLimitOption(ServerLimits& limits, const QString& name, const QString& value);
// The option names ApplyLimitOption takes, for the usage text.
QStringList LimitOptionNames();
