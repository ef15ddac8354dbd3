#pragma once
// The magic-stone panel in the game scene.
#include "platform/engine.h"

class Artifacts;

struct StonesScene {
  Artifacts* stones = nullptr;
  // The one root object of the panel; its child "StonesPanel" is what a
  // main-screen tab shows and hides.
  plat::GameObject* root = nullptr;
};

// Builds the panel (hidden) and its open button in the top bar. The jobs and
// equipment components the stones' bonuses go through are taken from the
// scene, so build this after the panels that carry them.
//
// Object names: "StonesButton" (opens), "StonesPanel", "StonesClose",
// "StonesSummon", "StonesEnchant", "StoneSlot0".."StoneSlot15" (choose a
// stone), "Stone0".."Stone15" (shown while summoned), "StonesStock",
// "StonesPrice", "StonesEnchantPrice", "StonesInfoTitle", "StonesInfo".
StonesScene BuildStonesPanel(plat::Scene& scene);
