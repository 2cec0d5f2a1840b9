// The strongest fair players' second opinion: many deals of the unseen cards
// solved exactly, each root move counted by the deals it still wins. Only
// positions small enough to solve within a node limit are counted; the
// search decides the rest.
#pragma once

#include <cstdint>

#include "ai/fair_decision.h"
#include "rules/deal_state.h"

struct SolvedVotes {
  int solved = 0;                    // deals solved within their node limit
  int wins[PATTERN_COUNT] = {};      // by row: the deals in which playing it still wins
  int passWins = 0;
  std::int64_t nodes = 0;            // solver positions over every deal tried
};

struct SolvedVoteLimits {
  int deals = 16;                      // deals of the unseen cards tried
  std::int64_t perDeal = 8'000;        // solver positions per deal
  std::int64_t total = 100'000;        // solver positions per decision
  int giveUpAfter = 2;                 // unsolved deals before any was solved: stop trying
};

// The votes of the seat to move of the view's position.
SolvedVotes VoteBySolving(const SeatView& view, const SolvedVoteLimits& limits);
