#include <string>

#include "ai/bid_choice.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/position_file.h"

std::string RunBidCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  const int bid = ChooseBid(file.ToSearchPosition());
  return JsonWriter().BeginObject().Int("bid", bid).EndObject().Str() + "\n";
}
