// The figures of the statistics window, computed from one human's recorded
// deals (oldest first): the running score, the win rate as digger and as
// defender per game type, the results against each opponent and how high
// the digger bid.
#pragma once

#include <string>
#include <vector>

#include "history/history_store.h"

struct WinCount {
  int deals = 0;
  int wins = 0;
  // Whole percent, rounded half up as the player lists do; 0 without deals.
  int Percent() const { return deals == 0 ? 0 : static_cast<int>(wins * 100.0 / deals + 0.5); }
};

struct OpponentFigures {
  std::string nickname;
  int deals = 0;
  int wins = 0;    // deals the human won with this opponent at the table
  int losses = 0;
  int score = 0;   // the human's score change over those deals
};

struct HistoryFigures {
  int deals = 0;
  std::vector<long long> runningScore;  // the human's total after each deal
  WinCount asDigger[3];    // by game type 1, 2 (index 0 unused)
  WinCount asDefender[3];
  std::vector<OpponentFigures> opponents;  // most deals first, then by nickname
  int humanBids[4] = {};  // deals the human dug, by his bid 1..3
  int otherBids[4] = {};  // deals an opponent dug, by its bid
};

// Deals given up before the bidding ended have no real digger: they count in
// the running score and against the opponents, not in the two win rates or the bids.
HistoryFigures ComputeHistoryFigures(const std::vector<DealSummary>& deals);
