// How a deal with every hand known ends for one seat's side: solved exactly
// when the solver finishes within its node limit, otherwise played on by the
// computer players' ordinary search until the solver can finish it. Also the
// rest of a bidding, answered by the computer players' own bid choice.
#pragma once

#include <cstdint>

#include "ai/search_position.h"
#include "ai/solver.h"

struct JudgeLimits {
  // Positions one exact solve may visit; past it the search plays on.
  std::int64_t solveNodes = 50'000;
  // Positions with more cards at the table get one quick try of quickNodes,
  // at the start (the solver rarely finishes them, but a seat about to go
  // out it does); then the search plays on until the solver can take over.
  int solveFrom = 30;
  std::int64_t quickNodes = 2'000;
  int playoutDepth = 3;  // the search depth of the computer players playing on
};

struct DealOutcome {
  bool sideWins = false;  // the side of the seat asked about
  bool exact = true;      // false: the search played part of it
};

// The play of pos.turnSeat: its cards for the row (row < 0: a pass) leave its
// hand and the turn moves on, as the table would move it.
void ApplyPlay(SearchPosition& pos, int row, const std::int32_t* cards);
// A bid of pos.turnSeat while the bidding lasts (a bid not above the highest
// counts as none).
void ApplyBidTo(SearchPosition& pos, int bid, int& highestBid);
// The bidding is over: nobody bid makes the first bidder digger at 1, the
// digger takes the bottom cards and everybody sees them, the first bidder leads.
void TakeBottom(SearchPosition& pos, int& highestBid);

// The seats' counts of cards from the owners.
void CountCards(SearchPosition& pos);
bool DealOver(const SearchPosition& pos);

// One per thread: it owns a solver and its table.
class DealJudge {
 public:
  explicit DealJudge(const JudgeLimits& limits, int tableBits = Solver::kDefaultTableBits);

  // The solves after it share what they prove until the next call. Called
  // before each piece of work, so that no answer depends on the work a
  // thread did before.
  void Begin() { m_solver.ClearTable(); }

  // Every hand known, the bidding over.
  DealOutcome Outcome(SearchPosition pos, int seat);
  // The same, trying the solver first however big the position, with its own node limit.
  DealOutcome Outcome(SearchPosition pos, int seat, std::int64_t firstSolveNodes);

 private:
  DealOutcome PlayOn(SearchPosition& pos, int seat, std::int64_t firstSolveNodes);

  Solver m_solver;
  JudgeLimits m_limits;
};
