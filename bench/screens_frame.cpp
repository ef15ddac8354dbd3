// What the main screen's own components cost in a headless frame of the
// game scene: the frame steps of the tabs (every caption rewritten, the
// spell strip shown), the camera fit with the playlist, and the scene's
// seven-language captions, as they run after the game has settled. The
// captions are rewritten with the texts they already show, so each write is
// a comparison and the rendered texts stay cached.
#include <benchmark/benchmark.h>

#include <vector>

#include "game_fixture.h"
#include "platform/ui.h"
#include "screens/camera_constant_width.h"
#include "screens/captions.h"
#include "screens/panel_enable.h"
#include "text/language.h"

namespace {

void Run(benchmark::State& state, const char* code) {
  if (!benchgame::LaunchGame()) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  plat::Engine& e = plat::Engine::Get();
  SettingOpen::language = code;
  e.RunFrames(2, benchgame::kDt);
  std::vector<plat::Component*> parts;
  parts.push_back(e.FindObjectOfType<PanelEnable>());
  parts.push_back(e.FindObjectOfType<CameraConstantWidth>());
  for (auto* c : e.FindObjectsOfType<screens::LocalCaption>()) parts.push_back(c);
  for (plat::Component* c : parts)
    if (!c) {
      state.SkipWithError("a screen component is missing");
      return;
    }
  const uint64_t before = e.FindObjectOfType<PanelEnable>()->botbtn_01->version();
  for (auto _ : state)
    for (plat::Component* c : parts) c->Update();
  if (e.FindObjectOfType<PanelEnable>()->botbtn_01->version() != before)
    state.SkipWithError("an unchanged caption was written again");
  state.counters["components"] = static_cast<double>(parts.size());
  e.Reset();
}

void BM_ScreenComponentsEnglish(benchmark::State& state) { Run(state, "en"); }
void BM_ScreenComponentsKorean(benchmark::State& state) { Run(state, "kr"); }
BENCHMARK(BM_ScreenComponentsEnglish);
BENCHMARK(BM_ScreenComponentsKorean);

}  // namespace
