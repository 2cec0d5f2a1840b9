// 本局出牌: a deal's bids, its bottom cards and its plays and passes in the
// order they happened, as the human at the table has seen them. Only what
// was shown goes in: the bottom cards once the digger has turned them up,
// never a hand. Plain data from the recorder's record; the table and the
// replay draw it.
#pragma once

#include <cstddef>
#include <vector>

#include "history/deal_record.h"
#include "history/deal_replay.h"

struct PlayLine {
  enum Kind { BID, BOTTOM, PLAY, PASS };
  Kind kind = BID;
  int seat = 0;   // who bid, played or passed; BOTTOM: the digger who took them
  int round = 0;  // PLAY, PASS: 1 for the first lead, one more for every new lead; else 0
  int bid = 0;    // BID: 0..3, 0 = 不叫
  std::vector<int> cards;  // BOTTOM, PLAY: as they lay on the table
  bool operator==(const PlayLine&) const = default;
};

// How far into the deal the lines reach.
struct PlaysShown {
  std::size_t bids = 0;
  std::size_t plays = 0;  // plays and passes
  bool bottomShown = false;
  bool operator==(const PlaysShown&) const = default;
};

// Every bid and play of the record so far, the bottom cards shown or not.
PlaysShown WholeDeal(const DealRecord& deal, bool bottomShown);
// What a replay of the record has shown by frame `step`.
PlaysShown ReplayProgress(const std::vector<ReplayFrame>& frames, int step);

// Bids first, then the bottom cards (once shown), then the plays and passes.
std::vector<PlayLine> DealPlayLines(const DealRecord& deal, const PlaysShown& progress);

// The seat that digs after these bids: the highest bidder, or when all
// passed the first bidder; 0 before anybody bid.
int DiggerAfter(const std::vector<BidEntry>& bids);
