// Version 1 of the kept-deal file held the status beside the hand as the
// Chinese text it showed. Reading such a file, the text is taken back to the
// note it stood for.
#pragma once

#include <cstdint>
#include <string>

#include "flow/kept_table_deal.h"

// Texts longer than this were never the game's own.
inline constexpr std::uint32_t kMaxVersion1Text = 1024;

// The note a version-1 text stood for; nothing for a text the game never
// wrote there. The waiting seat is found by its nickname in the kept seats.
StatusNote StatusOfVersion1(const std::string& text, const KeptDeal& k);
