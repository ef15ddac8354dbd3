#pragma once
// PassiveBonus: the passive buff every 100 party levels. Only what the battle
// reads is declared here; the passive buff's issue fills in the rest.
#include "platform/engine.h"

class PassiveBonus : public plat::Component {
  BOSS_COMPONENT(PassiveBonus)

 public:
  inline static float addgolddrop = 1.0f;  // gold multiplier of the boss reward
};
