// One finished deal as the history keeps it: who sat where, the cards as
// dealt, every bid, play and pass in order, and how it ended. Plain data;
// seats are numbered 1..3 as at the table and per-seat arrays use 1..3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int HISTORY_SEATS = 4;  // index 0 unused

struct SeatEntry {
  std::string nickname;  // UTF-8
  bool human = false;
  int avatar = 0;
  int speed = 0;
  int conservativeness = 0;
  int cooperation = 0;
  int randomness = 0;
  bool operator==(const SeatEntry&) const = default;
};

struct BidEntry {
  int seat = 0;
  int bid = 0;  // 0 = 不叫
  bool operator==(const BidEntry&) const = default;
};

struct PlayEntry {
  int seat = 0;
  int row = -1;            // -1 = a pass
  std::vector<int> cards;  // as they lay on the table; empty for a pass
  bool IsPass() const { return row < 0; }
  bool operator==(const PlayEntry&) const = default;
};

struct DealRecord {
  std::int64_t id = 0;  // given by the store
  std::string started;  // UTC, "2026-12-13T12:00:00Z"
  std::string ended;
  int gameType = 1;
  int level = 1;
  int baseScore = 1;
  SeatEntry seats[HISTORY_SEATS];
  std::int64_t clock = 0;  // the seconds the shuffle was seeded with
  std::vector<int> hands[HISTORY_SEATS];  // as dealt, before the digger takes the bottom
  std::vector<int> bottom;
  std::vector<BidEntry> bids;
  // Given up during the bidding: the highest bidder so far, else the first
  // bidder at 1, as an all-pass would have made him.
  int digger = 0;
  int diggerBid = 0;
  std::vector<PlayEntry> plays;
  int winner = 0;     // the seat that went out; 0 for a forfeited deal
  bool forfeited = false;
  bool autoplay = false;  // some of it was played under 托管
  bool networked = false;  // played at a networked table, seen from the human's seat
  int scores[HISTORY_SEATS] = {};  // the deal's score changes

  bool operator==(const DealRecord&) const = default;

  // The human's seat, or 0 when every seat was a computer player.
  int HumanSeat() const {
    for (int seat = 1; seat < HISTORY_SEATS; ++seat)
      if (seats[seat].human) return seat;
    return 0;
  }
};

// Whether the bidding was over: three turns, or a bid of 3 ended it at once.
inline bool BiddingEnded(const std::vector<BidEntry>& bids) {
  if (bids.size() >= 3) return true;
  for (const BidEntry& b : bids)
    if (b.bid == 3) return true;
  return false;
}

// Whether the seat's side won when `winner` went out: the digger alone, or
// the two others together.
inline bool SideWon(int seat, int digger, int winner) {
  if (winner < 1 || winner > 3 || digger < 1 || digger > 3) return false;
  return (seat == digger) == (winner == digger);
}

// The same for a recorded deal: a forfeited deal is lost by the human and
// won by the computer seats.
inline bool SeatWon(const DealRecord& r, int seat) {
  if (r.forfeited) return !r.seats[seat].human;
  return SideWon(seat, r.digger, r.winner);
}
