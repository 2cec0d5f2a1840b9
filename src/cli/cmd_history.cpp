// quillan-cli history and replay: read-only views of the deal history. They
// never create, change or move a file.
#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/deal_replay.h"
#include "history/history_store.h"
#include "history/json_writer.h"
#include "players/save_cfg_file.h"

namespace {

std::string HistoryFileFrom(const CliArgs& parsed) {
  // --data-dir takes precedence over the default data folder; the error for an empty result is
  // worded by whether the option was given.
  std::string dataDir = parsed.OptionalText("data-dir").value_or(DataFolderPath());
  if (dataDir.empty())
    throw CliError(parsed.Has("data-dir") ? "--data-dir: empty folder name" : "no data folder known: give --data-dir DIR");
  return HistoryFilePath(dataDir);
}

void NoPositional(const CliArgs& parsed) {
  if (!parsed.Positional().empty()) throw CliError("unexpected argument \"" + parsed.Positional()[0] + "\"");
}

// False when there is no file (nothing to show); throws when it cannot be read.
bool OpenHistory(HistoryReader& reader) {
  // A missing file is not an error: history prints nothing and replay reports that there is no
  // history. A newer or damaged file throws.
  switch (reader.Open()) {
    case HistoryReader::Status::Ok: return true;
    case HistoryReader::Status::Missing: return false;
    case HistoryReader::Status::Newer:
    case HistoryReader::Status::Damaged: break;
  }
  throw CliError("the history file cannot be read: " + reader.Error());
}

// "deal 4 cannot be read", "deals 4, 9 cannot be read", at most ten named.
std::string BadDealsText(const std::vector<std::int64_t>& ids) {
  constexpr std::size_t kNamed = 10;
  std::string text = ids.size() == 1 ? "deal " : "deals ";
  for (std::size_t i = 0; i < ids.size() && i < kNamed; ++i) text += (i ? ", " : "") + std::to_string(ids[i]);
  // Twelve ids name the first ten and end in " and 2 more".
  if (ids.size() > kNamed) text += " and " + std::to_string(ids.size() - kNamed) + " more";
  return text + " cannot be read";
}

void WriteBid(JsonWriter& json, const BidEntry& b) { json.BeginObject().Int("seat", b.seat).Int("bid", b.bid).EndObject(); }

void WritePlay(JsonWriter& json, const PlayEntry& p) {
  json.BeginObject().Int("seat", p.seat);
  if (p.IsPass())
    json.Bool("pass", true);
  else
    json.IntArray("cards", p.cards).Int("row", p.row);
  json.EndObject();
}

// One JSON object per deal, with seats 1..HISTORY_SEATS-1 in order; hands and scores are keyed by
// the seat number as text, e.g. "1".
std::string DealJson(const DealRecord& r) {
  JsonWriter json;
  json.BeginObject()
      .Int("id", r.id)
      .String("started", r.started)
      .String("ended", r.ended)
      .Int("gameType", r.gameType)
      .Int("level", r.level)
      .Int("baseScore", r.baseScore);
  json.BeginArray("seats");
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
    const SeatEntry& e = r.seats[seat];
    json.BeginObject()
        .Int("seat", seat)
        .String("nickname", e.nickname)
        .String("kind", e.human ? "human" : "virtual")
        .Int("avatar", e.avatar)
        .Int("speed", e.speed)
        .Int("conservativeness", e.conservativeness)
        .Int("cooperation", e.cooperation)
        .Int("randomness", e.randomness)
        .EndObject();
  }
  json.EndArray().Int("clock", r.clock);
  json.Key("hands").BeginObject();
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) json.IntArray(std::to_string(seat).c_str(), r.hands[seat]);
  json.EndObject().IntArray("bottom", r.bottom);
  json.BeginArray("bids");
  for (const BidEntry& b : r.bids) WriteBid(json, b);
  json.EndArray().Int("digger", r.digger).Int("diggerBid", r.diggerBid);
  json.BeginArray("plays");
  for (const PlayEntry& p : r.plays) WritePlay(json, p);
  json.EndArray().Int("winner", r.winner).Bool("forfeited", r.forfeited).Bool("autoplay", r.autoplay);
  json.Key("scores").BeginObject();
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) json.Int(std::to_string(seat).c_str(), r.scores[seat]);
  return json.EndObject().EndObject().Str() + "\n";
}

