// The cost of the ad components in a headless frame of the battle: the same
// battle with and without the ads (offer with its button shown and circle
// running, banner shown, interstitial and videos loaded and waiting). The
// difference is what the ads add to a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_scene.h"
#include "battle/health_energy_bar.h"
#include "battle/spawnboss.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "screens/ads_placer.h"
#include "screens/ads_scene.h"
#include "text/language.h"

namespace {

constexpr float kDt = 1.f / 60.f;

void Run(benchmark::State& state, bool withAds) {
  plat::Log::SetEcho(false);
  plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
  plat::Config::Set("ads", {{"loadDelay", 0.5}, {"fillRate", 1}});
  plat::AdNetwork::Configure();
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  plat::Random::Seed(1);
  SettingOpen::language = "en";
  AdsPlacer::Timer = 10;
  e.RegisterScene("AdsBench", [&](plat::Scene& s) {
    BuildBattle(s);
    if (withAds) BuildAds(s);
  });
  e.LoadScene("AdsBench");
  e.RunFrames(120, kDt);
  // The boss never falls and the clock never runs out: every frame fights.
  HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = 1e300;
  spawnboss::TimerBoss = spawnboss::coolDownBoss = 1e9f;
  if (withAds && !(AdsPlacer::Instance() && AdsPlacer::Instance()->videoAd()->IsLoaded())) {
    state.SkipWithError("the offer's video did not load");
    return;
  }
  for (auto _ : state) e.Frame(kDt);
  e.Reset();
}

void BM_BattleFrameWithoutAds(benchmark::State& state) { Run(state, false); }
void BM_BattleFrameWithAds(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_BattleFrameWithoutAds);
BENCHMARK(BM_BattleFrameWithAds);

}  // namespace
