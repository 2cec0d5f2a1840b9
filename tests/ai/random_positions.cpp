/*
 * Turns a seed into a reproducible SearchPosition. One mt19937, seeded once, feeds every draw in a
 * fixed order, so the same seed always gives the same position, and moving any draw changes all
 * later ones. RandomPlayPosition deals part of a shuffled pack mid-play, and RandomBiddingPosition
 * deals full hands and a bottom. Both finish with CommonFields. TakeBid instead moves a running
 * TableDeal through one bid.
 */
#include "random_positions.h"
#include "rules/variants.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

Personality RandomPersonality(std::mt19937& rng) {
  std::uniform_int_distribution<int> v(0, 100);
  // Randomness 0 half of the time keeps the draws exact.
  const int randomness = rng() % 2 ? 0 : v(rng);
  // A braced initializer evaluates left to right, so the three draws land in the same fields on
  // every compiler.
  return {v(rng), v(rng), v(rng), randomness};
}

std::vector<int> ShuffledCards(std::mt19937& rng) {
  std::vector<int> cards(CARD_COUNT);
  std::iota(cards.begin(), cards.end(), 0);
  std::shuffle(cards.begin(), cards.end(), rng);
  return cards;
}

void CommonFields(SearchPosition& pos, std::mt19937& rng) {
  for (int s = 1; s < SEATS; ++s) pos.personality[s] = RandomPersonality(rng);
  pos.clock = CalendarClock::Fixed(1700000000 + static_cast<int>(rng() % 100000));
  // The key card is 49, 45, 41, 37 or 33. Steps of four keep its place within its face group.
  pos.keyCard = 49 - 4 * static_cast<int>(rng() % 5);
}

}  // namespace

SearchPosition RandomPlayPosition(std::uint32_t seed, int maxDepth) {
  std::mt19937 rng(seed);
  SearchPosition pos;
  const std::vector<int> cards = ShuffledCards(rng);
  int next = 0;
  for (int s = 1; s < SEATS; ++s) {
    // Up to 20 cards, leaving at least one for each later seat.
    const int n = std::min(1 + static_cast<int>(rng() % (seed % 3 == 0 ? 20 : 8)), CARD_COUNT - next - (3 - s));
    pos.aiCardsLeft[s] = n;
    for (int i = 0; i < n; ++i) pos.owners[cards[next++]] = s;
  }
  while (next < CARD_COUNT) pos.owners[cards[next++]] = -1 - static_cast<int>(rng() % 3);
  pos.digger = 1 + static_cast<int>(rng() % 3);
  pos.bidTurns = 3;
  pos.turnSeat = 1 + static_cast<int>(rng() % 3);
  // A lead in a third of the cases, and also whenever the random seat is the seat to move.
  pos.lastPlaySeat = rng() % 3 == 0 ? pos.turnSeat : 1 + static_cast<int>(rng() % 3);
  pos.tablePattern = pos.lastPlaySeat == pos.turnSeat ? -1 : static_cast<int>(rng() % 60);
  for (int k = 0; k < 4; ++k) pos.shownBottom[k] = static_cast<int>(rng() % CARD_COUNT);
  pos.searchDepth = static_cast<int>(rng() % (maxDepth + 1));
  CommonFields(pos, rng);
  return pos;
}

void TakeBid(TableDeal& s, int bid) {
  if (bid > s.m_bid) {
    s.m_bid = bid;
    s.m_digger = s.m_turnSeat;
    // A bid of 3 sets bidTurns to 3, which the increment below turns into 4 however early the bid
    // came.
    if (bid == 3) s.m_bidTurns = 3;
  }
  s.m_turnSeat = NextSeat(s.m_turnSeat);
  ++s.m_bidTurns;
}

SearchPosition RandomBiddingPosition(std::uint32_t seed) {
  std::mt19937 rng(seed);
  SearchPosition pos;
  const bool shortPack = rng() % 4 == 0;
  std::vector<int> cards = ShuffledCards(rng);
  if (shortPack) {
    // The short pack keeps 46 cards: 3 × 14 in hands plus 4 in the bottom. The full pack uses 3 ×
    // 16 + 4.
    std::erase_if(cards, [](int c) { return !IsCardInPack(46, c); });
    for (int c = 0; c < CARD_COUNT; ++c)
      if (!IsCardInPack(46, c)) pos.owners[c] = -1;
  }
  const int handSize = shortPack ? 14 : 16;
  int next = 0;
  for (int s = 1; s < SEATS; ++s) {
    pos.aiCardsLeft[s] = handSize;
    for (int i = 0; i < handSize; ++i) pos.owners[cards[next++]] = s;
  }
  for (int k = 0; k < 4; ++k) pos.owners[cards[next++]] = 0;
  pos.gameType = shortPack ? 2 : 1;
  pos.turnSeat = 1 + static_cast<int>(rng() % 3);
  pos.firstSeat = 1 + static_cast<int>(rng() % 3);
  const int bidder = 1 + static_cast<int>(rng() % 3);
  // The seat about to bid is never the highest bidder, so 0 stands for no bidder in that case.
  pos.digger = bidder == pos.turnSeat ? 0 : bidder;
  pos.bidTurns = static_cast<int>(rng() % 3);
  pos.searchDepth = 5;
  CommonFields(pos, rng);
  return pos;
}
