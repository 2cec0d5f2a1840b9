// quillan-cli roster: a read-only view of a settings file. It judges the file
// exactly as the game would but never moves, changes or creates anything.
#include <string>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "history/json_writer.h"
#include "players/gbk.h"
#include "players/save_cfg_file.h"

namespace {

// Both Unreadable and any value not listed print as "damaged"; only the "reason" field tells them
// apart.
const char* StatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::Ok: return "ok";
    case LoadStatus::Missing: return "missing";
    case LoadStatus::Damaged: return "damaged";
    case LoadStatus::Unreadable: return "damaged";  // not to be trusted either; reason says why
  }
  return "damaged";
}

// Writes one player record as a JSON object, with its integer fields in a fixed order and the
// nickname converted to UTF-8 by NicknameUtf8.
void WriteRecord(JsonWriter& json, const CARDPLAYER& p) {
  json.BeginObject()
      .Int("avatar", p.avatar)
      .Int("playerKind", p.playerKind)
      .Int("totalScore", p.totalScore)
      .Int("deals", p.deals)
      .Int("losses", p.losses)
      .Int("wins", p.wins)
      .Int("seat1VP", p.seat1VP)
      .Int("seat3VP", p.seat3VP)
      .Int("soundOn", p.soundOn)
      .Int("animFrames", p.animFrames)
      .Int("sortBigFirst", p.sortBigFirst)
      .Int("clockwise", p.clockwise)
      .Int("bgColor", p.bgColor)
      .Int("cardBack", p.cardBack)
      .Int("hotKeyVk", p.hotKeyVk)
      .Int("hotKeyMods", p.hotKeyMods)
      .Int("level", p.level)
      .Int("autoChangeVP", p.autoChangeVP)
      .Int("digs", p.digs)
      .Int("speed", p.speed)
      .Int("conservativeness", p.conservativeness)
      .Int("cooperation", p.cooperation)
      .Int("randomness", p.randomness)
      .String("nickname", NicknameUtf8(p))
      .EndObject();
}

// Writes each record of the roster, in Records() order, into a JSON array named by key.
void WriteRoster(JsonWriter& json, const char* key, const Roster& roster) {
  json.BeginArray(key);
  for (const CARDPLAYER& p : roster.Records()) WriteRecord(json, p);
  json.EndArray();
}

}  // namespace

// Prints one JSON line: the load status and reason, the stored current human, the four-value
// window rectangle and the maximized flag, then the virtual and the human roster.
std::string RunRosterCommand(const CliArguments& args) {
  const CliArgs parsed(args, {"data-dir"});
  if (!parsed.Positional().empty()) throw CliError("unexpected argument \"" + parsed.Positional()[0] + "\"");
  std::string dataDir = parsed.OptionalText("data-dir").value_or(DataFolderPath());
  if (dataDir.empty())
    throw CliError(parsed.Has("data-dir") ? "--data-dir: empty folder name" : "no data folder known: give --data-dir DIR");
  // The folder name is made to end in '/' before PeekSettings sees it, so "/tmp/q" becomes
  // "/tmp/q/".
  if (dataDir.back() != '/') dataDir += '/';

  SettingsData data;
  // The fields of data are printed whatever the status. When loading did not succeed, they hold
  // whatever PeekSettings left in them.
  const LoadResult result = PeekSettings(dataDir, data);
  JsonWriter json;
  json.BeginObject()
      .String("status", StatusName(result.status))
      .String("reason", result.reason)
      .Int("currentHuman", data.storedCurrentHuman)
      .IntArray("windowRect", data.m_windowRect, 4)
      .Int("maximized", data.m_windowMaximized);
  WriteRoster(json, "virtualPlayers", data.rosters.m_virtualPlayers);
  WriteRoster(json, "humanPlayers", data.rosters.m_humanPlayers);
  return json.EndObject().Str() + "\n";
}
