#pragma once
// CustomToggle: the settings toggles. Only the flags are declared here; the
// settings screen's issue fills in the toggles.
#include "platform/engine.h"

class CustomToggle : public plat::Component {
  BOSS_COMPONENT(CustomToggle)

 public:
  inline static bool TogleMusic = true;
  inline static bool TogleSound = true;
  inline static bool TogleFPS = false;
  inline static bool TogleModeFPS = true;
};
