#pragma once
// PrestigePanel: the rebirth panels. Declared so the party manager can hold
// it; the rebirth issue fills it in.
#include "platform/engine.h"

class PrestigePanel : public plat::Component {
  BOSS_COMPONENT(PrestigePanel)
};
