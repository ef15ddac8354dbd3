#pragma once
// Artifacts: the magic stones. Only the fields the battle and the party
// manager touch are declared here; the magic stones' issue fills in the rest.
#include <cstdint>

#include "platform/engine.h"

class Artifacts : public plat::Component {
  BOSS_COMPONENT(Artifacts)

 public:
  inline static int32_t relics = 0;         // rebirth stones owned
  inline static int32_t howmuchrelics = 0;  // stones the pending rebirth grants
};
