// The boss key's codes: the modifier conversion between the control's flags
// and the registration's, the virtual keys of key presses, their X keysyms
// and the text the control shows.
#include <gtest/gtest.h>

#include <QTest>

#include "table/boss_key/hot_key_modifiers.h"
#include "table/boss_key/virtual_keys.h"
#include "table/dialogs/hot_key_edit.h"

namespace {

// Each row pairs the control's flags with the flags expected for registration.
TEST(HotKeyModifiers, ShiftAndAltTradePlacesWhenOnlyOneIsSet) {
  const struct {
    std::uint16_t control, registration;
  } table[] = {
      {0, 0},
      {HOTKEYF_SHIFT, MOD_SHIFT},
      {HOTKEYF_CONTROL, MOD_CONTROL},
      {HOTKEYF_ALT, MOD_ALT},
      {HOTKEYF_SHIFT | HOTKEYF_ALT, MOD_SHIFT | MOD_ALT},
      {HOTKEYF_CONTROL | HOTKEYF_SHIFT, MOD_CONTROL | MOD_SHIFT},
      {HOTKEYF_CONTROL | HOTKEYF_ALT, MOD_CONTROL | MOD_ALT},
      {HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT, MOD_CONTROL | MOD_SHIFT | MOD_ALT},
      // The extended-key flag names the key, it must not become the Windows key.
      {HOTKEYF_EXT, 0},
      {HOTKEYF_CONTROL | HOTKEYF_EXT, MOD_CONTROL},
      {HOTKEYF_ALT | HOTKEYF_EXT, MOD_ALT},
  };
  // Shift and Alt swap bits while Control keeps its bit; the extended flag is dropped.
  for (const auto& row : table)
    EXPECT_EQ(ConvertHotKeyModifiers(row.control), row.registration) << "control flags " << row.control;
  // In numbers: 1 <-> 4 alone, 5 stays.
  EXPECT_EQ(ConvertHotKeyModifiers(1), 4);
  EXPECT_EQ(ConvertHotKeyModifiers(4), 1);
  EXPECT_EQ(ConvertHotKeyModifiers(5), 5);
}

// Each row gives the virtual key and extended flag expected for a key press, plus the keysym and
// display name expected for that virtual key.
TEST(VirtualKeys, KeyPressesMapToVirtualKeysAndKeysyms) {
  const struct {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::uint16_t vk;
    bool extended;
    std::uint32_t keysym;
    const char* name;
  } table[] = {
      {Qt::Key_F10, Qt::NoModifier, 0x79, false, 0xffc7, "F10"},
      {Qt::Key_F24, Qt::NoModifier, 0x87, false, 0xffd5, "F24"},
      {Qt::Key_B, Qt::NoModifier, 'B', false, 'b', "B"},
      {Qt::Key_7, Qt::NoModifier, '7', false, '7', "7"},
      {Qt::Key_Ampersand, Qt::ShiftModifier, '7', false, '7', "7"},
      {Qt::Key_5, Qt::KeypadModifier, 0x65, false, 0xffb5, "Num 5"},
      {Qt::Key_Delete, Qt::NoModifier, 0x2E, true, 0xffff, "Delete"},
      {Qt::Key_Delete, Qt::KeypadModifier, 0x2E, false, 0xffff, "Delete"},
      {Qt::Key_Slash, Qt::KeypadModifier, 0x6F, true, 0xffaf, "Num /"},
      {Qt::Key_Slash, Qt::NoModifier, 0xBF, false, '/', "/"},
      {Qt::Key_Space, Qt::NoModifier, 0x20, false, ' ', "Space"},
      {Qt::Key_Shift, Qt::ShiftModifier, 0, false, 0, ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    const CapturedKey key = VirtualKeyFromQt(row.qtKey, row.modifiers);
    EXPECT_EQ(key.vk, row.vk);
    EXPECT_EQ(key.extended, row.extended);
    EXPECT_EQ(KeysymFromVirtualKey(row.vk), row.keysym);
    EXPECT_EQ(VirtualKeyName(row.vk), QString::fromUtf8(row.name));
  }
}

TEST(VirtualKeys, ControlTextListsModifiersThenKey) {
  // Modifiers are listed as Ctrl, Shift, Alt and joined by " + ". The extended flag adds no text.
  EXPECT_EQ(HotKeyText(VK_F10, HOTKEYF_CONTROL), QStringLiteral("Ctrl + F10"));
  EXPECT_EQ(HotKeyText('B', HOTKEYF_SHIFT | HOTKEYF_ALT), QStringLiteral("Shift + Alt + B"));
  EXPECT_EQ(HotKeyText(0x2E, HOTKEYF_CONTROL | HOTKEYF_EXT), QStringLiteral("Ctrl + Delete"));
  // Virtual key 0 shows 无 whatever the modifiers are.
  EXPECT_EQ(HotKeyText(0, HOTKEYF_CONTROL), QStringLiteral("无"));
}

TEST(HotKeyEdit, TakesTheNextCombinationAndClearsWithBackspace) {
  HotKeyEdit edit;
  edit.SetHotKey(VK_F10, HOTKEYF_CONTROL);
  EXPECT_EQ(edit.text(), QStringLiteral("Ctrl + F10"));
  // Ctrl+Home replaces Ctrl+F10, and Home carries the extended flag.
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(edit.Vk(), 0x24);
  EXPECT_EQ(edit.Mods(), HOTKEYF_CONTROL | HOTKEYF_EXT);
  QTest::keyPress(&edit, Qt::Key_Alt, Qt::AltModifier);
  // While a modifier is held alone, the control shows it pending with no key yet.
  EXPECT_EQ(edit.text(), QStringLiteral("Alt + "));
  QTest::keyRelease(&edit, Qt::Key_Alt, Qt::NoModifier);
  // Releasing the modifier restores the previously stored combination.
  EXPECT_EQ(edit.text(), QStringLiteral("Ctrl + Home")) << "modifiers alone change nothing";
  // Backspace clears both the key and the modifiers.
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Vk(), 0);
  EXPECT_EQ(edit.Mods(), 0);
  EXPECT_EQ(edit.text(), QStringLiteral("无"));
}

}  // namespace
