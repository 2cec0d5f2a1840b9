#include "net/seat_position.h"

#include <algorithm>

#include "ai/turn_decision.h"
#include "rules/variants.h"

namespace {

// The holders of the key card in turn: those before the named one lie in the bottom.
constexpr int kKeyCards[] = {49, 45, 41, 37, 33};
// Marks a card of the pack whose holder is not yet placed; -100 lies outside every owner value
// used here.
constexpr int kUnknown = -100;

}  // namespace

SearchPosition PositionForSeat(const SeatState& st, const Personality& own, const CalendarClock& clock) {
  SearchPosition pos;
  const int me = st.seat;
  const bool bidding = st.phase == QLatin1String("bidding");
  const int packSize = PackSizeOf(st.game);
  for (int c = 0; c < CARD_COUNT; ++c) pos.owners[c] = IsCardInPack(packSize, c) ? kUnknown : -1;
  for (int c : st.hand) pos.owners[c] = me;
  for (int k = 1; k < SEATS; ++k)
    for (int c : st.seats[k].played) pos.owners[c] = -k;
  for (int c : st.bottom)
    if (pos.owners[c] == kUnknown) pos.owners[c] = st.digger;
  if (st.keyCard >= 0 && pos.owners[st.keyCard] == kUnknown) pos.owners[st.keyCard] = st.firstSeat;
  // While bidding, owner 0 stands for the bottom, which holds the key cards listed before the
  // named one.
  if (bidding) {
    for (int c : kKeyCards) {
      if (c == st.keyCard) break;
      if (pos.owners[c] == kUnknown) pos.owners[c] = 0;
    }
  }

  // The rest go where the counts say cards are still missing.
  int need[SEATS] = {bidding ? 4 : 0, 0, 0, 0};
  for (int k = 1; k < SEATS; ++k) need[k] = k == me ? 0 : st.seats[k].count;
  // Cards already placed are subtracted, so need holds only what each place still lacks.
  for (int c = 0; c < CARD_COUNT; ++c)
    if (pos.owners[c] >= 0 && pos.owners[c] < SEATS && pos.owners[c] != me) --need[pos.owners[c]];
  int place = 0;
  for (int c = 0; c < CARD_COUNT; ++c) {
    if (pos.owners[c] != kUnknown) continue;
    while (place < SEATS && (place == me || need[place] <= 0)) ++place;
    if (place == SEATS) {
      pos.owners[c] = -1;  // more unseen cards than places: the counts were off
      continue;
    }
    pos.owners[c] = place;
    --need[place];
  }

  for (int k = 1; k < SEATS; ++k) {
    pos.aiCardsLeft[k] = k == me ? static_cast<int>(st.hand.size()) : st.seats[k].count;
    pos.personality[k] = own;
  }
  pos.aiCardsLeft[0] = 0;
  pos.turnSeat = me;
  pos.digger = st.digger;
  int bids = 0;
  for (int k = 1; k < SEATS; ++k) bids += st.seats[k].bid >= 0 ? 1 : 0;
  // Counts the seats that have bid, capped at 2; once bidding is over it is 3.
  pos.bidTurns = bidding ? std::min(bids, 2) : 3;
  pos.lastPlaySeat = bidding ? st.firstSeat : st.lastPlaySeat;
  pos.tablePattern = bidding ? -1 : st.tablePattern;
  pos.keyCard = st.keyCard;
  for (int k = 0; k < 4; ++k) pos.shownBottom[k] = k < static_cast<int>(st.bottom.size()) ? st.bottom[k] : -1;
  pos.firstSeat = st.firstSeat;
  pos.gameType = st.game;
  pos.clock = clock;
  int atTable = 0;
  for (int k = 1; k < SEATS; ++k) atTable += pos.aiCardsLeft[k];
  // The depth comes from a personality drawn for this clock and from the number of cards still in
  // all hands.
  pos.searchDepth = SearchDepthFor(DrawPersonality(own.randomness, static_cast<float>(own.speed), clock), atTable);
  pos.abort = nullptr;
  return pos;
}
