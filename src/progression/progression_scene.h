#pragma once
// The progression panels of the game scene: the spells panel, the passive
// buff panel, the income jobs and the leader info panel. Each component sits
// on an always-active object with its panel as a child, so the spells timer
// and the job ticks run while a panel is hidden.
//
// Build it after the battle area and the party list: it takes the leader,
// the boss cycle, the bars and the party manager from the scene and sets
// their references to these components.
#include "platform/engine.h"

class PassiveBonus;
class PersInfo;
class Quests;
class Skills;

struct ProgressionScene {
  Skills* skills = nullptr;
  PassiveBonus* passive = nullptr;
  Quests* quests = nullptr;
  PersInfo* leaderInfo = nullptr;
  // Panel roots sharing the space under the battle area (tabs later).
  plat::GameObject* skillsPanel = nullptr;
  plat::GameObject* questsPanel = nullptr;
  plat::GameObject* leaderPanel = nullptr;
  // The passive buff's own pop-up.
  plat::GameObject* passivePanel = nullptr;
};

struct ProgressionLayout {
  float top = 1240;     // canvas y of the panels' top edge
  float height = 1060;  // down to the tab row
};

ProgressionScene BuildProgression(plat::Scene& scene, const ProgressionLayout& layout = {});

// Lets the spells panel's section buttons and the leader panel's tabs open
// the magic stones, the attribute tree and the inventory through those
// panels' own open buttons; call it once they are built. A button whose
// panel is not in the scene stays disabled.
void BindProgressionOpeners(plat::Scene& scene);
