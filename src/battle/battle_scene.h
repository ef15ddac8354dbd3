#pragma once
// The battle area of the game scene: the top of the portrait canvas (down to
// canvas y 1240, where the party list begins). Camera, background, the boss
// spawner with its templates, bars and labels, the leader and the eighteen
// member places, the spell icons, the mana bar and the floating-text pool.
//
// BuildBattle pins the start order it needs (the background before the boss
// cycle); build the party area after it, so the party manager starts after
// the boss cycle.
#include "platform/engine.h"

namespace plat {
class Camera;
}
class BackChange;
class HealthEnergyBar;
class HitsPool;
class MobController;
class spawnboss;

struct BattleScene {
  plat::Camera* camera = nullptr;
  BackChange* background = nullptr;
  spawnboss* spawner = nullptr;
  MobController* leader = nullptr;
  HealthEnergyBar* bars = nullptr;
  HitsPool* hits = nullptr;
  plat::GameObject* panel = nullptr;  // the battle area's UI root
};

// Canvas y where the battle area ends.
inline constexpr float kBattleAreaBottom = 1240;

BattleScene BuildBattle(plat::Scene& scene);
