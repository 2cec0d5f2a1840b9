// The boss key as a passive key grab on the X server's root windows. The key
// press arrives in Qt's xcb event stream and is caught by a native event filter.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <vector>

#include "table/boss_key/boss_key_registrar.h"

struct xcb_connection_t;

class X11BossKeyRegistrar : public BossKeyRegistrar, private QAbstractNativeEventFilter {
 public:
  X11BossKeyRegistrar();
  ~X11BossKeyRegistrar() override;

  bool Register(std::uint16_t vk, std::uint16_t mods) override;
  void Unregister() override;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  // The modifier bit NumLock sets on this server (usually Mod2).
  std::uint16_t NumLockMask() const;

  struct Grab {
    std::uint32_t root;
    std::uint8_t keycode;
    std::uint16_t modifiers;
  };
  xcb_connection_t* m_connection = nullptr;
  std::vector<Grab> m_grabs;
  std::vector<std::uint8_t> m_keycodes;
  std::uint16_t m_modifiers = 0;  // X modifier mask of the key
  bool m_filtering = false;
};
