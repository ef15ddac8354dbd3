#pragma once
// The party part of the game scene: the party manager and the party list
// under the battle, with the member info panel.
//
// Start order of the game scene (pinned, in this order, before every other
// start step):
//   1. the background (BackChange): the boss cycle changes the background at
//      its own start;
//   2. the boss cycle (spawnboss): it loads the boss reward from which the
//      party manager derives the calendar's gold;
//   3. the party manager (spawnenemy).
// The spells panel's start (the only load of the attribute-tree levels)
// needs no pin: every start step, hidden panels included, runs before the
// first frame, and the attribute tree writes those keys only in frames.
// BuildParty pins 1 to 3 itself, so call it after the battle area is built.
#include "platform/engine.h"

class MultiDPS;
class spawnenemy;

struct PartyLayout {
  float top = 1240;      // canvas y of the party panel's top edge
  float height = 1160;   // down to the canvas bottom by default
};

struct PartyScene {
  spawnenemy* manager = nullptr;
  MultiDPS* info = nullptr;
  // The one panel object of the party list (a main-screen tab later).
  plat::GameObject* panel = nullptr;
};

// Builds the party manager, the party list and the member info panel into
// `scene`. Takes the leader, the member places and the member templates that
// the battle area provides (see party_scene.cpp).
PartyScene BuildParty(plat::Scene& scene, const PartyLayout& layout = {});
