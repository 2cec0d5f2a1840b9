// The deal review (复盘): every decision the human made in a finished deal,
// judged only from what the human could know at that moment. The unseen
// cards are dealt over their places several times (the fair players'
// dealer, seeded by the deal and the decision), every move the human could
// have made is tried in each of those deals, and each deal is then solved
// exactly with every hand known; a deal too big for the solver's node limit
// is played on by the ordinary search until the solver can finish it, and
// the decision is marked not exact.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/review_judge.h"
#include "ai/search_position.h"

// A finished (or given up) deal as the review needs it: plain data, seats 1..3.
struct ReviewInput {
  int gameType = 1;
  std::int64_t clock = 0;  // every personality draw of the computer players seeds with it
  int humanSeat = 2;       // 0: nobody to review
  Personality personality[SEATS];
  std::vector<int> hands[SEATS];  // as dealt, before the digger takes the bottom cards
  std::vector<int> bottom;        // 4 cards
  struct Bid {
    int seat = 0;
    int bid = 0;  // 0 = 不叫
  };
  std::vector<Bid> bids;  // in order
  struct Play {
    int seat = 0;
    int row = -1;  // -1 = a pass
    std::vector<int> cards;
  };
  std::vector<Play> plays;  // in order
};

struct ReviewMove {
  enum Kind { BID, PLAY, PASS };
  Kind kind = PASS;
  int bid = 0;             // BID
  int row = -1;            // PLAY
  std::vector<int> cards;  // PLAY: the human's own cards for the row
  bool operator==(const ReviewMove&) const = default;
};

struct ReviewCandidate {
  ReviewMove move;
  double winChance = 0;  // 0..1: the human's side wins the deal after the move
  double expected = 0;   // the human's mean score change, in units of the base score
};

enum class ReviewMark { GOOD, INACCURACY, MISTAKE, BLUNDER };
inline constexpr int kReviewMarks = 4;

// The one place the marks are defined: how much expected score (units of
// the base score) a decision may give away for each mark.
ReviewMark MarkForLoss(double lost);
const char* MarkName(ReviewMark mark);

struct ReviewDecision {
  int step = 0;  // counts the deal's bids and plays from 0
  int seat = 0;
  bool bid = false;  // a bid; otherwise a play or a pass
  ReviewMove chosen;
  ReviewMove best;
  std::vector<ReviewCandidate> candidates;  // best first
  double lost = 0;                          // best's expected - chosen's, never below 0
  ReviewMark mark = ReviewMark::GOOD;
  bool exact = true;  // every sampled deal of every candidate was solved exactly
};

struct DealReview {
  std::vector<ReviewDecision> decisions;  // in the deal's order
  int marks[kReviewMarks] = {};           // decisions per mark
  double lost = 0;                        // the sum over the decisions
  bool openWinnable = false;              // every card face up, the human's side could win from the first play
  int samples = 0;                        // asked for per decision
  bool stopped = false;                   // cancelled before the end: nothing in it is to be used
};

// Names the way reviews are made, for the reviews kept in the history file:
// a change that moves any answer names a new one, and older reviews are then
// made again.
inline constexpr char kReviewMethod[] = "sampled-solve-1";

struct ReviewSettings {
  static constexpr int kDefaultSamples = 12;
  int samples = kDefaultSamples;  // deals of the unseen cards per decision
  int threads = 1;                // the answer never depends on it
  JudgeLimits judge;              // how each sampled deal is solved or played on
  // The node limit for the deal as dealt, face up (openWinnable): one solve per review.
  std::int64_t openNodes = 1'500'000;
  // Told, from any of the threads, how many pieces of the work are done of
  // how many; empty: nobody asks.
  std::function<void(int done, int total)> progress;
  // Set from any thread to stop at the next piece of work.
  const std::atomic<bool>* stop = nullptr;
};

// Empty when the input is a deal that could have been played: hands of the
// pack's size without repeats, bids and plays in turn, each play held by its
// seat and of its row. Otherwise what is wrong.
std::string CheckReviewInput(const ReviewInput& deal);

// Reviews every decision of deal.humanSeat. The input must pass
// CheckReviewInput (an empty review otherwise).
DealReview ReviewDeal(const ReviewInput& deal, const ReviewSettings& settings = {});
