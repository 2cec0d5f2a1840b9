// Whole deals played by the computer players in all three seats: the
// headless tool's selfplay, the soak test and the timing of decisions.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/fair_decision.h"
#include "ai/turn_decision.h"
#include "flow/table_deal.h"
#include "flow/table_view.h"

struct SelfPlaySetup {
  int gameType = 1;
  int gameLevel = 1;
  CARDPLAYER players[SEATS] = {};  // seats 1..3; seat 2's options are taken from sortBigFirst
  int sortBigFirst = 1;
  std::int64_t clock = 0;  // the seconds of the shuffle and of every personality draw
  bool checkInvariants = false;  // check the deal state after every step, abort loudly
  FairMode fair[SEATS];  // seats 1..3: how each decides; all-seeing by default
};

struct SelfPlayTurn {
  int seat = 0;
  int choice = -1;  // row, -1 = pass
  std::vector<int> cards;  // in the order the search gave them
  std::int64_t nodes = 0;
  double decisionMs = 0;     // time the search took
  double decisionCpuMs = 0;  // processor time of the searching thread: the same on a busy machine
};

struct SelfPlayDeal {
  std::vector<int> hands[SEATS];  // as dealt, seats 1..3
  int bottom[4] = {};
  int firstSeat = 0;
  std::vector<std::pair<int, int>> bids;  // seat, its ChooseBid answer
  std::vector<double> bidCpuMs;            // processor time of each bid's choice
  int digger = 0;
  int bid = 0;
  std::vector<SelfPlayTurn> turns;
  int winner = 0;
  int scores[SEATS] = {};  // the deal's score changes, seats 1..3
};

// The first half of PlaySelfPlayDeal: the deal and the bidding, up to the
// digger taking the bottom cards. Fills the deal's hands, bottom and bids.
TableDeal DealAndBid(const SelfPlaySetup& setup, TableView& view, SelfPlayDeal& deal);

// Deals with the rules' own dealing on a silent view, lets every seat bid
// by ChooseBid and play by the computer-turn decision until a seat goes out,
// and scores the deal.
SelfPlayDeal PlaySelfPlayDeal(const SelfPlaySetup& setup, TableView& view);
