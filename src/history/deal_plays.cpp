/*
 * Builds the 本局出牌 lines from a deal record, cut off at how far the deal or its replay has got.
 * ReplayProgress counts a replay's frames up to a step. DealPlayLines then takes that many bids
 * and plays, works out the digger for the bottom line and numbers the rounds from the plays and
 * passes.
 */
#include "history/deal_plays.h"

#include <algorithm>

PlaysShown WholeDeal(const DealRecord& deal, bool bottomShown) {
  return {deal.bids.size(), deal.plays.size(), bottomShown};
}

PlaysShown ReplayProgress(const std::vector<ReplayFrame>& frames, int step) {
  PlaysShown progress;
  // A step past the end stops at the last frame; a negative step, or no frames at all, counts
  // nothing.
  const int last = std::min(step, static_cast<int>(frames.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    switch (frames[static_cast<std::size_t>(i)].kind) {
      case ReplayFrame::BID: ++progress.bids; break;
      case ReplayFrame::BOTTOM: progress.bottomShown = true; break;
      case ReplayFrame::PLAY:
      case ReplayFrame::PASS: ++progress.plays; break;
      case ReplayFrame::DEALT:
      case ReplayFrame::END: break;
    }
  }
  return progress;
}

int DiggerAfter(const std::vector<BidEntry>& bids) {
  int digger = bids.empty() ? 0 : bids.front().seat;
  int highest = 0;
  // Only a strictly higher bid takes over, so a pass (0) never does and all passes leave the first
  // bidder.
  for (const BidEntry& b : bids)
    if (b.bid > highest) {
      highest = b.bid;
      digger = b.seat;
    }
  return digger;
}

std::vector<PlayLine> DealPlayLines(const DealRecord& deal, const PlaysShown& progress) {
  std::vector<PlayLine> lines;
  const std::size_t bids = std::min(progress.bids, deal.bids.size());
  const std::vector<BidEntry> made(deal.bids.begin(), deal.bids.begin() + static_cast<std::ptrdiff_t>(bids));
  for (const BidEntry& b : made) lines.push_back({PlayLine::BID, b.seat, 0, b.bid, {}});
  if (progress.bottomShown && !deal.bottom.empty()) {
    // Highest first, as a sorted hand shows them.
    std::vector<int> bottom = deal.bottom;
    std::sort(bottom.begin(), bottom.end());
    lines.push_back({PlayLine::BOTTOM, DiggerAfter(made), 0, 0, bottom});
  }
  // A lead opens a round: the first play, and a play after two passes.
  int round = 0;
  // Starting at 2 makes the first play open round 1. For example, play, pass, pass, play gives
  // rounds 1 and 2, while play, pass, play keeps both plays in round 1.
  int passes = 2;
  const std::size_t plays = std::min(progress.plays, deal.plays.size());
  for (std::size_t i = 0; i < plays; ++i) {
    const PlayEntry& p = deal.plays[i];
    if (p.IsPass()) {
      ++passes;
      lines.push_back({PlayLine::PASS, p.seat, std::max(round, 1), 0, {}});
      continue;
    }
    if (passes >= 2) ++round;
    passes = 0;
    lines.push_back({PlayLine::PLAY, p.seat, round, 0, p.cards});
  }
  return lines;
}
