/*
 * Plays every deal once in each seat rotation across threads and keeps each outcome at its job
 * number. Job j is deal j % perRotation of rotation j / perRotation. PlayOne seats the players for
 * that rotation, and Count later adds one outcome to one player's tally.
 */
#include "ai/tournament.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "ai/self_play.h"
#include "flow/null_table.h"

namespace {

struct DealOutcome {
  int digger = 0;
  int winner = 0;
  int scores[SEATS] = {};
};

DealOutcome PlayOne(const TournamentSetup& setup, int rotation, int k, TableView& table) {
  SelfPlaySetup deal;
  deal.gameType = setup.gameType;
  deal.gameLevel = setup.gameLevel;
  // The clock depends on k only, so deal k repeats in every rotation with the seats turned.
  deal.clock = setup.clock + k;
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    const int seat = TournamentSeat(rotation, p);
    deal.players[seat] = setup.players[p];
    deal.fair[seat] = setup.modes[p];
  }
  const SelfPlayDeal played = PlaySelfPlayDeal(deal, table);
  DealOutcome outcome;
  outcome.digger = played.digger;
  outcome.winner = played.winner;
  std::copy(std::begin(played.scores), std::end(played.scores), outcome.scores);
  return outcome;
}

void Count(PlayerTally& tally, int seat, const DealOutcome& d) {
  ++tally.deals;
  if (d.digger == seat) {
    ++tally.digs;
    if (d.winner == seat) ++tally.digsWon;
  } else {
    ++tally.defences;
    // A defence counts as won whenever the digger did not win, whichever non-digger ended the
    // deal.
    if (d.winner != d.digger) ++tally.defencesWon;
  }
  tally.totalScore += d.scores[seat];
  tally.sumOfSquares += static_cast<double>(d.scores[seat]) * d.scores[seat];
}

}  // namespace

double PlayerTally::Mean() const { return deals > 0 ? static_cast<double>(totalScore) / deals : 0.0; }

double PlayerTally::Interval95() const {
  if (deals < 2) return 0.0;
  const double mean = Mean();
  // Sample variance from the running sums, (sum of squares - n*mean^2)/(n-1), clamped at 0 against
  // rounding; e.g. scores 2 and 4 give (20 - 18)/1 = 2, so the interval is 1.96*sqrt(2/2) = 1.96.
  const double variance = std::max(0.0, (sumOfSquares - deals * mean * mean) / (deals - 1));
  return 1.96 * std::sqrt(variance / deals);
}

// E.g. in rotation 1, player 0 takes seat 2 and player 2 takes seat 1, because (2+1)%3 is 0.
int TournamentSeat(int rotation, int player) { return 1 + (player + rotation) % TOURNAMENT_PLAYERS; }

TournamentResult RunTournament(const TournamentSetup& setup) {
  const int perRotation = std::max(setup.dealsPerRotation, 0);
  const int total = TOURNAMENT_PLAYERS * perRotation;
  std::vector<DealOutcome> outcomes(static_cast<std::size_t>(total));
  std::atomic<int> next{0};
  // Each thread takes the next deal that nobody has taken; its search state
  // lives in its own decisions and its generator is its own.
  auto work = [&] {
    NullTable table;  // nobody watches these deals
    // next++ is atomic, so each job number goes to exactly one thread; a thread stops at its first
    // number at or past total.
    for (int job = next++; job < total; job = next++)
      outcomes[static_cast<std::size_t>(job)] = PlayOne(setup, job / perRotation, job % perRotation, table);
  };

  const auto start = std::chrono::steady_clock::now();
  // The calling thread always works; helpers are added only up to the number of deals.
  const int threads = std::clamp(setup.threads, 1, std::max(total, 1));
  std::vector<std::thread> helpers;
  for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  // Counted in deal order, so the sums are the same whichever thread played what.
  TournamentResult result;
  result.deals = total;
  result.seconds = took.count();
  for (int job = 0; job < total; ++job)
    for (int p = 0; p < TOURNAMENT_PLAYERS; ++p)
      Count(result.players[p], TournamentSeat(job / perRotation, p), outcomes[static_cast<std::size_t>(job)]);
  return result;
}
