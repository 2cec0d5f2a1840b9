// A deal state with one human "小明" seated against the first two built-in
// players, a 三人挖坑 game at 中级 and a fixed clock: the starting point of
// the rules and runner tests.
#pragma once

#include <cstdint>

#include "players/gbk.h"
#include "players/roster.h"
#include "rules/deal_state.h"

inline void SeatTestPlayers(DealState& s, PlayerRosters& rosters, std::int64_t clockSeconds) {
  CARDPLAYER human;
  SetNickname(human, "小明");
  human.soundOn = 1;
  human.animFrames = 0;
  human.autoChangeVP = 0;
  rosters.m_humanPlayers.Append(human);
  rosters.m_currentHuman = 0;
  LoadSeats(rosters, s.m_player);
  s.m_rosters = &rosters;
  s.m_gameType = 1;
  s.m_gameLevel = 2;
  s.m_baseScore = 10;
  s.m_clock = CalendarClock::Fixed(clockSeconds);
}
