// The party manager's saves with a full party: the frames of one autosave
// pass against the same frames without it, and one full save to the
// preferences file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/party_scene.h"
#include "battle/spawnenemy.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "text/language.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kPassFrames = 48;

std::string g_dir;

// A game with all eighteen members summoned and a store as a session fills it.
spawnenemy* LaunchFullParty() {
  plat::Log::SetEcho(false);
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  if (g_dir.empty()) {
    g_dir = (std::filesystem::temp_directory_path() / ("boss-bench-autosave-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(g_dir);
  }
  plat::Os::SetDataDir(g_dir);
  plat::Prefs::Open(g_dir);
  // The cipher settings' one home is the shipped configuration.
  plat::Config::LoadDefaults(plat::Config::DefaultPath());
  SettingOpen::language = "en";
  spawnenemy* se = nullptr;
  e.RegisterScene("bench", [&se](plat::Scene& s) { se = BuildParty(s).manager; });
  e.LoadScene("bench");
  for (int i = 0; i < kPartySlots; ++i) spawnenemy::activemob[i] = true;
  se->StartRoutine(se->SpawnSaveMob());
  e.RunFrames(30, kDt);
  // One pass fills the store; then the timers stay out of the measurement.
  se->StartRoutine(se->SaveMobs());
  e.RunFrames(kPassFrames + 2, kDt);
  se->CancelInvoke();
  return se;
}

// Reports the time of one frame (the counter's "s" reads as microseconds).
void CountFrames(benchmark::State& state) {
  state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPassFrames * 1e-6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FramesWithoutPass(benchmark::State& state) {
  LaunchFullParty();
  for (auto _ : state) plat::Engine::Get().RunFrames(kPassFrames, kDt);
  CountFrames(state);
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_FramesWithoutPass)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.3);

void BM_FramesOfOneAutosavePass(benchmark::State& state) {
  spawnenemy* se = LaunchFullParty();
  for (auto _ : state) {
    se->SaveMobsStart();
    plat::Engine::Get().RunFrames(kPassFrames, kDt);
  }
  CountFrames(state);
  plat::Engine::Get().Reset();
}
BENCHMARK(BM_FramesOfOneAutosavePass)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.3);

void BM_FullSave(benchmark::State& state) {
  spawnenemy* se = LaunchFullParty();
  for (auto _ : state) se->SaveManual();
  plat::Engine::Get().Reset();
  std::filesystem::remove_all(g_dir);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

}  // namespace
