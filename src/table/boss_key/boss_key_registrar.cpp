#include "table/boss_key/boss_key_registrar.h"

#include "table/boss_key/hot_key_modifiers.h"

bool RegisterBossKey(BossKeyRegistrar* registrar, std::uint16_t vk, std::uint16_t controlMods) {
  if (!registrar) return vk == 0;
  registrar->Unregister();
  // No key (the control shows 无): nothing to register, and nothing failed.
  if (vk == 0) return true;
  return registrar->Register(vk, ConvertHotKeyModifiers(controlMods));
}
