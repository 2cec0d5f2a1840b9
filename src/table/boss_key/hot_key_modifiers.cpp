/*
 * Clears HOTKEYF_EXT, then XORs both bits when exactly one is set: Shift+Ctrl, 3, becomes 6,
 * MOD_SHIFT+MOD_CONTROL.
 */
#include "table/boss_key/hot_key_modifiers.h"

std::uint16_t ConvertHotKeyModifiers(std::uint16_t controlMods) {
  std::uint16_t mods = controlMods & static_cast<std::uint16_t>(~HOTKEYF_EXT);
  const bool shift = (mods & HOTKEYF_SHIFT) != 0;
  const bool alt = (mods & HOTKEYF_ALT) != 0;
  if (shift != alt) mods ^= HOTKEYF_SHIFT | HOTKEYF_ALT;
  return mods;
}
