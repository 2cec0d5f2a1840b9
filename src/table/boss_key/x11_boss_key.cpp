/*
 * Registers the boss key as passive grabs on every screen's root window through Qt's own xcb
 * connection, and catches the press with a native event filter. Register turns the virtual key
 * into a keysym and then into every keycode that produces it. It grabs each keycode with the
 * requested modifiers plus each Caps Lock and Num Lock combination, and records each grab so that
 * Unregister releases exactly those. The filter is installed on the first success and removed in
 * the destructor; it matches presses against the stored keycodes and modifier mask.
 */
#include "table/boss_key/x11_boss_key.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "table/boss_key/hot_key_modifiers.h"
#include "table/boss_key/virtual_keys.h"

namespace {

constexpr std::uint32_t XK_NUM_LOCK = 0xff7f;
// The modifiers a boss key may carry; Lock, NumLock and the others are ignored when it is pressed.
constexpr std::uint16_t KEY_MODIFIERS =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// Maps registration flags to X masks, with Alt on Mod1 and Win on Mod4: MOD_ALT | MOD_CONTROL
// gives Mod1 | Control.
std::uint16_t XModifiers(std::uint16_t mods) {
  std::uint16_t x = 0;
  if (mods & MOD_ALT) x |= XCB_MOD_MASK_1;
  if (mods & MOD_CONTROL) x |= XCB_MOD_MASK_CONTROL;
  if (mods & MOD_SHIFT) x |= XCB_MOD_MASK_SHIFT;
  if (mods & MOD_WIN) x |= XCB_MOD_MASK_4;
  return x;
}

// Null unless Qt runs on the xcb platform, and a null connection makes every Register fail.
xcb_connection_t* QtConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

struct KeySymbols {
  explicit KeySymbols(xcb_connection_t* c) : table(xcb_key_symbols_alloc(c)) {}
  ~KeySymbols() {
    if (table) xcb_key_symbols_free(table);
  }
  KeySymbols(const KeySymbols&) = delete;
  KeySymbols& operator=(const KeySymbols&) = delete;
  // Returns every keycode that carries the keysym, and an empty list for keysym 0 or no table;
  // xcb's list ends at XCB_NO_SYMBOL and is freed here.
  std::vector<std::uint8_t> Keycodes(std::uint32_t keysym) const {
    std::vector<std::uint8_t> out;
    if (!table || keysym == 0) return out;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(table, keysym);
    if (!codes) return out;
    for (xcb_keycode_t* k = codes; *k != XCB_NO_SYMBOL; ++k) out.push_back(*k);
    std::free(codes);
    return out;
  }
  xcb_key_symbols_t* table;
};

}  // namespace

X11BossKeyRegistrar::X11BossKeyRegistrar() : m_connection(QtConnection()) {}

X11BossKeyRegistrar::~X11BossKeyRegistrar() {
  Unregister();
  if (m_filtering && QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Scans the eight modifier rows for any keycode bound to Num Lock and sets that row's bit; with no
// reply or no match it falls back to Mod2.
std::uint16_t X11BossKeyRegistrar::NumLockMask() const {
  const KeySymbols symbols(m_connection);
  const std::vector<std::uint8_t> numLock = symbols.Keycodes(XK_NUM_LOCK);
  std::uint16_t mask = 0;
  xcb_get_modifier_mapping_reply_t* reply =
      xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
  if (!reply) return XCB_MOD_MASK_2;
  const xcb_keycode_t* map = xcb_get_modifier_mapping_keycodes(reply);
  const int perModifier = reply->keycodes_per_modifier;
  for (int modifier = 0; modifier < 8; ++modifier)
    for (int i = 0; i < perModifier; ++i) {
      const xcb_keycode_t code = map[modifier * perModifier + i];
      for (std::uint8_t n : numLock)
        if (code != 0 && code == n) mask |= static_cast<std::uint16_t>(1u << modifier);
    }
  std::free(reply);
  return mask ? mask : static_cast<std::uint16_t>(XCB_MOD_MASK_2);
}

bool X11BossKeyRegistrar::Register(std::uint16_t vk, std::uint16_t mods) {
  // Old grabs are dropped first, so a failed call leaves nothing registered.
  Unregister();
  if (!m_connection || vk == 0) return false;
  const KeySymbols symbols(m_connection);
  const std::vector<std::uint8_t> keycodes = symbols.Keycodes(KeysymFromVirtualKey(vk));
  if (keycodes.empty()) return false;

  const std::uint16_t base = XModifiers(mods);
  const std::uint16_t numLock = NumLockMask();
  // The key must work with Caps Lock and Num Lock in either state.
  const std::uint16_t variants[] = {0, XCB_MOD_MASK_LOCK, numLock,
                                    static_cast<std::uint16_t>(numLock | XCB_MOD_MASK_LOCK)};
  bool ok = true;
  for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); it.rem && ok;
       xcb_screen_next(&it)) {
    const xcb_window_t root = it.data->root;
    for (std::uint8_t keycode : keycodes)
      for (std::uint16_t extra : variants) {
        const std::uint16_t modifiers = base | extra;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            m_connection, 1, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // BadAccess: another client holds the combination.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
          std::free(error);
          ok = false;
          break;
        }
        m_grabs.push_back({root, keycode, modifiers});
      }
  }
  // One refused grab releases the grabs already made, so the key is either held in every variant
  // or not at all.
  if (!ok) {
    Unregister();
    return false;
  }
  m_keycodes = keycodes;
  m_modifiers = base;
  // The filter is installed once and stays across re-registrations; meanwhile an empty m_keycodes
  // makes it ignore events.
  if (!m_filtering) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
  }
  return true;
}

void X11BossKeyRegistrar::Unregister() {
  if (m_connection) {
    for (const Grab& g : m_grabs) xcb_ungrab_key(m_connection, g.keycode, g.root, g.modifiers);
    if (!m_grabs.empty()) xcb_flush(m_connection);
  }
  m_grabs.clear();
  m_keycodes.clear();
  m_modifiers = 0;
}

// Masks off the sent-event bit of response_type and compares only Shift, Control, Mod1 and Mod4,
// so Caps Lock or Num Lock in the state does not prevent a match; returning true consumes the
// press.
bool X11BossKeyRegistrar::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (m_keycodes.empty() || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* press = static_cast<const xcb_key_press_event_t*>(message);
  if ((press->state & KEY_MODIFIERS) != m_modifiers) return false;
  for (std::uint8_t keycode : m_keycodes) {
    if (press->detail != keycode) continue;
    emit Pressed();
    return true;
  }
  return false;
}

std::unique_ptr<BossKeyRegistrar> CreateBossKeyRegistrar() {
  return std::make_unique<X11BossKeyRegistrar>();
}
