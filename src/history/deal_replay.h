// A recorded deal played again through the rules: every bid and play is
// checked at its point, and each step leaves a picture of the table for the
// replay window. Consistent means: the hands and bottom cards are the game's
// pack without repeats; every bid and play was allowed when it was made (a
// play is held by its seat, classifies to its row and leads or beats the
// table); the deal ended as recorded; the score changes are the rules' own.
#pragma once

#include <string>
#include <vector>

#include "flow/table_deal.h"
#include "history/deal_record.h"

struct ReplayFrame {
  enum Kind { DEALT, BID, BOTTOM, PLAY, PASS, END };
  Kind kind = DEALT;
  int seat = 0;  // who acted; DEALT: the first bidder; BOTTOM: the digger; END: the winner, 0 when given up
  int bid = 0;
  int row = -1;
  std::vector<int> cards;
  TableDeal table;  // the table after this step, every card face up
};

struct ReplayResult {
  bool consistent = false;
  std::string reason;  // the first fault, or empty
  std::vector<ReplayFrame> frames;  // up to the first fault
};

// viewer: the record whose options (sort order, sides, background, card
// back) and statistics the pictures use; the seat names come from the deal.
ReplayResult ReplayRecordedDeal(const DealRecord& deal, const CARDPLAYER& viewer = {});

// Puts every card of the picture at its place for the table's layout.
void PlaceReplayCards(TableDeal& table);
