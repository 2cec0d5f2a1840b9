// The boss key is stored as a Windows-style virtual-key code (the settings
// file keeps that form). This maps those codes to Qt keys for capturing, to
// X keysyms for grabbing, and to the names the hot-key control shows.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <vector>

inline constexpr std::uint16_t VK_F1 = 0x70;
inline constexpr std::uint16_t VK_F10 = 0x79;

struct CapturedKey {
  std::uint16_t vk = 0;     // 0: not a key the boss key can use
  bool extended = false;    // the hot-key control's HOTKEYF_EXT
};

// The virtual key of a key press (Qt key plus its modifiers; the keypad flag
// tells the keypad keys apart). Modifier keys alone give vk 0.
CapturedKey VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The X keysym of a virtual key; 0 when it has none.
std::uint32_t KeysymFromVirtualKey(std::uint16_t vk);

// "F10", "A", "Num 5", "Page Up"; empty for an unknown code.
QString VirtualKeyName(std::uint16_t vk);

// "Ctrl + Alt + " for the control's modifier flags; empty for none.
QString ModifierPrefix(std::uint16_t controlMods);

// What the hot-key control shows: "Ctrl + Alt + B", or "无" when vk is 0.
QString HotKeyText(std::uint16_t vk, std::uint16_t controlMods);
