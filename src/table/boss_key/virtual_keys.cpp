/*
 * Translates between the stored virtual-key codes, Qt key presses, X keysyms and the names the
 * hot-key control shows. Letters, digits, keypad digits and F1 to F24 are mapped by arithmetic on
 * contiguous ranges. Every other key goes through kNamedKeys, which may list one virtual key in
 * several rows (main and keypad, unshifted and shifted). Lookups from a virtual key take its first
 * row, while lookups from a Qt key choose a row by the keypad modifier.
 */
#include "table/boss_key/virtual_keys.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "table/boss_key/hot_key_modifiers.h"

namespace {

// One row ties a virtual key to a Qt key that produces it; vk repeats across rows, and because
// RowOf returns the first match, the row listed first decides that key's keysym and name.
struct KeyRow {
  std::uint16_t vk;
  int qtKey;
  bool keypad;       // the Qt key comes from the keypad
  bool extended;     // the hot-key control flags it as extended
  std::uint32_t keysym;
  const char* name;
};

// Named keys; letters, digits and F1..F24 follow a pattern and are handled in code.
constexpr KeyRow kNamedKeys[] = {
    {0x08, Qt::Key_Backspace, false, false, 0xff08, "Backspace"},
    {0x09, Qt::Key_Tab, false, false, 0xff09, "Tab"},
    {0x0C, Qt::Key_Clear, true, false, 0xff0b, "Num 5"},
    {0x0D, Qt::Key_Return, false, false, 0xff0d, "Enter"},
    {0x0D, Qt::Key_Enter, true, true, 0xff0d, "Enter"},
    {0x13, Qt::Key_Pause, false, false, 0xff13, "Pause"},
    {0x14, Qt::Key_CapsLock, false, false, 0xffe5, "Caps Lock"},
    {0x1B, Qt::Key_Escape, false, false, 0xff1b, "Esc"},
    {0x20, Qt::Key_Space, false, false, 0x0020, "Space"},
    {0x21, Qt::Key_PageUp, false, true, 0xff55, "Page Up"},
    {0x22, Qt::Key_PageDown, false, true, 0xff56, "Page Down"},
    {0x23, Qt::Key_End, false, true, 0xff57, "End"},
    {0x24, Qt::Key_Home, false, true, 0xff50, "Home"},
    {0x25, Qt::Key_Left, false, true, 0xff51, "Left"},
    {0x26, Qt::Key_Up, false, true, 0xff52, "Up"},
    {0x27, Qt::Key_Right, false, true, 0xff53, "Right"},
    {0x28, Qt::Key_Down, false, true, 0xff54, "Down"},
    {0x29, Qt::Key_Select, false, false, 0xff60, "Select"},
    {0x2A, Qt::Key_Printer, false, false, 0xff61, "Print"},
    {0x2B, Qt::Key_Execute, false, false, 0xff62, "Execute"},
    {0x2C, Qt::Key_Print, false, true, 0xff61, "Prnt Scrn"},
    {0x2D, Qt::Key_Insert, false, true, 0xff63, "Insert"},
    {0x2E, Qt::Key_Delete, false, true, 0xffff, "Delete"},
    {0x2F, Qt::Key_Help, false, false, 0xff6a, "Help"},
    // The keypad's navigation keys (Num Lock off) are the same virtual keys without the extended flag.
    {0x21, Qt::Key_PageUp, true, false, 0xff55, "Num 9"},
    {0x22, Qt::Key_PageDown, true, false, 0xff56, "Num 3"},
    {0x23, Qt::Key_End, true, false, 0xff57, "Num 1"},
    {0x24, Qt::Key_Home, true, false, 0xff50, "Num 7"},
    {0x25, Qt::Key_Left, true, false, 0xff51, "Num 4"},
    {0x26, Qt::Key_Up, true, false, 0xff52, "Num 8"},
    {0x27, Qt::Key_Right, true, false, 0xff53, "Num 6"},
    {0x28, Qt::Key_Down, true, false, 0xff54, "Num 2"},
    {0x2D, Qt::Key_Insert, true, false, 0xff63, "Num 0"},
    {0x2E, Qt::Key_Delete, true, false, 0xffff, "Num Del"},
    {0x6A, Qt::Key_Asterisk, true, false, 0xffaa, "Num *"},
    {0x6B, Qt::Key_Plus, true, false, 0xffab, "Num +"},
    {0x6C, Qt::Key_Comma, true, false, 0xffac, "Num ,"},
    {0x6D, Qt::Key_Minus, true, false, 0xffad, "Num -"},
    {0x6E, Qt::Key_Period, true, false, 0xffae, "Num Del"},
    {0x6F, Qt::Key_Slash, true, true, 0xffaf, "Num /"},
    {0x90, Qt::Key_NumLock, false, true, 0xff7f, "Num Lock"},
    {0x91, Qt::Key_ScrollLock, false, false, 0xff14, "Scroll Lock"},
    // Punctuation of the US layout, unshifted and shifted.
    {0xBA, Qt::Key_Semicolon, false, false, 0x003b, ";"},
    {0xBA, Qt::Key_Colon, false, false, 0x003b, ";"},
    {0xBB, Qt::Key_Equal, false, false, 0x003d, "="},
    {0xBB, Qt::Key_Plus, false, false, 0x003d, "="},
    {0xBC, Qt::Key_Comma, false, false, 0x002c, ","},
    {0xBC, Qt::Key_Less, false, false, 0x002c, ","},
    {0xBD, Qt::Key_Minus, false, false, 0x002d, "-"},
    {0xBD, Qt::Key_Underscore, false, false, 0x002d, "-"},
    {0xBE, Qt::Key_Period, false, false, 0x002e, "."},
    {0xBE, Qt::Key_Greater, false, false, 0x002e, "."},
    {0xBF, Qt::Key_Slash, false, false, 0x002f, "/"},
    {0xBF, Qt::Key_Question, false, false, 0x002f, "/"},
    {0xC0, Qt::Key_QuoteLeft, false, false, 0x0060, "`"},
    {0xC0, Qt::Key_AsciiTilde, false, false, 0x0060, "`"},
    {0xDB, Qt::Key_BracketLeft, false, false, 0x005b, "["},
    {0xDB, Qt::Key_BraceLeft, false, false, 0x005b, "["},
    {0xDC, Qt::Key_Backslash, false, false, 0x005c, "\\"},
    {0xDC, Qt::Key_Bar, false, false, 0x005c, "\\"},
    {0xDD, Qt::Key_BracketRight, false, false, 0x005d, "]"},
    {0xDD, Qt::Key_BraceRight, false, false, 0x005d, "]"},
    {0xDE, Qt::Key_Apostrophe, false, false, 0x0027, "'"},
    {0xDE, Qt::Key_QuoteDbl, false, false, 0x0027, "'"},
    // Shifted digits of the US layout.
    {'1', Qt::Key_Exclam, false, false, '1', "1"},
    {'2', Qt::Key_At, false, false, '2', "2"},
    {'3', Qt::Key_NumberSign, false, false, '3', "3"},
    {'4', Qt::Key_Dollar, false, false, '4', "4"},
    {'5', Qt::Key_Percent, false, false, '5', "5"},
    {'6', Qt::Key_AsciiCircum, false, false, '6', "6"},
    {'7', Qt::Key_Ampersand, false, false, '7', "7"},
    {'8', Qt::Key_Asterisk, false, false, '8', "8"},
    {'9', Qt::Key_ParenLeft, false, false, '9', "9"},
    {'0', Qt::Key_ParenRight, false, false, '0', "0"},
};

// Keypad digit n is VK_NUMPAD0 + n here, and XK_KP_0 + n as an X keysym.
constexpr std::uint16_t VK_NUMPAD0 = 0x60;
// The function-key ranges accept exactly 24 consecutive codes, counted from VK_F1 and from
// Qt::Key_F1.
constexpr int FUNCTION_KEYS = 24;
constexpr std::uint32_t XK_F1 = 0xffbe;
constexpr std::uint32_t XK_KP_0 = 0xffb0;

bool IsLetter(std::uint16_t vk) { return vk >= 'A' && vk <= 'Z'; }
bool IsDigit(std::uint16_t vk) { return vk >= '0' && vk <= '9'; }
bool IsNumpadDigit(std::uint16_t vk) { return vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9; }
bool IsFunctionKey(std::uint16_t vk) { return vk >= VK_F1 && vk < VK_F1 + FUNCTION_KEYS; }

// The first row of a virtual key is its canonical one.
const KeyRow* RowOf(std::uint16_t vk) {
  // A linear scan in table order, so Page Up, listed both as a main key and as Num 9, resolves to
  // the main row.
  const auto it = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                               [vk](const KeyRow& r) { return r.vk == vk; });
  return it == std::end(kNamedKeys) ? nullptr : &*it;
}

}  // namespace

