/*
 * Runs the computer's turn decision on every built-in bench position, in order, and times the
 * whole run. It prints the position count, total nodes, milliseconds and nodes per second as one
 * JSON line. The command takes no options and no arguments.
 */
#include <chrono>
#include <cstdint>
#include <string>

#include "ai/bench_positions.h"
#include "ai/turn_decision.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/json_writer.h"

std::string RunBenchCommand(const CliArguments& args) {
  const CliArgs cli(args, {});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  std::int64_t nodes = 0;
  int positions = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const BenchPosition& p : BenchPositions()) {
    nodes += DecideComputerTurn(p.position).nodes;
    ++positions;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double seconds = took.count();
  JsonWriter json;
  json.BeginObject().Int("positions", positions).Int("nodes", nodes);
  // Rounded to the nearest millisecond: 1.2345 s gives 1234.5 + 0.5, truncated to 1235.
  json.Int("ms", static_cast<long long>(seconds * 1000 + 0.5));
  // A zero duration gives 0 instead of a division by zero; otherwise the rate is truncated.
  json.Int("nodesPerSecond", seconds > 0 ? static_cast<long long>(nodes / seconds) : 0);
  return json.EndObject().Str() + "\n";
}
