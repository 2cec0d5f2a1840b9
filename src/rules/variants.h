// The games and levels the table offers: everything that differs between
// them lives here and nowhere else.
#pragma once

#include <cstdint>

inline constexpr int BOTTOM_CARDS = 4;

// 三人挖坑 (type 1) deals the full pack; 宝鸡挖坑 (type 2) leaves out the
// ids in leftOut (the 3 of spades, the 2 of spades and every ace).
struct GameVariant {
  int gameType;
  int packSize;
  int handSize;  // each seat's hand before the digger takes the bottom cards
  const char* name;
  int leftOutCount;
  int leftOut[6];
};

struct GameLevel {
  int level;
  int baseScore;  // 底分
  const char* name;
};

// nullptr for a type that is not one of the games.
const GameVariant* VariantOf(int gameType);
bool IsGameType(int gameType);
// The game that deals a pack of that size; nullptr for any other size.
const GameVariant* VariantOfPack(int packSize);
// 52 for 三人挖坑 and for any unknown type, 46 for 宝鸡挖坑.
int PackSizeOf(int gameType);
// A pack size one of the games deals.
bool IsPackSize(int packSize);
// The cards each seat is dealt from a pack of that size.
int HandSizeOfPack(int packSize);
// Whether the pack of that size holds the card (every id in 0..51 for an unknown size).
bool IsCardInPack(int packSize, int card);

// nullptr for a level that is not one of the three.
const GameLevel* LevelOf(int level);
// 1, 10 or 100 for levels 1, 2, 3; 0 for any other value.
int BaseScoreOfLevel(int level);
