// The boss key's modifier flags in their two forms: as the hot-key control
// reports them (and the player record stores them), and as a registration
// takes them.
#pragma once

#include <cstdint>

// Hot-key control form, stored in CARDPLAYER::hotKeyMods.
inline constexpr std::uint16_t HOTKEYF_SHIFT = 1;
inline constexpr std::uint16_t HOTKEYF_CONTROL = 2;
inline constexpr std::uint16_t HOTKEYF_ALT = 4;
inline constexpr std::uint16_t HOTKEYF_EXT = 8;  // the key is an extended key

// Registration form, taken by BossKeyRegistrar::Register.
inline constexpr std::uint16_t MOD_ALT = 1;
inline constexpr std::uint16_t MOD_CONTROL = 2;
inline constexpr std::uint16_t MOD_SHIFT = 4;
inline constexpr std::uint16_t MOD_WIN = 8;

// Shift and Alt sit on each other's bit in the two forms: when exactly one of
// them is set it moves over; Ctrl and the bits above 8 pass through. The
// extended-key flag says which physical key was pressed, not a modifier, so it
// is dropped instead of turning into MOD_WIN.
std::uint16_t ConvertHotKeyModifiers(std::uint16_t controlMods);
