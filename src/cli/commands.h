// The quillan-cli commands. Each takes the arguments after its name, returns
// the text to print on stdout (one JSON object per line, newline included)
// and throws CliError for bad arguments or input files.
#pragma once

#include <functional>
#include <string>
#include <vector>

using CliArguments = std::vector<std::string>;
// Receives output text as soon as it is ready (selfplay: one deal's line).
using CliOutput = std::function<void(const std::string&)>;

std::string RunClassifyCommand(const CliArguments& args);
std::string RunDealCommand(const CliArguments& args);
std::string RunRosterCommand(const CliArguments& args);
std::string RunBidCommand(const CliArguments& args);
std::string RunEvaluateCommand(const CliArguments& args);
std::string RunSearchCommand(const CliArguments& args);
std::string RunHintCommand(const CliArguments& args);
// Hands each deal's line to `out` as the deal ends, so nothing piles up.
void RunSelfPlayCommand(const CliArguments& args, const CliOutput& out);
std::string RunSelfPlayCommand(const CliArguments& args);
std::string RunBenchCommand(const CliArguments& args);
std::string RunTournamentCommand(const CliArguments& args);
// The exact value of a position with every hand known, and of each move.
std::string RunSolveCommand(const CliArguments& args);
// Hands the readable deals' lines to `out`; when some deal cannot be read it
// then throws CliError naming them (a damaged file).
void RunHistoryCommand(const CliArguments& args, const CliOutput& out);
std::string RunHistoryCommand(const CliArguments& args);
// Hands the replayed steps' lines and the verdict to `out`; returns the exit
// status: 0 only when the deal replays consistent.
int RunReplayCommand(const CliArguments& args, const CliOutput& out);
// Reviews the human's decisions of a recorded deal: a line per decision,
// then the deal's summary. Throws CliNotFound for an unknown deal. A review
// made once is kept in the history file and read back the next time.
void RunReviewCommand(const CliArguments& args, const CliOutput& out);
// Sits a computer player at a table of a quillan-server and plays until the
// table is over or it is stopped; a line per deal result. Returns the exit
// status: 1 when the seat was refused or the connection could not be kept.
int RunJoinCommand(const CliArguments& args, const CliOutput& out);
std::string RunReviewCommand(const CliArguments& args);
