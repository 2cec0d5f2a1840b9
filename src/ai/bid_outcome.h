// What a bid comes to on one deal of every hand: the rest of the bidding by
// the computer players' own choice, then the deal judged as the review
// judges it (solved, or played on by the search until it can be solved).
// Shared by the review and the strongest fair players' bids.
#pragma once

#include <vector>

#include "ai/review_judge.h"
#include "ai/search_position.h"

// One move tried on one deal.
struct DealTrial {
  bool wins = false;
  double score = 0;  // the seat's score change, in units of the base score
  bool exact = true;
};

// A seat's gain for a won deal (the loss for a lost one), in base scores.
int Stake(int seat, int digger, int bid);

// The bidding after pos.turnSeat bids bid over highest: every later seat
// bids by its own choice on this deal, then the digger takes the bottom.
SearchPosition BiddingAfter(SearchPosition pos, int& highest, int bid);

// Each of bids for pos.turnSeat on one deal of every hand (bids.size()
// trials). The play after the bidding depends on who digs, not on the bid:
// each digger's deal is judged once.
void JudgeBids(DealJudge& judge, const SearchPosition& deal, int highest, const std::vector<int>& bids,
               DealTrial* trials);