// The keypad digits are tested first, because Qt reports them with the same Key_0..Key_9 codes as
// the main row and only KeypadModifier tells them apart: Key_3 with it gives VK_NUMPAD0 + 3, and
// without it gives '3'.
CapturedKey VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return {static_cast<std::uint16_t>(VK_NUMPAD0 + (qtKey - Qt::Key_0)), false};
  // Qt's letter and digit codes equal the uppercase ASCII codes the virtual keys use, so they pass
  // through unchanged.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return {static_cast<std::uint16_t>(qtKey), false};
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return {static_cast<std::uint16_t>(qtKey), false};
  // Key_F5 gives VK_F1 + 4; keys past F24 fall through to the table and, not being listed there,
  // yield vk 0.
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FUNCTION_KEYS)
    return {static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1)), false};
  // Prefer the row for the same keypad state; a keypad key without its own row is the main key.
  const KeyRow* fallback = nullptr;
  // A row matching both the Qt key and the keypad state returns at once; otherwise the first row
  // with the Qt key is kept. For example, Key_Asterisk without the keypad flag skips the keypad
  // row, keeps it as fallback, then returns the shifted-8 row.
  for (const KeyRow& r : kNamedKeys) {
    if (r.qtKey != qtKey) continue;
    if (r.keypad == keypad) return {r.vk, r.extended};
    if (!fallback) fallback = &r;
  }
  // Reached when rows exist only for the other keypad state. With no row at all the result is vk 0
  // and not extended, which also covers a modifier key pressed alone.
  if (fallback) return {fallback->vk, fallback->extended};
  return {};
}

