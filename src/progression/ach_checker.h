#pragma once
// AchChecker: missions and platform achievements, checked at every boss
// spawn. The missions' issue fills in the check.
#include "platform/engine.h"

class AchChecker : public plat::Component {
  BOSS_COMPONENT(AchChecker)

 public:
  void AchCheck();
};
