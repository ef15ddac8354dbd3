// One headless frame of the battle: the leader, eighteen party members, the
// skeleton and a boss, with every caption rewritten as in play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/battle_scene.h"
#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "text/language.h"

namespace {

constexpr float kDt = 1.f / 60.f;

void BM_BattleFrame(benchmark::State& state) {
  plat::Log::SetEcho(false);
  plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  plat::Random::Seed(1);
  SettingOpen::language = "en";
  BattleScene battle;
  e.RegisterScene("BattleBench", [&](plat::Scene& s) { battle = BuildBattle(s); });
  e.LoadScene("BattleBench");
  // The party: every member on its place.
  for (int i = 1; i < kPartySlots; ++i) {
    const plat::Template* t = e.FindTemplate("Mob" + std::to_string(i));
    plat::GameObject* place = e.Find("MobPlace" + std::to_string(i));
    e.Instantiate(*t, place->position());
    spawnenemy::activemob[i] = true;
  }
  // Only the skeleton among the spells, summoned at once; then the boss
  // never falls, so every frame is a fighting frame.
  for (plat::GameObject* icon : battle.leader->skills)
    if (icon) icon->SetActive(false);
  battle.leader->skills[3]->SetActive(true);
  HealthEnergyBar::_currentEnergy = 100;
  e.RunFrames(60, kDt);
  Skeleton::TimerSkeleton = 1e9f;
  HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = 1e300;
  spawnboss::TimerBoss = spawnboss::coolDownBoss = 1e9f;
  e.RunFrames(60, kDt);
  if (!e.FindWithTag("skeleton") || !BossController::isactiveboss) {
    state.SkipWithError("the battle did not reach its fighting state");
    return;
  }
  for (auto _ : state) e.Frame(kDt);
  e.Reset();
}
BENCHMARK(BM_BattleFrame);

}  // namespace
