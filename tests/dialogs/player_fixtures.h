// Small roster builders for the dialog tests.
#pragma once

#include <string>

#include "players/gbk.h"
#include "players/roster.h"

inline CARDPLAYER Human(const std::string& name, int level = 1, int totalScore = 0) {
  CARDPLAYER p;
  p.avatar = 0;
  SetNickname(p, name);
  p.level = level;
  p.totalScore = totalScore;
  p.deals = 4;
  p.wins = 3;
  p.losses = 1;
  p.digs = 2;
  return p;
}

// Humans named "玩家0", "玩家1", ...
inline void AddHumans(PlayerRosters& rosters, int count) {
  for (int i = 0; i < count; ++i)
    rosters.m_humanPlayers.Append(Human("玩家" + std::to_string(rosters.m_humanPlayers.Size())));
}
