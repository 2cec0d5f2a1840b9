/*
 * Checks and repairs player records after a settings file has parsed. FirstImpossibleRecord names
 * the first record whose counters disagree, which the parser treats as damage. RepairSettings then
 * puts unusable values back to a default or a bound and records each change in a Repairs, whose
 * text becomes the load reason. Field ranges live in tables of pointers to members, so one loop
 * checks every field in a table.
 */
#include "players/save_cfg_repairs.h"

#include <cstdint>
#include <cstring>

namespace {

// Collects what was changed; the list in the reason stays short however bad the file.
class Repairs {
 public:
  // Every change is counted but only the first kListed are spelled out: eleven repairs give eight
  // entries and "; and 3 more".
  void Add(const std::string& who, const std::string& what, long long from, long long to) {
    ++m_count;
    if (m_count <= kListed) m_text += (m_text.empty() ? "" : "; ") + who + ": " + what + " " +
                                      std::to_string(from) + " -> " + std::to_string(to);
  }
  void AddNote(const std::string& note) {
    ++m_count;
    if (m_count <= kListed) m_text += (m_text.empty() ? "" : "; ") + note;
  }
  std::string Text() const {
    if (m_count == 0) return {};
    std::string text = "repaired " + m_text;
    if (m_count > kListed) text += "; and " + std::to_string(m_count - kListed) + " more";
    return text;
  }

 private:
  static constexpr int kListed = 8;
  int m_count = 0;
  std::string m_text;
};

struct IntField {
  const char* name;
  // A pointer to member lets one loop read and write a different int field of any record.
  std::int32_t CARDPLAYER::*member;
  std::int32_t min, max;
};

constexpr IntField kPersonality[] = {
    {"speed", &CARDPLAYER::speed, 0, 100},
    {"conservativeness", &CARDPLAYER::conservativeness, 0, 100},
    {"cooperation", &CARDPLAYER::cooperation, 0, 100},
    {"randomness", &CARDPLAYER::randomness, 0, 100},
};

// A human's options index pictures and tables elsewhere; outside their range they
// fall back to the default record's value.
constexpr IntField kHumanOptions[] = {
    {"soundOn", &CARDPLAYER::soundOn, 0, 1},          {"animFrames", &CARDPLAYER::animFrames, 0, 10},
    {"sortBigFirst", &CARDPLAYER::sortBigFirst, 0, 1}, {"clockwise", &CARDPLAYER::clockwise, 0, 1},
    {"bgColor", &CARDPLAYER::bgColor, 0, 2},          {"cardBack", &CARDPLAYER::cardBack, 0, 9},
    {"level", &CARDPLAYER::level, 1, 3},              {"autoChangeVP", &CARDPLAYER::autoChangeVP, 0, 1},
};

void RepairRecord(CARDPLAYER& p, const std::string& who, Repairs& repairs) {
  const CARDPLAYER defaults;
  // An avatar out of range takes the default record's avatar, not the nearest bound.
  if (p.avatar < 0 || p.avatar >= AVATAR_COUNT) {
    repairs.Add(who, "avatar", p.avatar, defaults.avatar);
    p.avatar = defaults.avatar;
  }
  for (const IntField& f : kPersonality) {
    const std::int32_t v = p.*f.member;
    // Personality values are clamped: speed 150 becomes 100 and -5 becomes 0.
    const std::int32_t clamped = v < f.min ? f.min : v > f.max ? f.max : v;
    if (clamped != v) repairs.Add(who, f.name, v, clamped);
    p.*f.member = clamped;
  }
  if (std::memchr(p.nickname, '\0', sizeof p.nickname) == nullptr) {
    // No zero byte was found, so the last byte becomes one and string reads stop inside the array.
    p.nickname[sizeof p.nickname - 1] = '\0';
    repairs.AddNote(who + ": nickname without terminator cut to 31 bytes");
  }
}

void RepairHuman(CARDPLAYER& p, int virtualCount, const std::string& who, Repairs& repairs) {
  const CARDPLAYER defaults;
  for (const IntField& f : kHumanOptions) {
    const std::int32_t v = p.*f.member;
    // Options out of range take the default value: level 7 becomes the default level, not 3.
    if (v >= f.min && v <= f.max) continue;
    repairs.Add(who, f.name, v, defaults.*f.member);
    p.*f.member = defaults.*f.member;
  }
  const auto valid = [&](std::int32_t i) { return i >= 0 && i < virtualCount; };
  // Both indices must name loaded virtual players and differ, because LoadSeats puts them in two
  // seats; a bad pair is reset together.
  if (!valid(p.seat1VP) || !valid(p.seat3VP) || p.seat1VP == p.seat3VP) {
    repairs.AddNote(who + ": seat1VP/seat3VP " + std::to_string(p.seat1VP) + "/" +
                    std::to_string(p.seat3VP) + " -> " + std::to_string(defaults.seat1VP) + "/" +
                    std::to_string(defaults.seat3VP));
    p.seat1VP = defaults.seat1VP;
    p.seat3VP = defaults.seat3VP;
  }
}

// The statistics change only together: every deal adds one to deals and one
// to wins or losses, and digs counts deals. A record that breaks this was not
// written by the game. A counter held at its limit no longer counts.
std::string ImpossibleStatistics(const CARDPLAYER& p) {
  const std::int64_t deals = p.deals, wins = p.wins, losses = p.losses, digs = p.digs;
  if (deals < 0 || wins < 0 || losses < 0 || digs < 0) return "a negative count";
  // Only deals, wins and losses at INT32_MAX skip the sum checks; a negative count is still
  // rejected first.
  if (deals == INT32_MAX || wins == INT32_MAX || losses == INT32_MAX) return {};
  // Example: 10 deals with 6 wins and 3 losses fails here.
  if (wins + losses != deals)
    return std::to_string(wins) + " wins and " + std::to_string(losses) + " losses in " + std::to_string(deals) +
           " deals";
  if (digs > deals) return std::to_string(digs) + " digs in " + std::to_string(deals) + " deals";
  return {};
}

}  // namespace

std::string RepairSettings(SettingsData& data) {
  Repairs repairs;
  // The maximized byte is a flag; values over 1 become 1 and are reported.
  if (data.m_windowMaximized > 1) {
    repairs.Add("window", "maximized flag", data.m_windowMaximized, 1);
    data.m_windowMaximized = 1;
  }
  auto& virtuals = data.rosters.m_virtualPlayers.Records();
  for (std::size_t i = 0; i < virtuals.size(); ++i)
    RepairRecord(virtuals[i], "virtual player " + std::to_string(i), repairs);
  auto& humans = data.rosters.m_humanPlayers.Records();
  for (std::size_t i = 0; i < humans.size(); ++i) {
    const std::string who = "human player " + std::to_string(i);
    RepairRecord(humans[i], who, repairs);
    RepairHuman(humans[i], static_cast<int>(virtuals.size()), who, repairs);
  }
  return repairs.Text();
}

std::string FirstImpossibleRecord(const std::vector<CARDPLAYER>& records, const char* roster) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string why = ImpossibleStatistics(records[i]);
    // The index is the record's position in its roster, from 0, and checking stops at the first
    // failure.
    if (!why.empty()) return std::string(roster) + " " + std::to_string(i) + " has " + why;
  }
  return {};
}
