#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"

std::string RunDealCommand(const CliArguments&) { throw CliError("not built yet"); }
