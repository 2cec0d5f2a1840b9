/*
 * Runs a tournament among built-in computer players and prints one JSON line. The line holds the
 * settings used, per-player tallies, each mean score with a 95% interval, and the deals per
 * second. --players is parsed into Entry values, which pick the players and whether each plays
 * fair and at what strength. The other options fill TournamentSetup and a shared FairSettings.
 * RunTournament does all the playing, and the result is echoed together with the settings.
 */
#include <string>
#include <vector>

#include "ai/tournament.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/json_writer.h"
#include "players/card_player.h"

namespace {

constexpr long long kMaxClock = 4294967295LL;  // seeds are 32-bit calendar seconds
// The seed used when --clock is not given.
constexpr long long kDefaultClock = 1700000000LL;

// One parsed --players item.
struct Entry {
  int player = 0;
  bool fair = false;
  int strength = -1;  // after "f": 0 weak, 1 standard, 2 strong; -1 not given
};

// "a,b,c": built-in player numbers; a trailing f makes that one fair, and a
// digit after the f picks its strength (3f2: player 3, fair, strong).
std::vector<Entry> ParseEntries(const std::string& text) {
  std::vector<Entry> entries;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // A copy, because the fair suffix is erased from it below.
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    Entry e;
    // Only the first 'f' counts. The text after it is the strength, and erase(f) leaves the player
    // number: "3f2" gives player 3, fair, strength 2, while "3f" gives fair with strength left at
    // -1.
    const std::size_t f = item.find('f');
    if (f != std::string::npos) {
      e.fair = true;
      if (f + 1 < item.size())
        e.strength = static_cast<int>(ParseInteger(item.substr(f + 1), "--players fair strength", 0, FAIR_STRENGTHS - 1));
      item.erase(f);
    }
    e.player = static_cast<int>(ParseInteger(item, "--players entry", 0, BUILT_IN_VIRTUAL_PLAYERS - 1));
    entries.push_back(e);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Exactly TOURNAMENT_PLAYERS entries must be given.
  if (entries.size() != TOURNAMENT_PLAYERS)
    throw CliError(
        "--players needs three built-in player numbers, e.g. 0,1,2 (3f: player 3, fair; 3f0, 3f1, 3f2: fair and "
        "weak, standard or strong)");
  return entries;
}

}  // namespace

std::string RunTournamentCommand(const CliArguments& args) {
  const CliArgs cli(args, {"players", "type", "deals", "threads", "clock", "fair", "level", "samples",
                           "fair-depth", "fair-nodes"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  TournamentSetup setup;
  const std::vector<Entry> entries = ParseEntries(cli.Text("players"));
  setup.gameType = static_cast<int>(cli.Int("type", 1, 2));
  setup.dealsPerRotation = static_cast<int>(cli.Int("deals", 1, 1000000));
  setup.threads = static_cast<int>(cli.Int("threads", 1, 256));
  setup.clock = cli.IntOr("clock", kDefaultClock, 0, kMaxClock);
  // The same guard as in selfplay: the seed of the last deal in a rotation must not pass the
  // 32-bit limit.
  if (setup.clock + setup.dealsPerRotation - 1 > kMaxClock)
    throw CliError("--clock plus --deals runs past the 32-bit clock");
  // --fair 1 makes every entry fair; otherwise only entries marked with f are fair.
  const bool allFair = cli.IntOr("fair", 0, 0, 1) == 1;
  setup.gameLevel = static_cast<int>(cli.IntOr("level", 1, 1, 3));
  FairSettings fair;
  // Each default is the value FairSettings starts with.
  fair.samples = static_cast<int>(cli.IntOr("samples", fair.samples, 1, 1000));
  fair.maxDepth = static_cast<int>(cli.IntOr("fair-depth", fair.maxDepth, 0, MAX_SEARCH_DEPTH));
  fair.nodeBudget = cli.IntOr("fair-nodes", fair.nodeBudget, 1, 1000000000000LL);

  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    setup.players[p] = builtIn.at(static_cast<std::size_t>(entries[p].player));
    setup.modes[p].on = allFair || entries[p].fair;
    // Every player gets the shared fair settings even when fair mode is off; only a given strength
    // overrides them.
    setup.modes[p].settings = fair;
    if (entries[p].strength >= 0) setup.modes[p].settings.strength = static_cast<FairStrength>(entries[p].strength);
  }
  const TournamentResult result = RunTournament(setup);

  JsonWriter json;
  json.BeginObject().Int("type", setup.gameType).Int("level", setup.gameLevel).Int("clock", setup.clock);
  json.Int("dealsPerRotation", setup.dealsPerRotation).Int("deals", result.deals);
  json.Int("samples", fair.samples).Int("fairDepth", fair.maxDepth).Int("fairNodes", fair.nodeBudget);
  json.BeginArray("players");
  for (int p = 0; p < TOURNAMENT_PLAYERS; ++p) {
    const PlayerTally& t = result.players[p];
    const double mean = t.Mean();
    // The interval is written as [mean−half, mean+half]. For example, mean 1.5 and half 0.25 print
    // as [1.25, 1.75].
    const double half = t.Interval95();
    json.BeginObject().Int("player", entries[p].player).Int("fair", setup.modes[p].on ? 1 : 0);
    if (entries[p].strength >= 0) json.Int("strength", entries[p].strength);
    json.Int("deals", t.deals).Int("digs", t.digs).Int("digsWon", t.digsWon);
    json.Int("defences", t.defences).Int("defencesWon", t.defencesWon).Int("totalScore", t.totalScore);
    json.Float("meanScore", static_cast<float>(mean));
    json.BeginArray("ci95").Float(static_cast<float>(mean - half)).Float(static_cast<float>(mean + half));
    json.EndArray().EndObject();
  }
  json.EndArray();
  // A zero or negative elapsed time prints 0 instead of dividing.
  const double perSecond = result.seconds > 0 ? result.deals / result.seconds : 0.0;
  json.Float("dealsPerSecond", static_cast<float>(perSecond));
  return json.EndObject().Str() + "\n";
}
