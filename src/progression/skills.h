#pragma once
// Skills: the spells panel. Only what the battle calls is declared here; the
// spells panel's issue fills in the rest.
#include <cstdint>

#include "platform/engine.h"

class Skills : public plat::Component {
  BOSS_COMPONENT(Skills)

 public:
  inline static float costfactor = 1.0f;
  inline static int32_t curchance = 0;

  // The free random spell rolled at a boss spawn.
  void RandSkill();
};
