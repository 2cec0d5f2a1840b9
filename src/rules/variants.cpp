/*
 * Holds fixed tables of the two games and three levels and searches them linearly by type, pack
 * size or level. Lookups return pointers into the tables or nullptr. The helpers turn a miss into
 * a default: the first game's pack, base score 0, or every card counting as in the pack.
 */
#include "rules/variants.h"

#include <algorithm>

namespace {

constexpr GameVariant kVariants[] = {
    {1, 52, 16, "三人挖坑", 0, {}},
    {2, 46, 14, "宝鸡挖坑", 6, {0, 4, 8, 9, 10, 11}},
};

constexpr GameLevel kLevels[] = {
    {1, 1, "初级"},
    {2, 10, "中级"},
    {3, 100, "高级"},
};

}  // namespace

const GameVariant* VariantOfPack(int packSize) {
  for (const GameVariant& v : kVariants)
    if (v.packSize == packSize) return &v;
  return nullptr;
}

const GameVariant* VariantOf(int gameType) {
  for (const GameVariant& v : kVariants)
    if (v.gameType == gameType) return &v;
  return nullptr;
}

bool IsGameType(int gameType) { return VariantOf(gameType) != nullptr; }

int PackSizeOf(int gameType) {
  const GameVariant* v = VariantOf(gameType);
  return v ? v->packSize : kVariants[0].packSize;
}

bool IsPackSize(int packSize) { return VariantOfPack(packSize) != nullptr; }

// With BOTTOM_CARDS 4, 52 gives 16 and 46 gives 14, as in the table's handSize; for other sizes
// integer division drops the remainder.
int HandSizeOfPack(int packSize) { return (packSize - BOTTOM_CARDS) / 3; }

bool IsCardInPack(int packSize, int card) {
  const GameVariant* v = VariantOfPack(packSize);
  if (!v) return true;
  // The card is in the pack unless it is among the first leftOutCount ids of leftOut.
  return std::find(v->leftOut, v->leftOut + v->leftOutCount, card) == v->leftOut + v->leftOutCount;
}

const GameLevel* LevelOf(int level) {
  for (const GameLevel& l : kLevels)
    if (l.level == level) return &l;
  return nullptr;
}

int BaseScoreOfLevel(int level) {
  const GameLevel* l = LevelOf(level);
  return l ? l->baseScore : 0;
}
