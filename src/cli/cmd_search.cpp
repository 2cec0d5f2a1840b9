/*
 * Reads a position file and asks DecideTurn for the move of the seat whose turn it is. It then
 * prints the choice, its cards, the depth, the node count and the time spent as one JSON line.
 * When the file gives no searchDepth, one is derived first.
 */
#include <string>

#include "ai/fair_decision.h"
#include "ai/turn_decision.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/position_file.h"
#include "history/json_writer.h"

std::string RunSearchCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position", "fair"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  FairMode mode;
  // --fair takes only 0 or 1; only 1 turns fair mode on.
  mode.on = cli.IntOr("fair", 0, 0, 1) == 1;
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  file.RequirePlay();
  file.RequireDigger();
  SearchPosition pos = file.ToSearchPosition();
  // A missing searchDepth reaches here as 0. The depth is then chosen from the seat's drawn speed
  // and the total cards still held by seats 1 to 3.
  if (!file.searchDepth) {
    // As the turn driver sets it: the blended speed and the cards still held.
    const int t = pos.turnSeat;
    const float x = DrawSeatPersonality(pos, t, pos.personality[t].speed);
    pos.searchDepth = SearchDepthFor(x, pos.aiCardsLeft[1] + pos.aiCardsLeft[2] + pos.aiCardsLeft[3]);
  }
  const TurnDecision d = DecideTurn(pos, mode);
  JsonWriter json;
  json.BeginObject().Int("choice", d.choice).IntArray("cards", d.cards, d.cardCount);
  json.Int("depth", d.depth).Int("nodes", d.nodes).Int("thinkMs", d.thinkMs);
  return json.EndObject().Str() + "\n";
}
