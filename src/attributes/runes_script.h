#pragma once
// RunesScript: the attribute tree. Only the fields other subsystems read are
// declared here; the attribute tree's issue fills in the rest.
#include <array>
#include <cstdint>

#include "platform/engine.h"

class RunesScript : public plat::Component {
  BOSS_COMPONENT(RunesScript)

 public:
  inline static std::array<int32_t, 26> lvl{};  // node levels
  inline static int32_t needstage = 100;
  inline static int32_t point = 0;
  inline static int32_t achivpoint = 0;
  inline static int32_t howmuchpoint = 0;
};
