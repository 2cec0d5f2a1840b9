// The boss key on a real X server: the grab catches the key wherever the
// focus is, with Caps Lock and Num Lock in any state, lets it go again, fails
// when another program holds the key, and drives the hiding of the game.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "players/card_player.h"
#include "table/boss_key/boss_key_hider.h"
#include "table/boss_key/boss_key_registrar.h"
#include "table/boss_key/hot_key_modifiers.h"
#include "table/boss_key/virtual_keys.h"
#include "table/dialogs/option_dlg.h"
#include "x11_session.h"

namespace {

// Counts the registrar's Pressed signals, so that a test can wait for a given number of presses
// and check that no extra ones came.
struct Counter {
  int presses = 0;
  void Watch(BossKeyRegistrar& r) {
    QObject::connect(&r, &BossKeyRegistrar::Pressed, [this] { ++presses; });
  }
};

TEST(BossKeyX11, TheRegisteredKeyFiresUntilItIsUnregistered) {
  SKIP_WITHOUT_X11();
  // Each row gives a key and modifiers to register, the keys that must fire it, and a near miss
  // that differs from them only by a modifier.
  const struct {
    std::uint16_t vk, controlMods;
    const char* keys;
    const char* other;  // a near miss that must not fire
  } table[] = {
      {VK_F10, HOTKEYF_CONTROL, "ctrl+F10", "F10"},
      {'B', HOTKEYF_ALT, "alt+b", "shift+alt+b"},
      {'B', HOTKEYF_SHIFT | HOTKEYF_ALT, "shift+alt+b", "alt+b"},
  };
  // Each row uses a fresh registrar, so a grab left over from an earlier row cannot make the count
  // pass or fail.
  for (const auto& row : table) {
    SCOPED_TRACE(row.keys);
    std::unique_ptr<BossKeyRegistrar> registrar = CreateBossKeyRegistrar();
    Counter counter;
    counter.Watch(*registrar);
    ASSERT_TRUE(RegisterBossKey(registrar.get(), row.vk, row.controlMods));
    ASSERT_TRUE(SendKeys(QString::fromUtf8(row.keys)));
    EXPECT_TRUE(WaitFor([&] { return counter.presses == 1; }));
    ASSERT_TRUE(SendKeys(QString::fromUtf8(row.other)));
    // A condition that never holds just runs the event loop for 300 ms, so a signal the near miss
    // might cause is delivered before the count is checked.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(counter.presses, 1);
    // After Unregister the grab is gone, so typing the same keys again must leave the count at
    // one.
    registrar->Unregister();
    ASSERT_TRUE(SendKeys(QString::fromUtf8(row.keys)));
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(counter.presses, 1) << "fired after Unregister";
  }
}

TEST(BossKeyX11, NumLockAndCapsLockDoNotStopTheKey) {
  SKIP_WITHOUT_X11();
  std::unique_ptr<BossKeyRegistrar> registrar = CreateBossKeyRegistrar();
  Counter counter;
  counter.Watch(*registrar);
  ASSERT_TRUE(RegisterBossKey(registrar.get(), VK_F10, HOTKEYF_CONTROL));
  // With Num Lock on, the key press carries an extra lock modifier; the grab must still match, as
  // it must with Caps Lock added as well, taking the count from one to two.
  ASSERT_TRUE(SendKeys(QStringLiteral("Num_Lock")));
  ASSERT_TRUE(SendKeys(QStringLiteral("ctrl+F10")));
  EXPECT_TRUE(WaitFor([&] { return counter.presses == 1; }));
  ASSERT_TRUE(SendKeys(QStringLiteral("Caps_Lock")));
  ASSERT_TRUE(SendKeys(QStringLiteral("ctrl+F10")));
  EXPECT_TRUE(WaitFor([&] { return counter.presses == 2; }));
  // Toggles both locks back so that later tests start with them released; the results are not
  // checked.
  SendKeys(QStringLiteral("Num_Lock"));
  SendKeys(QStringLiteral("Caps_Lock"));
}

TEST(BossKeyX11, AKeyHeldByAnotherProgramCannotBeRegistered) {
  SKIP_WITHOUT_X11();
  // Another client grabs Ctrl+F11 first.
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(other));
  // Grabbing on the root window of the first screen catches the key for the whole display, as the
  // registrar's grab would.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
  xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, KeysymFromVirtualKey(VK_F1 + 10));
  ASSERT_NE(codes, nullptr);
  // xcb_request_check waits for the server's answer, so the grab is in place before the registrar
  // tries the same key and modifier.
  xcb_generic_error_t* error = xcb_request_check(
      other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_CONTROL, codes[0], XCB_GRAB_MODE_ASYNC,
                                  XCB_GRAB_MODE_ASYNC));
  EXPECT_EQ(error, nullptr);
  free(error);
  free(codes);
  xcb_key_symbols_free(symbols);

  std::unique_ptr<BossKeyRegistrar> registrar = CreateBossKeyRegistrar();
  // The X server refuses a second client's grab of the same key and modifier, so registration must
  // report false here, while the next key stays free.
  EXPECT_FALSE(RegisterBossKey(registrar.get(), VK_F1 + 10, HOTKEYF_CONTROL));
  EXPECT_TRUE(RegisterBossKey(registrar.get(), VK_F1 + 11, HOTKEYF_CONTROL)) << "a free key still works";
  xcb_disconnect(other);
}

TEST(BossKeyX11, HidesTheTableAndTheOpenOptionsDialogAndBringsThemBack) {
  SKIP_WITHOUT_X11();
  QDialog table;
  table.setWindowTitle(QStringLiteral("Quillan - 小明"));
  table.resize(400, 300);
  table.show();
  ASSERT_TRUE(WaitFor([&] { return table.isVisible(); }));

  CARDPLAYER human;  // the default boss key: Ctrl+F10
  human.soundOn = 1;
  int soundSaved = 1;
  std::unique_ptr<BossKeyRegistrar> registrar = CreateBossKeyRegistrar();
  ASSERT_TRUE(RegisterBossKey(registrar.get(), human.hotKeyVk, human.hotKeyMods));
  BossKeyHider hider(&table, nullptr);
  // Each press toggles the hider; the test expects the sound off while hidden and back on
  // afterwards.
  QObject::connect(registrar.get(), &BossKeyRegistrar::Pressed,
                   [&] { hider.Toggle(human.soundOn, soundSaved); });

  COptionDlg options(human, soundSaved, registrar.get(), &table);
  bool hidden = false, back = false, silent = false;
  // The timer fires inside the modal loop of options.exec(), so the keys arrive while the options
  // dialog is open; reject ends that loop.
  QTimer::singleShot(100, [&] {
    SendKeys(QStringLiteral("ctrl+F10"));
    hidden = WaitFor([&] { return !table.isVisible() && !options.isVisible(); });
    silent = human.soundOn == 0;
    SendKeys(QStringLiteral("ctrl+F10"));
    back = WaitFor([&] { return table.isVisible() && options.isVisible(); });
    options.reject();
  });
  EXPECT_EQ(options.exec(), QDialog::Rejected);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(silent);
  EXPECT_TRUE(back);
  EXPECT_EQ(human.soundOn, 1);
}

}  // namespace
