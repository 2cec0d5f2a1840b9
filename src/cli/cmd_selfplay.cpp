/*
 * Plays a run of deals among three built-in computer players and streams one JSON line per deal as
 * each deal ends. Deal k is seeded with --clock plus k, so the same options replay the same run.
 * The players are chosen by --players, and all deals share one NullTable. Debug builds also turn
 * on invariant checking.
 */
#include <string>
#include <vector>

#include "ai/self_play.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "flow/null_table.h"
#include "history/json_writer.h"
#include "players/card_player.h"

namespace {

constexpr long long kMaxClock = 4294967295LL;  // seeds are 32-bit calendar seconds

// Splits the text at commas and parses each item as a built-in player number. For example, "0,1,2"
// gives {0,1,2}, while "0,1" parses both items but then fails the count check.
std::vector<int> ParsePlayers(const std::string& text) {
  std::vector<int> players;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // With no comma left, substr runs to the end of the text, so the last item is taken whole.
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    players.push_back(static_cast<int>(
        ParseInteger(item, "--players entry", 0, BUILT_IN_VIRTUAL_PLAYERS - 1)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (players.size() != 3) throw CliError("--players needs three built-in player numbers, e.g. 0,1,2");
  return players;
}

// Builds one deal's line. It holds the hands of seats 1 to 3, the four bottom cards, the bids as
// [seat,bid] pairs, the plays as [seat,choice,cards...] and the final scores.
std::string DealLine(int k, long long clock, const SelfPlayDeal& deal) {
  JsonWriter json;
  json.BeginObject().Int("deal", k).Int("clock", clock);
  json.BeginArray("hands");
  for (int seat = 1; seat < SEATS; ++seat) json.IntArray(nullptr, deal.hands[seat]);
  json.EndArray();
  json.IntArray("bottom", deal.bottom, 4).Int("firstSeat", deal.firstSeat);
  json.BeginArray("bids");
  for (const auto& [seat, bid] : deal.bids) json.BeginArray().Int(seat).Int(bid).EndArray();
  json.EndArray();
  json.Int("digger", deal.digger).Int("bid", deal.bid);
  json.BeginArray("plays");
  for (const SelfPlayTurn& turn : deal.turns) {
    json.BeginArray().Int(turn.seat).Int(turn.choice);
    // A negative choice carries no cards, so its entry has only the seat and the choice.
    if (turn.choice >= 0) json.IntArray(nullptr, turn.cards);
    json.EndArray();
  }
  json.EndArray();
  // deal.scores + 1 skips slot 0, so the scores written are those of seats 1 to 3.
  json.Int("winner", deal.winner).IntArray("scores", deal.scores + 1, 3);
  return json.EndObject().Str() + "\n";
}

}  // namespace

void RunSelfPlayCommand(const CliArguments& args, const CliOutput& out) {
  const CliArgs cli(args, {"type", "level", "clock", "deals", "players", "sort-big-first", "fair"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  SelfPlaySetup setup;
  setup.gameType = static_cast<int>(cli.Int("type", 1, 2));
  setup.gameLevel = static_cast<int>(cli.Int("level", 1, 3));
  const long long clock = cli.Int("clock", 0, kMaxClock);
  const long long deals = cli.Int("deals", 1, 1000000);
  // The last deal's seed must stay within 32 bits. For example, clock 4294967290 with 10 deals
  // would reach 4294967299 and is refused.
  if (clock + deals - 1 > kMaxClock) throw CliError("--clock plus --deals runs past the 32-bit clock");
  const std::vector<int> players = ParsePlayers(cli.OptionalText("players").value_or("0,1,2"));
  setup.sortBigFirst = static_cast<int>(cli.IntOr("sort-big-first", 1, 0, 1));
  // The one --fair value is applied to every seat.
  for (FairMode& seat : setup.fair) seat.on = cli.IntOr("fair", 0, 0, 1) == 1;
  const std::vector<CARDPLAYER> builtIn = BuiltInVirtualPlayers();
  // Entry i of --players sits at seat i+1. at() throws if a number is beyond the built-in list.
  for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = builtIn.at(players[seat - 1]);
#ifndef NDEBUG
  setup.checkInvariants = true;  // a soak test of the rules and the computer players
#endif

  NullTable table;
  for (long long k = 0; k < deals; ++k) {
    setup.clock = clock + k;
    // The cast to int is exact, since --deals is at most 1,000,000.
    out(DealLine(static_cast<int>(k), setup.clock, PlaySelfPlayDeal(setup, table)));
  }
}

std::string RunSelfPlayCommand(const CliArguments& args) {
  std::string all;
  RunSelfPlayCommand(args, [&all](const std::string& line) { all += line; });
  return all;
}
