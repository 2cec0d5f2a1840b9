// Card model and the fixed table of play patterns.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int CARD_COUNT = 52;
inline constexpr int RANK_GROUPS = 13;
inline constexpr int MAX_PLAY_CARDS = 20;
inline constexpr int PATTERN_COUNT = 171;
inline constexpr int NO_PATTERN = 171;
inline constexpr int TOP_PATTERN_ROW = 170;
inline constexpr int PATTERN_KINDS = 27;

// Rank group 0 is the 3s (highest), 12 the 4s (lowest).
inline constexpr int RankGroup(int card) { return card / 4; }
inline constexpr int SuitSlot(int card) { return card % 4; }
inline constexpr const char* kFaceChars = "32AKQJT98765" "4";
inline constexpr char FaceOfGroup(int group) { return kFaceChars[group]; }
// -1 for a character that names no face.
int GroupOfFace(char face);

struct CARDINFO {
  std::int32_t imageIndex;
  char face;
};

struct PATTERN {
  char face[21];
  std::int32_t kind;
  std::int32_t rankInKind;
  std::int32_t firstCard;
  std::int32_t multiplicity;
  std::int32_t length;
};

extern const std::array<CARDINFO, CARD_COUNT> g_cardInfo;
extern const std::array<PATTERN, PATTERN_COUNT> g_patterns;

// First and last row of each kind.
int FirstRowOfKind(int kind);
int LastRowOfKind(int kind);
inline int PatternCardCount(int row) { return g_patterns[row].multiplicity * g_patterns[row].length; }

// cards: the selection in descending rank order (equal ranks adjacent), at most 20.
int ClassifyCards(const int* cards, int count);
bool IsTopOfKind(int row);
bool CanBeat(int row, int tableRow);
bool IsLegalPlay(int row, bool leading, int tableRow);
