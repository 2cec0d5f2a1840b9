// Built when the xcb development files are missing: the boss key can never be
// registered, so the callers' failure messages apply.
#include "table/boss_key/boss_key_registrar.h"

namespace {
class UnavailableBossKey : public BossKeyRegistrar {
 public:
  bool Register(std::uint16_t, std::uint16_t) override { return false; }
  void Unregister() override {}
};
}  // namespace

std::unique_ptr<BossKeyRegistrar> CreateBossKeyRegistrar() { return std::make_unique<UnavailableBossKey>(); }
