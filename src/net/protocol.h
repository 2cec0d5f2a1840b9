// The table protocol's messages (docs/protocol.md): JSON text frames over a
// WebSocket. Reading what a client sends, strictly, and writing what the
// server sends.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

inline constexpr int PROTOCOL_VERSION = 1;
// The quick phrases of the table chat, by id 0..CHAT_PHRASES-1; no free text.
inline constexpr int CHAT_PHRASES = 8;
// The longest name a person may give for the seat, in characters.
inline constexpr int MAX_NAME_CHARS = 16;

enum class RequestType : std::uint8_t { HELLO, CREATE, JOIN, RESUME, START, BID, PLAY, PASS, CHAT, LEAVE, PING };

struct Request {
  RequestType type = RequestType::PING;
  int protocol = 0;       // hello
  int game = 1;           // create: 1 三人挖坑, 2 宝鸡挖坑
  int level = 1;          // create: 1..3
  int deals = 0;          // create: 0 = until everybody leaves
  QString name;           // create, join
  QString code;           // join, resume
  QString token;          // resume
  int bid = -1;           // bid
  std::vector<int> cards; // play
  int phrase = 0;         // pass (0..9), chat (0..CHAT_PHRASES-1)
  std::int64_t seq = -1;  // bid, play, pass: the step the move answers
  int seat = 0;           // a seat the client named; 0 when it named none
};

struct ParsedRequest {
  bool ok = false;
  Request request;
  const char* error = "";  // an error code of docs/protocol.md when not ok
  QString detail;
};

// Reads one text frame. Never throws; anything unexpected is an error.
ParsedRequest ParseRequest(QByteArrayView text);

// The server's messages.
QByteArray EncodeWelcome(int turnSeconds, int reconnectSeconds, int maxMessageBytes, int messagesPerSecond);
QByteArray EncodeError(const char* code, const QString& detail);
QByteArray EncodeSeated(const QString& code, int seat, const QString& token, bool created, bool resumed);
QByteArray EncodeChat(int seat, int phrase);
QByteArray EncodeTableOver(const char* reason, int deals);
QByteArray EncodePong();
