/*
 * Builds a search context from a position file and prints EvaluateHand's value for the given --a,
 * --w and --d as one JSON line. All three options are required and range-checked before the file
 * is read.
 */
#include <string>

#include "ai/search_context.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/position_file.h"
#include "history/json_writer.h"

std::string RunEvaluateCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position", "a", "w", "d"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  const int a = static_cast<int>(cli.Int("a", 1, 3));
  const int w = static_cast<int>(cli.Int("w", 0, 3));
  const int d = static_cast<int>(cli.Int("d", 0, MAX_SEARCH_DEPTH));
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  // searchDepth is optional in a position file, since it is tested here as present or not, but
  // this command refuses a file without it.
  if (!file.searchDepth) throw CliError("position file: evaluate needs the field \"searchDepth\"");
  const SearchContext context(file.ToSearchPosition());
  return JsonWriter().BeginObject().Float("value", context.EvaluateHand(a, w, d)).EndObject().Str() + "\n";
}
