#pragma once
// TimeSystem: the login calendar and the offline income, driven by the time
// server's answer. Declared so the offline income can be claimed from other
// screens; the calendar itself is filled in with the rest of progression.
#include "platform/engine.h"

class TimeSystem : public plat::Component {
  BOSS_COMPONENT(TimeSystem)

 public:
  // Gold earned by the jobs while the game was closed, as computed by this
  // launch's completed time check (0 until one succeeds). Kept after it is
  // paid: readers may show it.
  inline static double doxod = 0;

  // Offline income is one claim per completed check: the collect button and
  // the double-reward video both go through here, so a repeated press (or
  // both) never pays twice. Returns the amount to pay, 0 when nothing is open.
  static double TakeOfflineIncome() {
    if (!offlineOpen || !(doxod > 0)) return 0;
    offlineOpen = false;
    return doxod;
  }

  // A completed check opens the claim of the amount it computed.
  inline static bool offlineOpen = false;
};
