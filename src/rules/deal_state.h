// The state of a deal as the rules see it: the game, the seats, the cards,
// the bidding and the trick. Nothing of the screen: where cards lie and what
// the table says about them belong to the table (flow/table_deal.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "players/card_player.h"
#include "players/roster.h"
#include "rules/cards.h"
#include "rules/random.h"
#include "rules/variants.h"

inline constexpr int SEAT_ONE = 1;
inline constexpr int SEAT_HUMAN = 2;
inline constexpr int SEAT_THREE = 3;
inline constexpr int SEATS = 4;  // per-seat arrays are indexed 1..3
inline constexpr int MAX_HAND = 20;
// Negative m_lastPlay counts -1..-CALL_TEXTS: the bids, 不叫 and the ten pass phrases.
inline constexpr int CALL_TEXTS = 14;

inline constexpr int CALL_NO_BID = -4;
inline constexpr int CALL_FIRST_PASS = -5;

inline int NextSeat(int seat) { return seat == 3 ? 1 : seat + 1; }
inline int PrevSeat(int seat) { return seat == 1 ? 3 : seat - 1; }
inline bool IsSeat(int seat) { return seat >= 1 && seat <= 3; }

struct CardPile {
  std::int32_t count = 0;
  std::int32_t ids[CARD_COUNT] = {};
};

struct PlayedCards {
  std::int32_t count = 0;
  std::int32_t cards[MAX_HAND] = {};
  bool operator==(const PlayedCards&) const = default;
};

// A flag the window thread sets and the computer players' worker reads.
class AbortFlag {
 public:
  AbortFlag() = default;
  AbortFlag(const AbortFlag& other) : m_value(other.Get()) {}
  AbortFlag& operator=(const AbortFlag& other) {
    Set(other.Get());
    return *this;
  }
  AbortFlag& operator=(int v) {
    Set(v);
    return *this;
  }
  operator int() const { return Get(); }
  int Get() const { return m_value.load(std::memory_order_relaxed); }
  void Set(int v) { m_value.store(v, std::memory_order_relaxed); }

 private:
  std::atomic<int> m_value{0};
};

struct DealState {
  // Settings set by the new-game dialog.
  std::int32_t m_gameType = 0;
  std::int32_t m_gameLevel = 0;
  std::int32_t m_baseScore = -1;
  std::int32_t m_revealAll = 0;

  // Seat records; seat 2 holds the human's record and with it the options.
  CARDPLAYER m_player[SEATS] = {};

  // Cards.
  std::int32_t m_packSize = -1;
  CardPile m_pack;
  std::int32_t m_owner[CARD_COUNT] = {};
  std::int32_t m_hand[SEATS][MAX_HAND] = {{-1}, {-1}, {-1}, {-1}};
  std::int32_t m_handLen[SEATS] = {-1, -1, -1, -1};
  std::int32_t m_cardsLeft[SEATS] = {-1, -1, -1, -1};
  std::int32_t m_aiCardsLeft[SEATS] = {-1, -1, -1, -1};
  std::int32_t m_bottom[4] = {};
  std::int32_t m_bottomCount = 0;
  std::int32_t m_keyCard = 49;
  std::int32_t m_shownBottom[4] = {-1, -1, -1, -1};
  std::int32_t m_selected[MAX_HAND] = {};

  // Bidding and play.
  std::int32_t m_bidTurns = 0;
  std::int32_t m_bid = 0;
  std::int32_t m_digger = 0;
  std::int32_t m_firstSeat = 2;
  std::int32_t m_turnSeat = 2;
  std::int32_t m_lastPlaySeat = 2;
  std::int32_t m_tablePattern = -1;
  std::int32_t m_selPattern = NO_PATTERN;
  PlayedCards m_lastPlay[SEATS] = {};
  std::int32_t m_hintCursor = TOP_PATTERN_ROW;
  std::int32_t m_dealOver = 1;
  // The seconds this deal's shuffle was seeded with.
  std::int64_t m_shuffleClock = 0;

  // Coordination with the computer players' worker.
  std::int32_t m_busy = 0;
  AbortFlag m_abort;
  std::int32_t m_searchDepth = 5;

  // Seconds for every reseeding of the random generator.
  CalendarClock m_clock;

  // The application's rosters: the seats are loaded from and written back to
  // them, and the random change of virtual players draws from them.
  PlayerRosters* m_rosters = nullptr;

  const CARDPLAYER& Human() const { return m_player[SEAT_HUMAN]; }
  CARDPLAYER& Human() { return m_player[SEAT_HUMAN]; }
  int HandSize() const { return HandSizeOfPack(m_packSize); }
};

// The k-th card id in display order: ascending ids (highest rank first) when
// the human's sortBigFirst is on, descending when it is off.
inline int CardInDisplayOrder(const DealState& s, int k) {
  return s.Human().sortBigFirst ? k : CARD_COUNT - 1 - k;
}

// Checks the invariants that hold while a deal is in progress; returns an
// empty string when they hold, else what is wrong.
std::string CheckDealInvariants(const DealState& s);
