#pragma once
// PassiveBonus: the passive buff every 100 party levels. Only what the battle
// reads is declared here; the passive buff's issue fills in the rest.
#include <cstdint>

#include "platform/engine.h"

class PassiveBonus : public plat::Component {
  BOSS_COMPONENT(PassiveBonus)

 public:
  inline static float addgolddrop = 1.0f;  // gold multiplier of the boss reward
  inline static int32_t curlvl = 0;    // party levels since the last rebirth
  inline static int32_t nextlvl = 100; // party-level count of the next milestone

  // Grants at most one milestone; the passive buff's issue fills it in.
  void AddValue() {}
};
