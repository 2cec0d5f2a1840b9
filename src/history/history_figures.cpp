/*
 * Folds one human's summaries, oldest first, into a HistoryFigures in a single pass. Every deal
 * adds to the running total and to each opponent's tally, keyed by nickname in a map. Only deals
 * with a known digger, bid and game type reach the win rates and the bid counts. The opponents are
 * then stably sorted by deal count, so ties keep the map's nickname order.
 */
#include "history/history_figures.h"

#include <algorithm>
#include <map>

#include "rules/variants.h"

HistoryFigures ComputeHistoryFigures(const std::vector<DealSummary>& deals) {
  HistoryFigures f;
  f.deals = static_cast<int>(deals.size());
  f.runningScore.reserve(deals.size());
  std::map<std::string, OpponentFigures> opponents;
  long long total = 0;
  for (const DealSummary& d : deals) {
    total += d.humanScore;
    f.runningScore.push_back(total);
    for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
      if (seat == d.humanSeat) continue;
      OpponentFigures& o = opponents[d.nicknames[seat]];
      ++o.deals;
      ++(d.humanWon ? o.wins : o.losses);
      o.score += d.humanScore;
    }
    // A digger or bid outside 1..3 marks a deal given up in the bidding; the bid also indexes the
    // four-slot bid arrays.
    const bool known = d.biddingEnded && d.digger >= 1 && d.digger <= 3 && d.diggerBid >= 1 && d.diggerBid <= 3;
    if (!known || !IsGameType(d.gameType)) continue;
    const bool dug = d.digger == d.humanSeat;
    WinCount& rate = dug ? f.asDigger[d.gameType] : f.asDefender[d.gameType];
    ++rate.deals;
    if (d.humanWon) ++rate.wins;
    ++(dug ? f.humanBids : f.otherBids)[d.diggerBid];
  }
  for (auto& [nickname, o] : opponents) {
    o.nickname = nickname;
    f.opponents.push_back(o);
  }
  std::stable_sort(f.opponents.begin(), f.opponents.end(),
                   [](const OpponentFigures& a, const OpponentFigures& b) { return a.deals > b.deals; });
  return f;
}
