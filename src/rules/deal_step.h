// What a change of the deal did, as the rules return it and a record of the
// deal keeps it.
#pragma once

#include <cstdint>

// A step of the deal as a record of it sees it, told as it happens.
struct DealStep {
  enum Kind { DEALT, BID, PLAY, PASS, ENDED, FORFEITED };
  Kind kind = DEALT;
  int seat = 0;   // BID, PLAY, PASS: who acted; ENDED: the seat that went out
  int bid = 0;    // BID: 0..3; 0 = 不叫, also for a bid that was not above the one before
  int row = -1;   // PLAY: the pattern row
  const std::int32_t* cards = nullptr;  // PLAY: as they lie on the table
  int cardCount = 0;
  std::int64_t clock = 0;  // DEALT: the seconds the shuffle was seeded with

  static DealStep Dealt(std::int64_t clock) { return {DEALT, 0, 0, -1, nullptr, 0, clock}; }
  static DealStep Bid(int seat, int bid) { return {BID, seat, bid, -1, nullptr, 0, 0}; }
  static DealStep Play(int seat, int row, const std::int32_t* cards, int count) {
    return {PLAY, seat, 0, row, cards, count, 0};
  }
  static DealStep Pass(int seat) { return {PASS, seat, 0, -1, nullptr, 0, 0}; }
  static DealStep Ended(int winner) { return {ENDED, winner, 0, -1, nullptr, 0, 0}; }
  static DealStep Forfeited() { return {FORFEITED, 0, 0, -1, nullptr, 0, 0}; }
};
