// A whole 52-card deal whose human decision is known: seat 1 digs at 3 and
// lays a 14-card pair straight nobody can beat, then the straight 8-4 with
// one card left. The human (seat 2, an opponent) holds four straights that
// beat it; seat 3 holds nothing that can. Beating it wins the deal for the
// opponents in every deal of the unseen cards (the digger can never take the
// lead back with its last card); passing lets the digger lead its last card
// and go out.
#pragma once

#include <algorithm>
#include <vector>

#include "rules/cards.h"

namespace review_endgame {

inline constexpr int kHumanSeat = 2;
inline constexpr int kDigger = 1;
inline constexpr int kBid = 3;
inline constexpr int kDecisionStep = 5;  // the bid, the pair straight, two passes, the straight 8-4

inline const std::vector<int> kHands[4] = {
    {},
    {24, 25, 28, 29, 32, 33, 34, 36, 37, 38, 40, 41, 42, 44, 48, 49},
    {0, 18, 19, 22, 23, 26, 27, 30, 31, 35, 39, 43, 45, 46, 47, 50},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 51}};
inline const std::vector<int> kBottom = {16, 17, 20, 21};
inline const std::vector<int> kHumanStraight = {26, 30, 35, 39, 43};  // T 9 8 7 6

struct Play {
  int seat;
  int row;  // -1 = a pass
  std::vector<int> cards;
};

inline Play Lay(int seat, std::vector<int> cards) {
  std::sort(cards.begin(), cards.end());
  return {seat, ClassifyCards(cards.data(), static_cast<int>(cards.size())), cards};
}

// The plays up to the human's decision and, when it passed, on to the end.
inline std::vector<Play> Plays(bool humanPasses) {
  std::vector<Play> plays = {
      Lay(1, {16, 17, 20, 21, 24, 25, 28, 29, 32, 33, 36, 37, 40, 41}),
      {2, -1, {}},
      {3, -1, {}},
      Lay(1, {34, 38, 42, 44, 48}),
  };
  if (humanPasses) {
    plays.push_back({2, -1, {}});
    plays.push_back({3, -1, {}});
    plays.push_back(Lay(1, {49}));
  } else {
    plays.push_back(Lay(2, kHumanStraight));
  }
  return plays;
}

}  // namespace review_endgame
