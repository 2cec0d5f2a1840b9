// What the computer players read, copied out of the deal state so that a
// search can run on a worker thread while the window keeps the live state.
#pragma once

#include <cstdint>

#include "rules/cards.h"
#include "rules/deal_state.h"
#include "rules/random.h"

// The four personality values of the player in a seat, 0..100 each.
struct Personality {
  int speed = 0;
  int conservativeness = 0;
  int cooperation = 0;
  int randomness = 0;
};

inline constexpr int MAX_SEARCH_DEPTH = 13;

struct SearchPosition {
  std::int32_t owners[CARD_COUNT] = {};  // as m_owner
  std::int32_t aiCardsLeft[SEATS] = {};  // as m_aiCardsLeft, seats 1..3
  std::int32_t turnSeat = 1;             // t: the seat the analysis works for
  std::int32_t digger = 0;               // 0 while nobody has bid
  std::int32_t bidTurns = 3;             // below 3 while bidding lasts
  std::int32_t highestBid = 0;           // the digger's bid so far (1 when nobody bid)
  std::int32_t lastPlaySeat = 1;
  std::int32_t tablePattern = -1;
  std::int32_t keyCard = 49;
  std::int32_t shownBottom[4] = {-1, -1, -1, -1};
  std::int32_t searchDepth = 5;  // 0..MAX_SEARCH_DEPTH
  std::int32_t firstSeat = 1;    // read by the bid choice
  std::int32_t gameType = 1;     // read by the bid choice
  Personality personality[SEATS];
  // Every personality draw of one decision seeds with this second.
  CalendarClock clock = CalendarClock::Fixed(0);
  // Set by the window when it closes; the search then gives up. May be null.
  const AbortFlag* abort = nullptr;
};

Personality PersonalityOf(const CARDPLAYER& player);

// Copies the deal state. The clock is read once, so the whole decision sees
// one second however long it takes.
SearchPosition MakeSearchPosition(const DealState& s);

// The key card and the bottom cards shown to everybody, one bit per card id.
std::uint64_t PublicCardMask(int keyCard, const std::int32_t* shownBottom);

// A personality draw for the player in a seat of the position.
float DrawSeatPersonality(const SearchPosition& pos, int seat, int value);
