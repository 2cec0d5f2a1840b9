/*
 * Expands a fixed table of stored mid-game positions into full search positions for timing the
 * search. Each StoredPosition holds the card owners, the turn state, the shown bottom cards, a
 * search depth, a clock value and the personalities of seats 1 to 3, and Expand copies these into
 * a SearchPosition. BenchPositions returns the first stored position once at each depth from 4 up
 * to MAX_SEARCH_DEPTH, followed by every other stored position at its own depth. Each result is
 * named after its stored name plus ", depth N".
 */
#include "ai/bench_positions.h"

#include <algorithm>
#include <iterator>

namespace {

// owners has one entry per card: a positive value is the seat holding it, 0 matches the value
// WhileBidding gives to bottom cards, and -1..-3 are read there as cards already played by seat
// 1..3.
struct StoredPosition {
  const char* name;
  std::int8_t owners[CARD_COUNT];
  int turnSeat, digger, lastPlaySeat, tablePattern, keyCard;
  int shownBottom[4];
  int searchDepth;
  long long clock;
  // players[0] goes to seat 1, players[1] to seat 2 and players[2] to seat 3.
  Personality players[3];  // seats 1, 2, 3
};

// Taken from deals of the built-in players 3, 5 and 7 (the slowest
// thinkers) at the clocks 1700000040 and 1700000007, each with the depth the
// turn driver gave it.
constexpr StoredPosition kPositions[] = {
    {"first lead after bidding",
     {2,1,1,3,3,3,1,1,2,3,3,1,3,1,2,2,2,1,2,3,2,1,2,1,1,1,2,2,3,1,1,3,3,1,2,1,2,3,1,3,2,2,3,1,3,1,1,3,3,1,2,2},
     1, 1, 1, -1, 49, {6, 23, 30, 38}, 10, 1700000040,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"mid-deal follow",
     {2,1,1,3,3,3,1,1,2,3,3,1,3,1,2,2,2,1,2,3,2,1,2,-1,-1,1,2,2,3,1,-1,3,3,-1,2,-1,2,-3,-1,3,-2,2,3,-1,3,-1,-1,3,3,-1,2,2},
     2, 1, 1, 4, 49, {6, 23, 30, 38}, 11, 1700000040,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"mid-deal lead",
     {2,1,1,3,3,3,-1,1,-2,3,3,1,3,1,2,2,2,1,2,3,2,1,2,-1,-1,1,2,2,3,1,-1,3,3,-1,2,-1,2,-3,-1,3,-2,2,3,-1,3,-1,-1,3,3,-1,2,2},
     1, 1, 1, 11, 49, {6, 23, 30, 38}, 11, 1700000040,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"end-game lead",
     {-2,-1,-1,3,3,3,-1,1,-2,3,3,-1,3,-1,-2,-2,-2,-1,-2,3,-2,-1,-2,-1,-1,-1,-2,-2,3,-1,-1,3,3,-1,2,-1,2,-3,-1,3,-2,2,3,-1,3,-1,-1,3,3,-1,2,2},
     2, 1, 2, 99, 49, {6, 23, 30, 38}, 12, 1700000040,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"end-game follow",
     {-2,-1,-1,3,3,3,-1,1,-2,3,3,-1,3,-1,-2,-2,-2,-1,-2,3,-2,-1,-2,-1,-1,-1,-2,-2,3,-1,-1,3,3,-1,-2,-1,-2,-3,-1,3,-2,-2,3,-1,3,-1,-1,3,3,-1,2,2},
     3, 1, 2, 28, 49, {6, 23, 30, 38}, 13, 1700000040,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"mid-deal follow",
     {1,1,1,3,-1,2,2,3,1,1,3,1,3,3,2,2,1,3,3,2,1,2,3,2,1,1,1,1,-3,2,1,2,1,2,-3,1,-3,2,-3,1,-1,-3,2,-3,-2,3,3,-2,2,-1,-1,2},
     2, 1, 1, 2, 49, {20, 24, 32, 40}, 11, 1700000007,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"mid-deal lead",
     {1,1,1,3,-1,2,2,3,1,1,-3,1,3,3,-2,2,1,-3,3,2,1,2,3,2,1,1,1,1,-3,-2,1,2,1,2,-3,1,-3,2,-3,1,-1,-3,2,-3,-2,3,3,-2,2,-1,-1,2},
     3, 1, 3, 10, 49, {20, 24, 32, 40}, 10, 1700000007,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"end-game lead",
     {1,1,1,3,-1,2,2,3,-1,-1,-3,-1,-3,3,-2,2,-1,-3,3,2,-1,2,3,2,-1,-1,-1,1,-3,-2,-1,2,1,2,-3,1,-3,2,-3,1,-1,-3,2,-3,-2,-3,-3,-2,2,-1,-1,2},
     1, 1, 1, 44, 49, {20, 24, 32, 40}, 12, 1700000007,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
    {"end-game follow",
     {-1,-1,-1,3,-1,2,2,3,-1,-1,-3,-1,-3,3,-2,2,-1,-3,3,2,-1,-2,3,2,-1,-1,-1,1,-3,-2,-1,2,1,2,-3,1,-3,2,-3,-1,-1,-3,2,-3,-2,-3,-3,-2,2,-1,-1,2},
     3, 1, 2, 7, 49, {20, 24, 32, 40}, 12, 1700000007,
     {{3, 83, 82, 11}, {7, 95, 70, 26}, {15, 82, 94, 43}}},
};

SearchPosition Expand(const StoredPosition& stored) {
  SearchPosition pos;
  for (int c = 0; c < CARD_COUNT; ++c) {
    pos.owners[c] = stored.owners[c];
    // Only positive owners are counted into aiCardsLeft, so played cards (negative) and cards with
    // owner 0 leave the hand sizes unchanged.
    if (stored.owners[c] > 0) ++pos.aiCardsLeft[stored.owners[c]];
  }
  pos.turnSeat = stored.turnSeat;
  pos.digger = stored.digger;
  // Every stored position is taken after the bidding; BidBoundsOf reads bidTurns >= 3 as a
  // finished bidding.
  pos.bidTurns = 3;
  pos.lastPlaySeat = stored.lastPlaySeat;
  pos.tablePattern = stored.tablePattern;
  pos.keyCard = stored.keyCard;
  std::copy(std::begin(stored.shownBottom), std::end(stored.shownBottom), pos.shownBottom);
  pos.searchDepth = stored.searchDepth;
  // The clock is pinned to the stored value so that each run of a position starts from the same
  // time.
  pos.clock = CalendarClock::Fixed(stored.clock);
  for (int seat = 1; seat < SEATS; ++seat) pos.personality[seat] = stored.players[seat - 1];
  return pos;
}

}  // namespace

std::vector<BenchPosition> BenchPositions() {
  std::vector<BenchPosition> set;
  // The first lead of a deal at every depth the driver can choose.
  const StoredPosition& first = kPositions[0];
  // For example, depth 4 yields the entry named "first lead after bidding, depth 4" with
  // searchDepth overwritten to 4.
  for (int depth = 4; depth <= MAX_SEARCH_DEPTH; ++depth) {
    SearchPosition pos = Expand(first);
    pos.searchDepth = depth;
    set.push_back({std::string(first.name) + ", depth " + std::to_string(depth), pos});
  }
  // Starts at 1 because entry 0 was expanded above; the other eight entries keep their stored
  // depths, so the set holds MAX_SEARCH_DEPTH - 3 + 8 positions.
  for (std::size_t i = 1; i < std::size(kPositions); ++i) {
    const SearchPosition pos = Expand(kPositions[i]);
    set.push_back({std::string(kPositions[i].name) + ", depth " + std::to_string(pos.searchDepth), pos});
  }
  return set;
}
