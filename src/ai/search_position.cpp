/*
 * Builds the search's own copy of the deal state, plus small helpers over such a copy: a seat's
 * personality values, a bit mask of the cards everybody has seen, and a personality draw seeded by
 * the copy's fixed clock.
 */
#include "ai/search_position.h"

#include <algorithm>

Personality PersonalityOf(const CARDPLAYER& player) {
  return {player.speed, player.conservativeness, player.cooperation, player.randomness};
}

SearchPosition MakeSearchPosition(const DealState& s) {
  SearchPosition pos;
  std::copy(std::begin(s.m_owner), std::end(s.m_owner), pos.owners);
  std::copy(std::begin(s.m_aiCardsLeft), std::end(s.m_aiCardsLeft), pos.aiCardsLeft);
  // Index 0 is not a seat, so it is zeroed and whatever the deal state keeps there never reaches
  // the search.
  pos.aiCardsLeft[0] = 0;
  pos.turnSeat = s.m_turnSeat;
  pos.digger = s.m_digger;
  pos.bidTurns = s.m_bidTurns;
  pos.highestBid = s.m_bid;
  pos.lastPlaySeat = s.m_lastPlaySeat;
  pos.tablePattern = s.m_tablePattern;
  pos.keyCard = s.m_keyCard;
  std::copy(std::begin(s.m_shownBottom), std::end(s.m_shownBottom), pos.shownBottom);
  // A depth out of range is pulled in, so 20 becomes 13 and -1 becomes 0, which keeps the search's
  // per-ply arrays of MAX_SEARCH_DEPTH + 2 entries in bounds.
  pos.searchDepth = std::clamp<std::int32_t>(s.m_searchDepth, 0, MAX_SEARCH_DEPTH);
  pos.firstSeat = s.m_firstSeat;
  pos.gameType = s.m_gameType;
  for (int seat = 1; seat < SEATS; ++seat) pos.personality[seat] = PersonalityOf(s.m_player[seat]);
  pos.clock = CalendarClock::Fixed(s.m_clock.Now());
  // The flag is shared by address, not copied, so the window can set it while the search runs.
  pos.abort = &s.m_abort;
  return pos;
}

std::uint64_t PublicCardMask(int keyCard, const std::int32_t* shownBottom) {
  std::uint64_t mask = 0;
  // Ids outside 0..CARD_COUNT-1, such as the -1 of an unshown bottom card, add no bit.
  if (keyCard >= 0 && keyCard < CARD_COUNT) mask |= std::uint64_t{1} << keyCard;
  for (int k = 0; k < 4; ++k)
    if (shownBottom[k] >= 0 && shownBottom[k] < CARD_COUNT) mask |= std::uint64_t{1} << shownBottom[k];
  return mask;
}

float DrawSeatPersonality(const SearchPosition& pos, int seat, int value) {
  return DrawPersonality(pos.personality[seat].randomness, static_cast<float>(value), pos.clock);
}
