#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "flow/deal_start.h"
#include "flow/null_table.h"
#include "history/json_writer.h"

std::string RunDealCommand(const CliArguments& args) {
  const CliArgs cli(args, {"type", "clock", "sort-big-first"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  const int type = static_cast<int>(cli.Int("type", 1, 2));
  // The generator takes 32-bit seeds, as the calendar seconds it is fed with.
  const long long clock = cli.Int("clock", 0, 4294967295LL);
  const int sortBigFirst = static_cast<int>(cli.IntOr("sort-big-first", 1, 0, 1));

  TableDeal s;
  s.m_gameType = type;
  s.Human().sortBigFirst = sortBigFirst;
  s.m_clock = CalendarClock::Fixed(clock);
  PrepareTableDeal(s);
  NullTable table;
  ShuffleAndDeal(s, table);

  // Dealing only counts the pack down, so its entries still show the shuffle.
  JsonWriter json;
  json.BeginObject().IntArray("pack", s.m_pack.ids, s.m_packSize);
  json.BeginArray("hands");
  for (int seat = 1; seat <= 3; ++seat) json.IntArray(nullptr, s.m_hand[seat], s.m_handLen[seat]);
  json.EndArray();
  json.IntArray("bottom", s.m_bottom, 4).Int("keyCard", s.m_keyCard).Int("firstSeat", s.m_firstSeat);
  return json.EndObject().Str() + "\n";
}
