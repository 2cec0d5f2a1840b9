// The tournament: every player in every seat, the same sums on any number
// of threads, and the books of each player straight.
#include <gtest/gtest.h>

#include "ai/self_play.h"
#include "ai/tournament.h"
#include "flow/null_table.h"

namespace {

// Quick built-in players (speeds 92, 73 and 68) keep the deals short.
TournamentSetup QuickSetup(int deals, int threads) {
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  TournamentSetup setup;
  // These are indices into the built-in list. Player p then sits wherever TournamentSeat puts it
  // in each rotation.
  const int players[] = {10, 2, 4};
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) setup.players[p] = builtIn[players[p]];
  // Modes go by player, so only player 1 plays in fair mode, with a node budget for each decision.
  setup.modes[1].on = true;
  setup.modes[1].settings.nodeBudget = 20000;  // short fair decisions
  setup.clock = 1700004000;
  // Each rotation plays this many deals, and there are three rotations: 3 deals give 9.
  setup.dealsPerRotation = deals;
  setup.threads = threads;
  return setup;
}

void ExpectSameTally(const PlayerTally& a, const PlayerTally& b) {
  EXPECT_EQ(a.deals, b.deals);
  EXPECT_EQ(a.digs, b.digs);
  EXPECT_EQ(a.digsWon, b.digsWon);
  EXPECT_EQ(a.defences, b.defences);
  EXPECT_EQ(a.defencesWon, b.defencesWon);
  EXPECT_EQ(a.totalScore, b.totalScore);
  EXPECT_EQ(a.sumOfSquares, b.sumOfSquares);
}

TEST(Tournament, EveryPlayerTakesEverySeatOnce) {
  for (int r = 0; r < 3; ++r) {
    bool seatTaken[SEATS] = {};
    // All three seats marked means the three players hold different seats in rotation r.
    for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) seatTaken[TournamentSeat(r, p)] = true;
    EXPECT_TRUE(seatTaken[1] && seatTaken[2] && seatTaken[3]) << "rotation " << r;
  }
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p)
    EXPECT_TRUE(TournamentSeat(0, p) != TournamentSeat(1, p) && TournamentSeat(1, p) != TournamentSeat(2, p) &&
                TournamentSeat(0, p) != TournamentSeat(2, p));
}

TEST(Tournament, ThreadsChangeNothingButTheTime) {
  const TournamentResult one = RunTournament(QuickSetup(3, 1));
  const TournamentResult three = RunTournament(QuickSetup(3, 3));
  ASSERT_EQ(one.deals, 9);
  ASSERT_EQ(three.deals, 9);
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    SCOPED_TRACE(p);
    ExpectSameTally(one.players[p], three.players[p]);
  }
}

TEST(Tournament, ScoresAreThoseOfTheSelfPlayedDeals) {
  const TournamentSetup setup = QuickSetup(2, 2);
  const TournamentResult result = RunTournament(setup);
  std::int64_t expected[TOURNAMENT_PLAYERS] = {};
  int digs[TOURNAMENT_PLAYERS] = {};
  NullTable table;
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 2; ++k) {
      SelfPlaySetup deal;
      // Deal k of every rotation uses setup.clock + k. The totals below match only if the
      // tournament uses the same clocks and seats.
      deal.clock = setup.clock + k;
      for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
        deal.players[TournamentSeat(r, p)] = setup.players[p];
        // The fair mode follows its player to whatever seat it takes.
        deal.fair[TournamentSeat(r, p)] = setup.modes[p];
      }
      const SelfPlayDeal played = PlaySelfPlayDeal(deal, table);
      for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
        expected[p] += played.scores[TournamentSeat(r, p)];
        // The bool adds 1 when this player's seat dug.
        digs[p] += played.digger == TournamentSeat(r, p);
      }
    }
  std::int64_t sum = 0;
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    const PlayerTally& t = result.players[p];
    EXPECT_EQ(t.totalScore, expected[p]);
    EXPECT_EQ(t.digs, digs[p]);
    // Two deals in each of three rotations.
    EXPECT_EQ(t.deals, 6);
    // For each player, every deal counts as either a dig or a defence.
    EXPECT_EQ(t.digs + t.defences, t.deals);
    EXPECT_LE(t.digsWon, t.digs);
    EXPECT_LE(t.defencesWon, t.defences);
    sum += t.totalScore;
  }
  EXPECT_EQ(sum, 0);  // every deal is zero-sum
}

TEST(Tournament, ThreeEqualPlayersComeOutEven) {
  // Each meets every hand in every seat, so each gets the sum of a deal's scores: zero.
  TournamentSetup setup = QuickSetup(3, 2);
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    // Copying player 0 and its mode makes all three players identical.
    setup.players[p] = setup.players[0];
    setup.modes[p] = setup.modes[0];
  }
  const TournamentResult result = RunTournament(setup);
  for (const PlayerTally& t : result.players) {
    EXPECT_EQ(t.totalScore, 0);
    EXPECT_EQ(t.Mean(), 0.0);
  }
  // A positive interval shows that single deal scores still vary while their sum is zero.
  EXPECT_GT(result.players[0].Interval95(), 0.0);
}

}  // namespace
