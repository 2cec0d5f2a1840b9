// How often the computer players who see every hand pass over an opponent's
// play while holding a higher row of its kind: the factor the strongest
// fair players weigh a pass with (kPassMiss).
//   pass_rates [deals] [built-in player] [first clock]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ai/pass_inference.h"
#include "ai/self_play.h"
#include "flow/null_table.h"
#include "flow/turn_driver.h"

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 300;
  const int player = argc > 2 ? std::atoi(argv[2]) : 10;
  const long long clock = argc > 3 ? std::atoll(argv[3]) : 1800000000LL;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  if (player < 0 || player >= static_cast<int>(builtIn.size())) return 2;
  long turns[2][2] = {};  // [the seat digs][it passed], holding a higher row
  NullTable table;
  for (int k = 0; k < deals; ++k) {
    SelfPlaySetup setup;
    for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn[player];
    setup.clock = clock + k;
    SelfPlayDeal record;
    TableDeal s = DealAndBid(setup, table, record);
    for (;;) {
      const SearchPosition pos = PrepareComputerTurn(s, table);
      const TurnDecision decision = DecideComputerTurn(pos);
      const int t = pos.turnSeat;
      const bool facesOpponent = pos.tablePattern >= 0 && pos.lastPlaySeat != t &&
                                 (t == pos.digger) != (pos.lastPlaySeat == pos.digger);
      if (facesOpponent && HoldsHigherRow(pos, t, pos.tablePattern)) ++turns[t == pos.digger][decision.choice < 0];
      if (ApplyComputerTurn(s, table, decision).kind == TurnOutcome::SEAT_WENT_OUT) break;
    }
  }
  for (int digs = 0; digs < 2; ++digs) {
    const long n = turns[digs][0] + turns[digs][1];
    std::printf("%s holding a higher row: %ld turns, passed %ld (%.3f)\n", digs ? "digger" : "defender", n,
                turns[digs][1], n ? static_cast<double>(turns[digs][1]) / static_cast<double>(n) : 0.0);
  }
}
