// The computer players' analysis and search written the plain way: every
// pattern lookup walks the owner array, every simulated play rewrites it.
// Kept as the yardstick for the fast search (speed) and as its cross-check
// (both must reach the same decision with the same number of nodes).
#pragma once

#include <cstdint>

#include "ai/pattern_finder.h"
#include "ai/search_position.h"
#include "ai/turn_decision.h"

class NaiveSearch {
 public:
  explicit NaiveSearch(const SearchPosition& pos);

  float EvaluateHand(int a, int w, int d) const;
  float SearchPlay(int a, int b, int c, int d);
  TurnDecision Decide();

 private:
  bool Find(int row, std::int32_t* out, const std::int32_t* owners, int seat) const;
  bool OnSide(int seat) const;
  int Ally() const;
  bool AnyHigherRow(int row, const std::int32_t* owners, int seat) const;
  float Personality(int value) const;

  SearchPosition m_pos;
  FinderInputs m_in;  // m_in.cardsLeft is the working m_aiCardsLeft
  std::int32_t m_aiOwner[CARD_COUNT];
  float m_aiBest[MAX_SEARCH_DEPTH + 2];
  std::int32_t m_aiPath[MAX_SEARCH_DEPTH + 2];
  std::int32_t m_aiChoice = -1;
  std::int32_t m_aiChoiceCards[MAX_PLAY_CARDS] = {};
  std::int64_t m_nodes = 0;
  int m_thinkMs = 0;
};

// ChooseBid over the naive evaluation.
int NaiveChooseBid(const SearchPosition& pos);
