/*
 * Reads a position file and prints, as one JSON line, the bid chosen for that position.
 * ChooseFairBid is used with --fair 1 and ChooseBid otherwise.
 */
#include <string>

#include "ai/bid_choice.h"
#include "ai/fair_decision.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/position_file.h"
#include "history/json_writer.h"

std::string RunBidCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position", "fair"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  // --fair defaults to 0, and only 0 or 1 pass.
  const bool fair = cli.IntOr("fair", 0, 0, 1) == 1;
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  const SearchPosition pos = file.ToSearchPosition();
  const int bid = fair ? ChooseFairBid(pos) : ChooseBid(pos);
  return JsonWriter().BeginObject().Int("bid", bid).EndObject().Str() + "\n";
}
