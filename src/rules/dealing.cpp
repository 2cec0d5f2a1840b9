#include "rules/dealing.h"

#include <algorithm>
#include <utility>

namespace {

void ResetPack(DealState& s) {
  for (int k = 0; k < CARD_COUNT; ++k) s.m_pack.ids[k] = k;
  // A short pack's first entries hold every id it deals: the ids past its
  // size take the places of the cards it leaves out.
  if (const GameVariant* v = VariantOfPack(s.m_packSize)) {
    for (int k = 0; k < v->leftOutCount; ++k) s.m_pack.ids[v->leftOut[k]] = v->packSize + k;
  }
}

}  // namespace

// Four bottom cards can never cover all five hearts.
int ChooseKeyCard(const DealState& s) {
  for (int card : {49, 45, 41, 37}) {
    if (s.m_owner[card] != 0) return card;
  }
  return 33;
}

bool PrepareDeal(DealState& s) {
  if (!IsGameType(s.m_gameType)) return false;
  s.m_packSize = PackSizeOf(s.m_gameType);
  s.m_hintCursor = TOP_PATTERN_ROW;
  s.m_bidTurns = 0;
  s.m_bid = 0;
  s.m_lastPlaySeat = s.m_turnSeat = s.m_firstSeat = SEAT_HUMAN;
  s.m_digger = 0;
  s.m_tablePattern = -1;
  for (int seat = 1; seat <= 3; ++seat) {
    s.m_handLen[seat] = 0;
    s.m_cardsLeft[seat] = 0;
    s.m_aiCardsLeft[seat] = 0;
  }
  if (const int base = BaseScoreOfLevel(s.m_gameLevel); base > 0) s.m_baseScore = base;
  for (int seat = 1; seat <= 3; ++seat) {
    s.m_lastPlay[seat].count = 0;
    s.m_hand[seat][0] = -1;
  }
  std::fill(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), -1);
  s.m_bottomCount = 0;
  ResetPack(s);
  std::fill(std::begin(s.m_selected), std::end(s.m_selected), 0);
  s.m_selPattern = NO_PATTERN;
  s.m_searchDepth = 5;
  s.m_dealOver = 0;
  return true;
}

std::int64_t ShufflePack(DealState& s, int n) {
  const std::int64_t seconds = s.m_clock.Now();
  n = std::clamp(n, 0, CARD_COUNT);
  if (n < 2) return seconds;
  SeedRandom(static_cast<std::uint32_t>(seconds));
  NextRandom();
  int* ids = s.m_pack.ids;
  for (int t = 0; t < 100; ++t) {
    const int i = NextRandom() * (n - 1) / RANDOM_MAX;
    const int j = NextRandom() * (n - 1) / RANDOM_MAX;
    std::swap(ids[i], ids[j]);
  }
  for (int p = n - 1; p >= 1; --p) {
    const int j = NextRandom() * (p - 1) / RANDOM_MAX;
    std::swap(ids[p], ids[j]);
  }
  return seconds;
}

void ClearTable(DealState& s) {
  s.m_dealOver = 1;
  for (int seat = 1; seat <= 3; ++seat) {
    s.m_handLen[seat] = 0;
    s.m_cardsLeft[seat] = 0;
    s.m_lastPlay[seat].count = 0;
    s.m_hand[seat][0] = -1;
  }
  s.m_bottomCount = 0;
  std::fill(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), -1);
  s.m_digger = 0;
  // The information block shows no bid of an earlier deal.
  s.m_bid = 0;
  s.m_bidTurns = 0;
  // No hand is left to select from.
  std::fill(std::begin(s.m_selected), std::end(s.m_selected), 0);
  s.m_selPattern = NO_PATTERN;

  s.m_packSize = PackSizeOf(s.m_gameType);
  for (int k = 0; k < CARD_COUNT; ++k) s.m_pack.ids[k] = k;
}
