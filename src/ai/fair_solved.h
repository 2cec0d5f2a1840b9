// The strongest fair players' second opinion: many deals of the unseen cards
// (drawn to fit the bidding) solved exactly, each root move counted by the
// deals it still wins. Only positions small enough to solve within a node
// limit are counted; the search decides the rest. The deals keep coming
// while the two moves winning most are too close to tell apart, up to a
// limit, and stop early once one is clearly ahead.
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
  int minDeals = 8;                    // deals solved before the votes may stop
  int deals = 32;                      // deals of the unseen cards tried at most
  std::int64_t perDeal = 8'000;        // solver positions per deal
  std::int64_t total = 160'000;        // solver positions per decision
  int giveUpAfter = 2;                 // unsolved deals before any was solved: stop trying
};

// The votes of the seat to move of the view's position.
SolvedVotes VoteBySolving(const SeatView& view, const SolvedVoteLimits& limits);

// Whether the leader of the votes is clearly ahead of the move next to it:
// its lead in wins is at least twice the square root of the deals in which
// just one of the two wins (none such: nothing more to learn).
struct VoteLead {
  int lead = 0;
  int split = 0;  // deals won by exactly one of the two
  bool Clear() const { return lead * lead >= 4 * split; }
};
