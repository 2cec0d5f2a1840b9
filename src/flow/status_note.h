// What the status panel beside the human's hand says, as data: the flow
// notes which message stands, the window words it in the shown language.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

enum class StatusKind : std::int32_t {
  NONE = 0,          // nothing shown
  CLICK_TO_DEAL,     // before the first deal
  DEALING,           // the cards going round
  BIDDING,           // how the bidding goes
  KEY_HOLDER_LEADS,  // the human holds the key card and leads
  YOUR_TURN,         // the human is to play
  WAITING,           // another seat is to play
  WINNERS,           // the deal is over
};
inline constexpr int STATUS_KINDS = static_cast<int>(StatusKind::WINNERS) + 1;

struct StatusNote {
  StatusKind kind = StatusKind::NONE;
  std::int32_t seat = 0;   // WAITING: the seat to play
  bool nobodyBid = false;  // a line above it: nobody bid, so the first bidder digs for 1
  // WINNERS: the nicknames as the deal ended (they stay if the seats change
  // afterwards); the second is empty when the digger won alone.
  std::string winners[2];

  bool operator==(const StatusNote&) const = default;
};

inline StatusNote Note(StatusKind kind) {
  StatusNote note;
  note.kind = kind;
  return note;
}
inline StatusNote WaitingFor(int seat) {
  StatusNote note = Note(StatusKind::WAITING);
  note.seat = seat;
  return note;
}
inline StatusNote Winners(std::string first, std::string second) {
  StatusNote note = Note(StatusKind::WINNERS);
  note.winners[0] = std::move(first);
  note.winners[1] = std::move(second);
  return note;
}
