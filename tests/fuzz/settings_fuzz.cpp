// Any bytes as a settings file: no crash, leak or undefined behaviour, and
// whatever loads saves back to a file that loads again without repairs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "players/gbk.h"
#include "players/save_cfg_file.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "settings_fuzz: %s\n", what);
  std::abort();
}

// The bytes a save of the loaded data would write, with the stored current human.
std::vector<std::uint8_t> Resaved(SettingsData data) {
  data.rosters.m_currentHuman = data.storedCurrentHuman;
  return SerializeSettings(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  SettingsData loaded;
  const LoadResult result = ParseSettings(bytes, loaded);
  if (result.status == LoadStatus::Missing) Fail("bytes in hand cannot be a missing file");
  if (result.status == LoadStatus::Damaged) {
    if (loaded.rosters.m_virtualPlayers.Size() != BUILT_IN_VIRTUAL_PLAYERS ||
        loaded.rosters.m_humanPlayers.Size() != 0)
      Fail("a damaged file did not give the defaults");
    return 0;
  }
  if (loaded.rosters.m_currentHuman != -1) Fail("the current human was restored");

  const std::vector<std::uint8_t> saved = Resaved(loaded);
  if (result.reason.empty() && saved != bytes) Fail("an untouched file did not save back byte for byte");

  SettingsData again;
  const LoadResult second = ParseSettings(saved, again);
  if (second.status != LoadStatus::Ok || !second.reason.empty()) Fail("repaired data did not load cleanly");
  if (Resaved(again) != saved) Fail("a second round trip changed the bytes");

  for (const CARDPLAYER& p : loaded.rosters.m_humanPlayers.Records()) {
    (void)NicknameUtf8(p);  // what the lists show must convert whatever the bytes
    loaded.rosters.m_virtualPlayers.At(p.seat1VP);
    loaded.rosters.m_virtualPlayers.At(p.seat3VP);
  }
  return 0;
}
