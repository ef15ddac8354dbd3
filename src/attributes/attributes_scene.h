#pragma once
// The attribute-tree panel in the game scene.
#include "platform/engine.h"

class RunesScript;

struct AttributesScene {
  RunesScript* tree = nullptr;
  // The one root object of the panel; its child "RunePanel" (hidden at
  // start) is what a main-screen tab shows and hides.
  plat::GameObject* root = nullptr;
};

// Builds the panel and its open button in the top bar. The equipment, spell
// and jobs components the nodes' bonuses go through are taken from the
// scene, so build this after the panels that carry them.
//
// Object names: "RunesButton" (opens), "RunePanel", "RunesClose", the tabs
// "RuneTab0".."RuneTab2" with their contents "RuneContent0".."RuneContent2",
// the node buttons "RuneNode0".."RuneNode25" with "RuneLevel0".."RuneLevel25",
// "RunesUpgrade" (the upgrade button), "RunesIcon" (the icon, a second
// upgrade button), "RunesDescription", "RunesPrice", "RunesPoints".
AttributesScene BuildAttributesPanel(plat::Scene& scene);
