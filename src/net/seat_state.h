// What one seat at a networked table may see, as the server sends it in a
// "state" message and a client reads it back: its own hand, and of the
// others only counts, plays, calls and the bottom cards once shown.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/deal_state.h"

enum class SeatKind : std::uint8_t { COMPUTER, PERSON };

struct SeatInfo {
  SeatKind kind = SeatKind::COMPUTER;
  bool connected = false;  // a person's connection is open (a computer: always false)
  QString name;
  int count = 0;             // cards in hand
  std::vector<int> played;   // every card the seat has played this deal
  int bid = -1;              // -1 not yet, 0 不叫, 1..3
  QString call;              // what lies before the seat: "", "bid", "nobid", "pass", "play"
  std::vector<int> shown;    // "play": the cards of the seat's last play in this trick
  int phrase = 0;            // "pass": the pass phrase 0..9
  int total = 0;             // the table's running score of the seat
  std::vector<int> left;     // phase "over": the cards still in the seat's hand, shown to all
};

struct SeatEvent {
  QString kind;  // "dealt", "bid", "play", "pass", "" for none
  int seat = 0;
  int bid = 0;
  int phrase = 0;
  std::vector<int> cards;
};

struct SeatState {
  std::int64_t seq = 0;  // the table's step: a move must name the step it answers
  QString code;
  int seat = 0;
  int deal = 0;          // 1-based number of the deal at this table, 0 before the first
  int deals = 0;         // deals the table plays, 0 = until everybody leaves
  QString phase;         // "waiting", "bidding", "playing", "over"
  int game = 1;
  int level = 1;
  int baseScore = 1;
  std::vector<int> hand;
  SeatInfo seats[SEATS];  // 1..3
  int keyCard = -1;
  int firstSeat = 0;
  int bid = 0;
  int digger = 0;
  int turn = 0;          // 0 when nobody is to act
  bool lead = false;     // the seat to act leads (may not pass)
  int tablePattern = -1;
  int lastPlaySeat = 0;
  std::vector<int> bottom;  // the four bottom cards once the digger has taken them
  int timeLeftMs = -1;      // for the seat to act; -1 when no clock runs
  SeatEvent event;
  int winner = 0;          // "over": the seat that went out
  int change[SEATS] = {};  // "over": the deal's score changes
};

QJsonObject SeatStateToJson(const SeatState& s);
// The same object as compact JSON text, written directly: the server sends
// one per seat after every move, and building a QJsonObject costs it several
// times as much.
QByteArray SeatStateText(const SeatState& s);
// Reads a "state" message's object; nullopt when something needed is missing or out of range.
std::optional<SeatState> SeatStateFromJson(const QJsonObject& o);
