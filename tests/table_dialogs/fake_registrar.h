// A boss-key registrar that records what it is asked and answers as told.
#pragma once

#include <string>
#include <vector>

#include "table/boss_key/boss_key_registrar.h"

class FakeRegistrar : public BossKeyRegistrar {
 public:
  bool succeed = true;
  std::vector<std::string> calls;

  bool Register(std::uint16_t vk, std::uint16_t mods) override {
    calls.push_back("register " + std::to_string(vk) + " " + std::to_string(mods));
    return succeed;
  }
  void Unregister() override { calls.push_back("unregister"); }
};
