// The tournament on one thread and on two: deals per second of each, the
// speedup, and a check that both gave the same figures.
//   tournament_speedup [deals per rotation] [players a,b,c] [fair 0|1]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/tournament.h"

namespace {

// Compares each player's deal, dig and defence counts, wins, total score and sum of squares.
// Timing fields are left out, so two runs at different speeds can still match.
bool SameFigures(const TournamentResult& a, const TournamentResult& b) {
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    const PlayerTally& x = a.players[p];
    const PlayerTally& y = b.players[p];
    if (x.deals != y.deals || x.digs != y.digs || x.digsWon != y.digsWon || x.defences != y.defences ||
        x.defencesWon != y.defencesWon || x.totalScore != y.totalScore || x.sumOfSquares != y.sumOfSquares)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 100;
  int players[3] = {0, 1, 2};
  if (argc > 2 && std::sscanf(argv[2], "%d,%d,%d", &players[0], &players[1], &players[2]) != 3) {
    std::fprintf(stderr, "players: three built-in numbers, e.g. 0,1,2\n");
    return 2;
  }
  const bool fair = argc > 3 && std::atoi(argv[3]) == 1;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  TournamentSetup setup;
  // Each index is range-checked before use, and every player gets the same fair flag.
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    if (players[p] < 0 || players[p] >= static_cast<int>(builtIn.size())) {
      std::fprintf(stderr, "no built-in player %d\n", players[p]);
      return 2;
    }
    setup.players[p] = builtIn[players[p]];
    setup.modes[p].on = fair;
  }
  setup.clock = 1700000000;
  // A zero or negative deal count becomes one deal per rotation.
  setup.dealsPerRotation = deals > 0 ? deals : 1;

  // The same setup, clock included, runs twice with only the thread count changed. Any difference
  // in figures therefore comes from the threading.
  setup.threads = 1;
  const TournamentResult one = RunTournament(setup);
  setup.threads = 2;
  const TournamentResult two = RunTournament(setup);
  // Rates are deals per second. The speedup is rateTwo / rateOne: 10 and 18 deals/s print 1.80x.
  const double rateOne = one.deals / one.seconds;
  const double rateTwo = two.deals / two.seconds;
  std::printf("%d deals: 1 thread %.2f deals/s, 2 threads %.2f deals/s, speedup %.2fx, figures %s\n", one.deals,
              rateOne, rateTwo, rateTwo / rateOne, SameFigures(one, two) ? "identical" : "DIFFERENT");
  // Exits with 1 when the two runs disagree, so a script can catch it.
  return SameFigures(one, two) ? 0 : 1;
}
