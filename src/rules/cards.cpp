/*
 * Builds the card info and the 171-row pattern table at compile time. A selection is classified by
 * matching its face string against the rows. Rows are grouped by kind, and within a kind they run
 * from the lowest top rank to the highest, so a higher row of the same kind is the stronger play.
 */
#include "rules/cards.h"

#include <array>
#include <cstring>

namespace {

constexpr int FaceValue(int group) {
  // A = 1, 2 = 2, 3 = 3, 4..9, T = 10, J = 11, Q = 12, K = 13.
  constexpr int values[RANK_GROUPS] = {3, 2, 1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4};
  return values[group];
}

constexpr std::array<CARDINFO, CARD_COUNT> BuildCardInfo() {
  std::array<CARDINFO, CARD_COUNT> info{};
  for (int c = 0; c < CARD_COUNT; ++c) {
    // Example: card 0 (a 3, suit slot 0) has face value 3, so its image index is 4*2 + 3 = 11.
    info[c].imageIndex = 4 * (FaceValue(RankGroup(c)) - 1) + (3 - SuitSlot(c));
    info[c].face = FaceOfGroup(RankGroup(c));
  }
  return info;
}

struct KindShape {
  int multiplicity;
  int length;
};

// Kinds by card count ascending, smaller multiplicity first on equal counts.
constexpr KindShape kKinds[PATTERN_KINDS] = {
    {1, 1}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}, {1, 5}, {1, 6}, {2, 3},
    {1, 7}, {1, 8}, {2, 4}, {1, 9}, {3, 3}, {1, 10}, {2, 5}, {2, 6}, {3, 4},
    {4, 3}, {2, 7}, {3, 5}, {2, 8}, {4, 4}, {2, 9}, {3, 6}, {2, 10}, {4, 5}};

constexpr int kKingGroup = 3;
constexpr int kFourGroup = 12;

constexpr std::array<PATTERN, PATTERN_COUNT> BuildPatterns() {
  std::array<PATTERN, PATTERN_COUNT> rows{};
  int row = 0;
  for (int kind = 0; kind < PATTERN_KINDS; ++kind) {
    const KindShape shape = kKinds[kind];
    // Sets span every rank; sequences run from 4 up to K only.
    const int lowestTop = kFourGroup - (shape.length - 1);
    const int highestTop = shape.length == 1 ? 0 : kKingGroup;
    int rank = 0;
    for (int top = lowestTop; top >= highestTop; --top, ++rank, ++row) {
      PATTERN& p = rows[row];
      int pos = 0;
      for (int g = 0; g < shape.length; ++g)
        for (int m = 0; m < shape.multiplicity; ++m) p.face[pos++] = FaceOfGroup(top + g);
      p.face[pos] = '\0';
      p.kind = kind;
      p.rankInKind = rank;
      // The id of the top rank group's first card (suit slot 0).
      p.firstCard = 4 * top;
      p.multiplicity = shape.multiplicity;
      p.length = shape.length;
    }
  }
  return rows;
}

constexpr auto kPatterns = BuildPatterns();
// The last row must be the 5-long run of four-of-a-kind topped by K, which checks the kind table
// against PATTERN_COUNT.
static_assert(kPatterns[170].kind == 26 && kPatterns[170].firstCard == 12);

struct KindBounds {
  std::array<int, PATTERN_KINDS> first{};
  std::array<int, PATTERN_KINDS> last{};
};

constexpr KindBounds BuildKindBounds() {
  KindBounds b{};
  // -1 marks a kind with no rows seen yet, so the first row met sets it.
  for (int k = 0; k < PATTERN_KINDS; ++k) b.first[k] = -1;
  for (int r = 0; r < PATTERN_COUNT; ++r) {
    const int k = kPatterns[r].kind;
    if (b.first[k] < 0) b.first[k] = r;
    b.last[k] = r;
  }
  return b;
}
constexpr KindBounds kKindBounds = BuildKindBounds();

}  // namespace

const std::array<CARDINFO, CARD_COUNT> g_cardInfo = BuildCardInfo();
const std::array<PATTERN, PATTERN_COUNT> g_patterns = kPatterns;

int GroupOfFace(char face) {
  for (int g = 0; g < RANK_GROUPS; ++g)
    if (kFaceChars[g] == face) return g;
  return -1;
}

int FirstRowOfKind(int kind) { return kKindBounds.first[kind]; }
int LastRowOfKind(int kind) { return kKindBounds.last[kind]; }

int ClassifyCards(const int* cards, int count) {
  // The buffer holds at most 20 faces plus the terminator.
  if (count <= 0 || count > MAX_PLAY_CARDS) return NO_PATTERN;
  char buffer[MAX_PLAY_CARDS + 1];
  for (int i = 0; i < count; ++i) {
    if (cards[i] < 0 || cards[i] >= CARD_COUNT) return NO_PATTERN;
    buffer[i] = g_cardInfo[cards[i]].face;
  }
  buffer[count] = '\0';
  // The order must match the table's: K,Q,J,T,9 gives "KQJT9" and matches, while 9 placed first
  // matches no row.
  for (int row = 0; row < PATTERN_COUNT; ++row)
    if (std::strcmp(buffer, g_patterns[row].face) == 0) return row;
  return NO_PATTERN;
}

bool IsTopOfKind(int row) {
  if (row < 0 || row > TOP_PATTERN_ROW) return false;
  // A row is the top of its kind when the next row starts another kind.
  return row == TOP_PATTERN_ROW || g_patterns[row + 1].kind != g_patterns[row].kind;
}

bool CanBeat(int row, int tableRow) {
  if (row < 0 || row >= PATTERN_COUNT || tableRow < 0 || tableRow >= PATTERN_COUNT) return false;
  // Patterns of different kinds never beat each other.
  return g_patterns[row].kind == g_patterns[tableRow].kind && row > tableRow;
}

bool IsLegalPlay(int row, bool leading, int tableRow) {
  // NO_PATTERN equals PATTERN_COUNT, so an unclassified selection is refused; a lead accepts any
  // pattern.
  if (row < 0 || row >= NO_PATTERN) return false;
  return leading || CanBeat(row, tableRow);
}
