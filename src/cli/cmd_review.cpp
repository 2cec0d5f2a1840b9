// quillan-cli review: the human's decisions of a recorded deal, judged. The
// review is kept in the history file and read back the next time.
#include <string>

#include "ai/review.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/history_store.h"
#include "history/review_store.h"
#include "history/review_text.h"
#include "players/data_folder.h"

// Parses the options, loads the deal from the history file in the data folder and checks that it
// can be reviewed. It then prints a stored review if there is one; otherwise it computes a review,
// stores it and prints it. The deal id may be 1..9007199254740991 (2^53−1).
void RunReviewCommand(const CliArguments& args, const CliOutput& output) {
  const CliArgs parsed(args, {"deal", "data-dir", "samples", "threads"});
  if (!parsed.Positional().empty()) throw CliError("unexpected argument \"" + parsed.Positional()[0] + "\"");
  const long long id = parsed.Int("deal", 1, 9007199254740991LL);
  ReviewSettings settings;
  settings.samples = static_cast<int>(parsed.IntOr("samples", ReviewSettings::kDefaultSamples, 1, 1000));
  settings.threads = static_cast<int>(parsed.IntOr("threads", 1, 1, 64));
  const std::string dataDir = parsed.OptionalText("data-dir").value_or(DataFolderPath());
  // An empty folder name is reported in two ways: one for an empty --data-dir, and one for when no
  // --data-dir was given and DataFolderPath gave nothing.
  if (dataDir.empty())
    throw CliError(parsed.Has("data-dir") ? "--data-dir: empty folder name"
                                          : "no data folder known: give --data-dir DIR");
  const std::string file = HistoryFilePath(dataDir);

  DealRecord deal;
  {
    // The reader sits in its own scope, so it is destroyed before ReviewStore opens the same file
    // below.
    HistoryReader reader(file);
    const HistoryReader::Status status = reader.Open();
    // A missing history file becomes CliNotFound, which main turns into exit status 1; any other
    // open failure is reported with the reader's own message.
    if (status == HistoryReader::Status::Missing)
      throw CliNotFound("no deal " + std::to_string(id) + ": there is no deal history");
    if (status != HistoryReader::Status::Ok) throw CliError("the history file cannot be read: " + reader.Error());
    if (!reader.ReadDeal(id, deal)) throw CliNotFound(reader.Error());
  }
  const ReviewInput input = ReviewInputOf(deal);
  // The deal must pass CheckReviewInput; a non-empty fault string is turned into a not-found error
  // that names the deal.
  if (const std::string fault = CheckReviewInput(input); !fault.empty())
    throw CliNotFound("deal " + std::to_string(id) + " cannot be reviewed: " + fault);

  // A file that cannot keep reviews (locked, newer) still gets its review printed.
  ReviewStore store(file);
  const bool keeps = store.Open();
  std::string text;
  // A stored review is found by deal id, sample count and kReviewMethod. Running again with a
  // different --samples therefore computes and stores a fresh review.
  if (keeps && store.Find(id, settings.samples, kReviewMethod, text)) {
    output(text);
    return;
  }
  text = ReviewText(id, ReviewDeal(input, settings));
  // The review is stored only when the store opened; it is printed either way.
  if (keeps) store.Keep(id, settings.samples, kReviewMethod, text);
  output(text);
}

// Collects the streamed pieces into one string for callers that want the whole output.
std::string RunReviewCommand(const CliArguments& args) {
  std::string out;
  RunReviewCommand(args, [&out](const std::string& text) { out += text; });
  return out;
}
