// quillan-cli review: the human's decisions of a recorded deal, judged. The
// review is kept in the history file and read back the next time.
#include <string>

#include "ai/review.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "history/history_store.h"
#include "history/review_store.h"
#include "players/data_folder.h"

namespace {

constexpr int kDecimals = 3;

ReviewInput InputOf(const DealRecord& r) {
  ReviewInput in;
  in.gameType = r.gameType;
  in.clock = r.clock;
  in.humanSeat = r.HumanSeat();
  for (int seat = 1; seat < SEATS; ++seat) {
    const SeatEntry& e = r.seats[seat];
    in.personality[seat] = {e.speed, e.conservativeness, e.cooperation, e.randomness};
    in.hands[seat] = r.hands[seat];
  }
  in.bottom = r.bottom;
  for (const BidEntry& b : r.bids) in.bids.push_back({b.seat, b.bid});
  for (const PlayEntry& p : r.plays) in.plays.push_back({p.seat, p.row, p.cards});
  return in;
}

void WriteMove(JsonWriter& json, const char* key, const ReviewMove& m) {
  if (key) json.Key(key);
  json.BeginObject();
  if (m.kind == ReviewMove::BID)
    json.Int("bid", m.bid);
  else if (m.kind == ReviewMove::PLAY)
    json.Int("row", m.row).IntArray("cards", m.cards);
  else
    json.Bool("pass", true);
  json.EndObject();
}

std::string DecisionLine(const ReviewDecision& d) {
  JsonWriter json;
  json.BeginObject().Int("step", d.step).String("kind", d.bid ? "bid" : "play").Int("seat", d.seat);
  WriteMove(json, "chosen", d.chosen);
  WriteMove(json, "best", d.best);
  json.BeginArray("candidates");
  for (const ReviewCandidate& c : d.candidates) {
    json.BeginObject();
    WriteMove(json, "move", c.move);
    json.Decimal("winChance", c.winChance, kDecimals).Decimal("expected", c.expected, kDecimals).EndObject();
  }
  json.EndArray().Decimal("lost", d.lost, kDecimals).String("mark", MarkName(d.mark)).Bool("exact", d.exact);
  return json.EndObject().Str() + "\n";
}

std::string SummaryLine(std::int64_t id, const DealReview& r) {
  JsonWriter json;
  json.BeginObject().Int("deal", id).Int("decisions", static_cast<long long>(r.decisions.size()));
  json.Key("marks").BeginObject();
  for (int m = 0; m < kReviewMarks; ++m) json.Int(MarkName(static_cast<ReviewMark>(m)), r.marks[m]);
  json.EndObject().Decimal("lost", r.lost, kDecimals).Bool("openWinnable", r.openWinnable).Int("samples", r.samples);
  return json.EndObject().Str() + "\n";
}

}  // namespace

void RunReviewCommand(const CliArguments& args, const CliOutput& output) {
  const CliArgs parsed(args, {"deal", "data-dir", "samples", "threads"});
  if (!parsed.Positional().empty()) throw CliError("unexpected argument \"" + parsed.Positional()[0] + "\"");
  const long long id = parsed.Int("deal", 1, 9007199254740991LL);
  ReviewSettings settings;
  settings.samples = static_cast<int>(parsed.IntOr("samples", ReviewSettings::kDefaultSamples, 1, 1000));
  settings.threads = static_cast<int>(parsed.IntOr("threads", 1, 1, 64));
  const std::string dataDir = parsed.OptionalText("data-dir").value_or(DataFolderPath());
  if (dataDir.empty())
    throw CliError(parsed.Has("data-dir") ? "--data-dir: empty folder name"
                                          : "no data folder known: give --data-dir DIR");
  const std::string file = HistoryFilePath(dataDir);

  DealRecord deal;
  {
    HistoryReader reader(file);
    const HistoryReader::Status status = reader.Open();
    if (status == HistoryReader::Status::Missing)
      throw CliNotFound("no deal " + std::to_string(id) + ": there is no deal history");
    if (status != HistoryReader::Status::Ok) throw CliError("the history file cannot be read: " + reader.Error());
    if (!reader.ReadDeal(id, deal)) throw CliNotFound(reader.Error());
  }
  const ReviewInput input = InputOf(deal);
  if (const std::string fault = CheckReviewInput(input); !fault.empty())
    throw CliNotFound("deal " + std::to_string(id) + " cannot be reviewed: " + fault);

  // A file that cannot keep reviews (locked, newer) still gets its review printed.
  ReviewStore store(file);
  const bool keeps = store.Open();
  std::string text;
  if (keeps && store.Find(id, settings.samples, kReviewMethod, text)) {
    output(text);
    return;
  }
  const DealReview review = ReviewDeal(input, settings);
  for (const ReviewDecision& d : review.decisions) text += DecisionLine(d);
  text += SummaryLine(id, review);
  if (keeps) store.Keep(id, settings.samples, kReviewMethod, text);
  output(text);
}

std::string RunReviewCommand(const CliArguments& args) {
  std::string out;
  RunReviewCommand(args, [&out](const std::string& text) { out += text; });
  return out;
}
