// The checks and repairs of a save.cfg's records on loading.
#pragma once

#include <string>
#include <vector>

#include "players/save_cfg_layout.h"

// Puts values the program could not use back to their defaults or into range;
// what was changed, listed shortly, or empty.
std::string RepairSettings(SettingsData& data);

// The first record whose statistics cannot be, named; empty when all can.
std::string FirstImpossibleRecord(const std::vector<CARDPLAYER>& records, const char* roster);
