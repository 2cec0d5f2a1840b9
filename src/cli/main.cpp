/*
 * Picks a command by its first argument from a fixed table and hands it the remaining arguments.
 * All output goes through WriteOut, which writes and flushes each piece at once. After a command
 * returns, stdout is closed, so a late write failure still surfaces. The exit status is the
 * command's own (0 for most commands), 1 for CliNotFound or a write failure, and 2 for a missing
 * or unknown command or any other std::exception.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"

namespace {

// Standard output could not take the text (a full disk, a closed pipe).
struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every piece goes out at once, so an interrupted run keeps whole lines, and
// a write that fails is noticed before more work is done.
void WriteOut(const std::string& text) {
  // A short write or a failed flush throws at once, with the errno text appended.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw WriteError(std::string("cannot write the output: ") + std::strerror(errno));
}

// The last chance for a deferred write error to show.
void CloseOut() {
  if (std::fclose(stdout) != 0) throw WriteError(std::string("cannot write the output: ") + std::strerror(errno));
}

// Adapts a command that returns its whole text to the table's signature; it always returns 0.
template <std::string (*Run)(const CliArguments&)>
int Whole(const CliArguments& args, const CliOutput& out) {
  out(Run(args));
  return 0;
}

// Adapts a streaming command to the table's signature; it returns 0 if the command returns
// normally.
template <void (*Run)(const CliArguments&, const CliOutput&)>
int Streamed(const CliArguments& args, const CliOutput& out) {
  Run(args, out);
  return 0;
}

// Returns the exit status once everything is written.
struct Command {
  const char* name;
  // Receives the arguments after the command name and the output sink, and returns the exit
  // status.
  int (*run)(const CliArguments&, const CliOutput&);
};

// CommandList prints the names in this order.
const Command kCommands[] = {
    {"classify", Whole<RunClassifyCommand>},
    {"deal", Whole<RunDealCommand>},
    {"roster", Whole<RunRosterCommand>},
    {"bid", Whole<RunBidCommand>},
    {"evaluate", Whole<RunEvaluateCommand>},
    {"search", Whole<RunSearchCommand>},
    {"hint", Whole<RunHintCommand>},
    {"selfplay", Streamed<RunSelfPlayCommand>},
    {"bench", Whole<RunBenchCommand>},
    {"tournament", Whole<RunTournamentCommand>},
    {"history", Streamed<RunHistoryCommand>},
    {"replay", RunReplayCommand},
    {"solve", Whole<RunSolveCommand>},
    {"review", Streamed<RunReviewCommand>},
    {"join", RunJoinCommand},
};

std::string CommandList() {
  std::string names;
  // Joins the names with single spaces, without a leading space.
  for (const Command& c : kCommands) names += std::string(names.empty() ? "" : " ") + c.name;
  return names;
}

int Refuse(const std::string& what) {
  std::fprintf(stderr, "quillan-cli: %s (commands: %s)\n", what.c_str(), CommandList().c_str());
  // Status 2 marks a usage error.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Refuse("missing command");
  const std::string name = argv[1];
  const CliArguments args(argv + 2, argv + argc);
  // Error messages use "help" as the command name until a table entry matches.
  const char* running = "help";
  try {
    if (name == "--help" || name == "-h" || name == "help") {
      WriteOut("usage: quillan-cli COMMAND [ARGS]\ncommands: " + CommandList() + "\n");
      CloseOut();
      return 0;
    }
    for (const Command& c : kCommands) {
      if (name != c.name) continue;
      running = c.name;
      // WriteOut is passed as the CliOutput sink, so every piece of a command's output is written
      // and flushed as it arrives.
      const int status = c.run(args, WriteOut);
      // CloseOut runs only after the command returned normally. A failure here becomes a
      // WriteError, with status 1.
      CloseOut();
      return status;
    }
  } catch (const CliNotFound& e) {
    std::fprintf(stderr, "quillan-cli %s: %s\n", running, e.what());
    return 1;
  } catch (const WriteError& e) {
    std::fprintf(stderr, "quillan-cli %s: %s\n", running, e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quillan-cli %s: %s\n", running, e.what());
    return 2;
  }
  // Reached only when no table entry matched the name.
  return Refuse("unknown command \"" + name + "\"");
}
