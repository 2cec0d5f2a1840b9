#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"

namespace {

struct Command {
  const char* name;
  std::string (*run)(const CliArguments&);
};

const Command kCommands[] = {
    {"classify", RunClassifyCommand},
    {"deal", RunDealCommand},
    {"roster", RunRosterCommand},
    {"bid", RunBidCommand},
    {"evaluate", RunEvaluateCommand},
    {"search", RunSearchCommand},
    {"hint", RunHintCommand},
    {"selfplay", RunSelfPlayCommand},
    {"bench", RunBenchCommand},
    {"tournament", RunTournamentCommand},
};

void PrintUsage(std::FILE* to) {
  std::fputs("usage: quillan-cli COMMAND [ARGS]\ncommands:", to);
  for (const Command& c : kCommands) std::fprintf(to, " %s", c.name);
  std::fputs("\n", to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("quillan-cli: missing command\n", stderr);
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  const CliArguments args(argv + 2, argv + argc);
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    try {
      const std::string out = c.run(args);
      std::fwrite(out.data(), 1, out.size(), stdout);
      return 0;
    } catch (const CliError& e) {
      std::fprintf(stderr, "quillan-cli %s: %s\n", c.name, e.what());
      return 2;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quillan-cli %s: %s\n", c.name, e.what());
      return 2;
    }
  }
  std::fprintf(stderr, "quillan-cli: unknown command \"%s\"\n", name.c_str());
  PrintUsage(stderr);
  return 2;
}
