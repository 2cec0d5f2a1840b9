#include "table/boss_key/boss_key_registrar.h"

#include "table/boss_key/hot_key_modifiers.h"

bool RegisterBossKey(BossKeyRegistrar* registrar, std::uint16_t vk, std::uint16_t controlMods) {
  if (!registrar) return false;
  registrar->Unregister();
  return registrar->Register(vk, ConvertHotKeyModifiers(controlMods));
}
