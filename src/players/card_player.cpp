/*
 * Supplies the default virtual players and fresh custom ones as CARDPLAYER records, plus
 * overflow-free counter updates and rounded percentage rates for the statistics.
 */
#include "players/card_player.h"

#include <algorithm>
#include <cstdint>

#include "players/gbk.h"

namespace {

struct BuiltIn {
  const char* nickname;
  int avatar, speed, conservativeness, cooperation, randomness;
};

// Each row gives nickname, avatar, then speed, conservativeness, cooperation and randomness; every
// other field keeps its CARDPLAYER default.
constexpr BuiltIn kBuiltIns[BUILT_IN_VIRTUAL_PLAYERS] = {
    {"葡萄小丸子", 1, 50, 50, 65, 10},       {"主席夸我帅", 10, 26, 58, 76, 5},
    {"埃及公主", 11, 73, 44, 81, 60},        {"绝世坑神", 12, 3, 83, 82, 11},
    {"牛郎侄女", 13, 68, 24, 58, 10},        {"法号智障", 14, 7, 95, 70, 26},
    {"八仙女", 15, 38, 69, 40, 15},          {"怕瓦落地", 2, 15, 82, 94, 43},
    {"港姐第三", 3, 61, 28, 47, 54},         {"绝情坑主", 4, 28, 2, 23, 42},
    {"芙蓉小妹", 5, 92, 15, 97, 21},         {"非洲小白脸", 6, 43, 38, 98, 33},
    {"早起的虫子被鸟吃", 7, 60, 52, 74, 3}, {"专业挖坑员", 8, 31, 77, 86, 8},
    {"紫色妖姬", 9, 23, 62, 21, 24},
};

int Rate(int count, int deals) {
  if (deals == 0) return 0;
  // Rounds half up: 2 wins in 3 deals gives 66.67 + 0.5, truncated to 67.
  return static_cast<int>(count * 100.0 / deals + 0.5);
}

}  // namespace

std::vector<CARDPLAYER> BuiltInVirtualPlayers() {
  std::vector<CARDPLAYER> players;
  players.reserve(BUILT_IN_VIRTUAL_PLAYERS);
  for (const BuiltIn& b : kBuiltIns) {
    CARDPLAYER p;
    p.playerKind = PLAYER_BUILT_IN;
    p.avatar = b.avatar;
    p.speed = b.speed;
    p.conservativeness = b.conservativeness;
    p.cooperation = b.cooperation;
    p.randomness = b.randomness;
    SetNickname(p, b.nickname);
    players.push_back(p);
  }
  return players;
}

CARDPLAYER NewCustomVirtualPlayer() {
  CARDPLAYER p;
  p.playerKind = PLAYER_CUSTOM;
  // avatar keeps its default of 1 and the nickname stays empty.
  p.speed = p.conservativeness = p.cooperation = p.randomness = 50;
  return p;
}

void AddToCounter(std::int32_t& counter, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
  // The sum is taken in 64 bits, so adding 10 to INT32_MAX - 5 yields INT32_MAX instead of
  // wrapping to a negative value.
  counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

int WinRate(const CARDPLAYER& p) { return Rate(p.wins, p.deals); }
int DigRate(const CARDPLAYER& p) { return Rate(p.digs, p.deals); }
std::string RateText(int percent) { return std::to_string(percent) + "%"; }