// The scalar fields in the JSON's order: id, started, ended, gameType, level,
// baseScore, clock, digger, diggerBid, winner, forfeited, autoplay. No header
// line: every row is a deal.
std::string DealCsv(const DealRecord& r) {
  const auto b = [](bool v) { return v ? "true" : "false"; };
  return std::to_string(r.id) + "," + r.started + "," + r.ended + "," + std::to_string(r.gameType) + "," +
         std::to_string(r.level) + "," + std::to_string(r.baseScore) + "," + std::to_string(r.clock) + "," +
         std::to_string(r.digger) + "," + std::to_string(r.diggerBid) + "," + std::to_string(r.winner) + "," +
         b(r.forfeited) + "," + b(r.autoplay) + "\n";
}

}  // namespace

void RunHistoryCommand(const CliArguments& args, const CliOutput& output) {
  // --json and --csv are switches; the other options take a value.
  CliArguments rest;
  bool csv = false;
  bool json = false;
  // The two switches are taken out before CliArgs sees the rest, because CliArgs gives every
  // option a value: "--json --player Ann" leaves "--player Ann".
  for (const std::string& a : args) {
    if (a == "--csv")
      csv = true;
    else if (a == "--json")
      json = true;
    else
      rest.push_back(a);
  }
  if (csv && json) throw CliError("give --json or --csv, not both");
  const CliArgs parsed(rest, {"data-dir", "player"});
  NoPositional(parsed);
  // An empty nickname is refused, since an absent --player is passed on as the empty name.
  if (parsed.Has("player") && parsed.Text("player").empty()) throw CliError("--player: empty nickname");
  HistoryReader reader(HistoryFileFrom(parsed));
  if (!OpenHistory(reader)) return;
  std::vector<DealRecord> deals;
  if (!reader.ReadDeals(deals, parsed.OptionalText("player").value_or("")))
    throw CliError("the history file cannot be read: " + reader.Error());
  std::string out;
  // JSON is the default; CSV only with --csv.
  for (const DealRecord& r : deals) out += csv ? DealCsv(r) : DealJson(r);
  // Readable deals are handed out before the damage check, so they still reach the caller even
  // though the command then fails with CliError.
  output(out);
  // The readable deals are out; the file is still damaged.
  if (!reader.BadDeals().empty()) throw CliError("the history file is damaged: " + BadDealsText(reader.BadDeals()));
}

// The same command, collecting the output in a string instead of handing it out.
std::string RunHistoryCommand(const CliArguments& args) {
  std::string out;
  RunHistoryCommand(args, [&out](const std::string& text) { out += text; });
  return out;
}

// Replays one recorded deal and prints each bid, play and pass as its own JSON line, then a
// verdict line. It returns 0 when the replay agrees with the record and 1 when it does not;
// CliError covers a missing history or deal.
int RunReplayCommand(const CliArguments& args, const CliOutput& output) {
  const CliArgs parsed(args, {"deal", "data-dir"});
  NoPositional(parsed);
  // Deal ids below 1 are refused before the file is opened.
  const long long id = parsed.Int("deal", 1, 9007199254740991LL);
  HistoryReader reader(HistoryFileFrom(parsed));
  if (!OpenHistory(reader)) throw CliError("there is no deal history");
  DealRecord deal;
  if (!reader.ReadDeal(id, deal)) throw CliError(reader.Error());

  const ReplayResult result = ReplayRecordedDeal(deal);
  std::string out;
  for (const ReplayFrame& f : result.frames) {
    JsonWriter json;
    // A pass is written with row -1 and no cards, so WritePlay prints "pass": true; frames of
    // other kinds print no line.
    if (f.kind == ReplayFrame::BID)
      WriteBid(json, {f.seat, f.bid});
    else if (f.kind == ReplayFrame::PLAY)
      WritePlay(json, {f.seat, f.row, f.cards});
    else if (f.kind == ReplayFrame::PASS)
      WritePlay(json, {f.seat, -1, {}});
    else
      continue;
    out += json.Str() + "\n";
  }
  JsonWriter verdict;
  verdict.BeginObject().Bool("consistent", result.consistent).String("reason", result.reason).EndObject();
  out += verdict.Str() + "\n";
  output(out);
  return result.consistent ? 0 : 1;
}
