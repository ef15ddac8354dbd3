#pragma once
// AchChecker: reports the platform achievements and the leaderboard score
// at every boss spawn (the boss cycle on the same object calls it).
#include "platform/engine.h"

class AchChecker : public plat::Component {
  BOSS_COMPONENT(AchChecker)

 public:
  void AchCheck();
};
