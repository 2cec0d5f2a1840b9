// The fixed 120-byte player record, stored byte for byte in the settings file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int AVATAR_COUNT = 29;
inline constexpr int MAX_HUMAN_PLAYERS = 100;
inline constexpr int NICKNAME_BYTES = 32;
inline constexpr int MAX_NICKNAME_TEXT_BYTES = 30;
inline constexpr int BUILT_IN_VIRTUAL_PLAYERS = 15;

enum PlayerKind : std::int32_t { PLAYER_HUMAN = 0, PLAYER_BUILT_IN = 1, PLAYER_CUSTOM = 2 };

struct CARDPLAYER {
  std::int32_t avatar = 1;
  std::int32_t playerKind = PLAYER_HUMAN;
  std::int32_t totalScore = 0;
  std::int32_t deals = 0;
  std::int32_t losses = 0;
  std::int32_t wins = 0;
  std::int32_t seat1VP = 0;
  std::int32_t seat3VP = 1;
  std::int32_t soundOn = 1;
  std::int32_t animFrames = 3;
  std::int32_t sortBigFirst = 1;
  std::int32_t clockwise = 0;
  std::int32_t bgColor = 1;
  std::int32_t cardBack = 2;
  std::uint16_t hotKeyVk = 0x79;  // F10
  std::uint16_t hotKeyMods = 2;   // Ctrl
  std::int32_t level = 1;
  std::int32_t autoChangeVP = 1;
  std::int32_t digs = 0;
  std::int32_t speed = 0;
  std::int32_t conservativeness = 0;
  std::int32_t cooperation = 0;
  std::int32_t randomness = 0;
  char nickname[NICKNAME_BYTES] = {};

  bool operator==(const CARDPLAYER&) const = default;
};

static_assert(sizeof(CARDPLAYER) == 120);
static_assert(offsetof(CARDPLAYER, avatar) == 0);
static_assert(offsetof(CARDPLAYER, playerKind) == 4);
static_assert(offsetof(CARDPLAYER, totalScore) == 8);
static_assert(offsetof(CARDPLAYER, deals) == 12);
static_assert(offsetof(CARDPLAYER, losses) == 16);
static_assert(offsetof(CARDPLAYER, wins) == 20);
static_assert(offsetof(CARDPLAYER, seat1VP) == 24);
static_assert(offsetof(CARDPLAYER, seat3VP) == 28);
static_assert(offsetof(CARDPLAYER, soundOn) == 32);
static_assert(offsetof(CARDPLAYER, animFrames) == 36);
static_assert(offsetof(CARDPLAYER, sortBigFirst) == 40);
static_assert(offsetof(CARDPLAYER, clockwise) == 44);
static_assert(offsetof(CARDPLAYER, bgColor) == 48);
static_assert(offsetof(CARDPLAYER, cardBack) == 52);
static_assert(offsetof(CARDPLAYER, hotKeyVk) == 56);
static_assert(offsetof(CARDPLAYER, hotKeyMods) == 58);
static_assert(offsetof(CARDPLAYER, level) == 60);
static_assert(offsetof(CARDPLAYER, autoChangeVP) == 64);
static_assert(offsetof(CARDPLAYER, digs) == 68);
static_assert(offsetof(CARDPLAYER, speed) == 72);
static_assert(offsetof(CARDPLAYER, conservativeness) == 76);
static_assert(offsetof(CARDPLAYER, cooperation) == 80);
static_assert(offsetof(CARDPLAYER, randomness) == 84);
static_assert(offsetof(CARDPLAYER, nickname) == 88);

// The fifteen virtual players a fresh installation starts with.
std::vector<CARDPLAYER> BuiltInVirtualPlayers();

// A new custom virtual player starts from the default record with middling personality.
CARDPLAYER NewCustomVirtualPlayer();

// Adds to a statistics counter; it stops at the limits of its 32-bit cell
// instead of overflowing.
void AddToCounter(std::int32_t& counter, std::int64_t amount);

// Win and dig rates in whole percent (rounded half up); 0 when no deal was played.
int WinRate(const CARDPLAYER& p);
int DigRate(const CARDPLAYER& p);
// "67%"
std::string RateText(int percent);
