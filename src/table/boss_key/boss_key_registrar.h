// The boss key: one system-wide hot key per table window. Registering grabs
// the key for the whole desktop; Pressed() fires on the GUI thread when it is
// pressed, whichever window has the focus.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

class BossKeyRegistrar : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~BossKeyRegistrar() override = default;

  // Grabs `vk` (virtual-key code) with `mods` in the registration form
  // (MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4, MOD_WIN 8); false when the key
  // cannot be had (no such key, another program holds it, no X11 display).
  // A registration replaces nothing: call Unregister first.
  virtual bool Register(std::uint16_t vk, std::uint16_t mods) = 0;
  // Releases the key; harmless when none is held.
  virtual void Unregister() = 0;

 signals:
  void Pressed();
};

// The registrar for the running platform: an X11 key grab under xcb, and one
// whose registrations always fail elsewhere (offscreen, Wayland without X11).
std::unique_ptr<BossKeyRegistrar> CreateBossKeyRegistrar();

// Unregisters the current key and registers the stored one (virtual key and
// the hot-key control's modifier flags) with the modifiers converted. Key 0
// is no boss key: nothing is registered and that succeeds. Otherwise a null
// registrar fails.
bool RegisterBossKey(BossKeyRegistrar* registrar, std::uint16_t vk, std::uint16_t controlMods);
