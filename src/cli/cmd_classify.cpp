/*
 * Turns a string of face characters into distinct card ids and classifies them as one play. It
 * prints the pattern row with that row's face and kind, or an empty face and kind -1 when the
 * cards form no pattern. Spaces in the string are skipped.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/json_writer.h"
#include "rules/cards.h"

std::string RunClassifyCommand(const CliArguments& args) {
  if (args.size() != 1) throw CliError("expected one argument: the faces, e.g. 456 or \"K K K 4\"");
  int used[RANK_GROUPS] = {};
  std::vector<int> cards;
  for (char f : args[0]) {
    if (f == ' ') continue;
    const int g = GroupOfFace(f);
    if (g < 0) throw CliError(std::string("unknown face character '") + f + "'");
    if (used[g] == 4) throw CliError(std::string("face '") + f + "' used more than 4 times");
    // Each face group has four card ids, and the n-th copy of group g gets 4*g + n. For example,
    // "KK" takes the first two ids of K's group, and a fifth K is refused above.
    cards.push_back(4 * g + used[g]++);
  }
  if (cards.empty()) throw CliError("no faces given, e.g. 456 or \"K K K 4\"");
  if (cards.size() > static_cast<size_t>(MAX_PLAY_CARDS)) throw CliError("more than 20 faces");
  // Sorting makes the result independent of the order the faces were typed in.
  std::sort(cards.begin(), cards.end());
  const int row = ClassifyCards(cards.data(), static_cast<int>(cards.size()));
  JsonWriter json;
  json.BeginObject().Int("row", row);
  if (row == NO_PATTERN)
    json.String("face", "").Int("kind", -1);
  else
    json.String("face", g_patterns[row].face).Int("kind", g_patterns[row].kind);
  return json.EndObject().Str() + "\n";
}
