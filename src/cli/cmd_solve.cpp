/*
 * Solves a position with every hand known exactly. The position file must have a play in progress,
 * a digger, no card in the bottom (owner 0) and cards left in every seat. The Solver runs with an
 * optional node cap. The output line says whether the solver finished and, if it did, whether the
 * side wins, plus each move's pattern row, its cards and whether it wins.
 */
#include <limits>
#include <string>

#include "ai/pattern_finder.h"
#include "ai/solver.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/position_file.h"
#include "history/json_writer.h"

namespace {

// Solving needs the whole table face up and the deal still running.
void RequireEveryHandKnown(const PositionFile& file) {
  // An owner of 0 marks a bottom card, which the solver cannot place.
  for (int card = 0; card < CARD_COUNT; ++card)
    if (file.owner[card] == 0)
      throw CliError("position file: card " + std::to_string(card) +
                     " lies in the bottom; solving needs every hand known");
  for (int seat = 1; seat < SEATS; ++seat)
    if (file.CardsHeld(seat) == 0)
      throw CliError("position file: seat " + std::to_string(seat) + " holds no cards; the deal is over");
}

}  // namespace

std::string RunSolveCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position", "max-nodes"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  // Without --max-nodes, the cap is the largest long long.
  const long long maxNodes = cli.IntOr("max-nodes", std::numeric_limits<long long>::max(), 1,
                                       std::numeric_limits<long long>::max());
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  file.RequirePlay();
  file.RequireDigger();
  RequireEveryHandKnown(file);

  Solver solver;
  solver.SetNodeLimit(maxNodes);
  const SolveResult r =
      solver.Solve(SolverStateOf(file.owner, file.digger, file.turnSeat, *file.lastPlaySeat, *file.tablePattern));
  JsonWriter json;
  json.BeginObject().Bool("solved", r.solved);
  if (r.solved) {
    json.Bool("sideWins", r.sideWins).BeginArray("moves");
    // The seat's own lowest ids of each rank of the row.
    FinderInputs finder;
    // The finder is given only the hand sizes of seats 1 to 3.
    for (int seat = 1; seat < SEATS; ++seat) finder.cardsLeft[seat] = file.CardsHeld(seat);
    for (const SolvedMove& m : r.moves) {
      json.BeginObject().Int("row", m.row);
      // A pass has no cards, so only rows other than kPassMove are turned into card ids.
      if (m.row != kPassMove) {
        // The buffer starts zeroed, and only the first PatternCardCount(m.row) entries are written
        // out.
        std::int32_t cards[MAX_PLAY_CARDS] = {};
        FindPatternCards(m.row, cards, file.owner, file.turnSeat, finder);
        json.IntArray("cards", cards, PatternCardCount(m.row));
      }
      json.Bool("wins", m.wins).EndObject();
    }
    json.EndArray();
  }
  // The node count is printed whether or not the solve finished within the cap.
  json.Int("nodes", r.nodes);
  return json.EndObject().Str() + "\n";
}
