#pragma once
// Quests: the income jobs. Only the values the party manager loads and saves
// are declared here; the income jobs' issue fills in the rest.
#include "platform/engine.h"

class Quests : public plat::Component {
  BOSS_COMPONENT(Quests)

 public:
  inline static int32_t questcount = 0;  // job levels ever bought
  inline static double oversum = 0;   // gold per second of the bought jobs
  inline static float upgfct = 1.0f;  // per-level price step factor
  inline static float incfct = 1.0f;  // per-level income step factor
};