std::uint32_t KeysymFromVirtualKey(std::uint16_t vk) {
  // Letters give their lowercase keysym ('B' gives 'b'); digits pass unchanged.
  if (IsLetter(vk)) return vk - 'A' + 'a';
  if (IsDigit(vk)) return vk;
  // Keypad digit n gives XK_KP_0 + n; function keys count from XK_F1 the same way, so VK_F10 gives
  // XK_F1 + 9.
  if (IsNumpadDigit(vk)) return XK_KP_0 + (vk - VK_NUMPAD0);
  if (IsFunctionKey(vk)) return XK_F1 + (vk - VK_F1);
  // Other keys take the keysym of their first table row. An unknown code gives 0, for which the
  // X11 registrar finds no keycodes, so its registration fails.
  const KeyRow* row = RowOf(vk);
  return row ? row->keysym : 0;
}

QString VirtualKeyName(std::uint16_t vk) {
  // Uses the same range order as the keysym lookup: a letter or digit as its character, and a
  // keypad digit as "Num n".
  if (IsLetter(vk) || IsDigit(vk)) return QString(QChar(vk));
  if (IsNumpadDigit(vk)) return QStringLiteral("Num %1").arg(vk - VK_NUMPAD0);
  // Function keys are numbered from 1, so VK_F1 gives "F1" and VK_F10 gives "F10"; codes in no
  // range and no row give an empty string.
  if (IsFunctionKey(vk)) return QStringLiteral("F%1").arg(vk - VK_F1 + 1);
  const KeyRow* row = RowOf(vk);
  return row ? QString::fromUtf8(row->name) : QString();
}

// The order is always Ctrl, Shift, Alt whatever the bit order, and HOTKEYF_EXT is ignored; flags 7
// give "Ctrl + Shift + Alt + ".
QString ModifierPrefix(std::uint16_t controlMods) {
  QString prefix;
  if (controlMods & HOTKEYF_CONTROL) prefix += QStringLiteral("Ctrl + ");
  if (controlMods & HOTKEYF_SHIFT) prefix += QStringLiteral("Shift + ");
  if (controlMods & HOTKEYF_ALT) prefix += QStringLiteral("Alt + ");
  return prefix;
}

// A code without a name falls back to two-digit lowercase hex, so vk 7 with Ctrl shows "Ctrl +
// 0x07".
QString HotKeyText(std::uint16_t vk, std::uint16_t controlMods) {
  if (vk == 0) return QCoreApplication::translate("HotKeyEdit", "无");
  const QString name = VirtualKeyName(vk);
  return ModifierPrefix(controlMods) + (name.isEmpty() ? QStringLiteral("0x%1").arg(vk, 2, 16, QLatin1Char('0')) : name);
}
