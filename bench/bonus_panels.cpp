// The frame cost of the two permanent-bonus panels in the game as it is
// built: the magic stones' caption pass (the panel hidden, as most of the
// time: 51 store writes and eight texts) and the attribute tree's frame step
// while shown with a node selected (52 store writes and about 30 texts).
// Goal: the two together under 7 µs a frame.
#include <benchmark/benchmark.h>

#include "attributes/runes_script.h"
#include "game_fixture.h"
#include "stones/artifacts.h"

namespace {

void BM_BonusPanelsFrame(benchmark::State& state) {
  if (!benchgame::LaunchGame()) {
    state.SkipWithError("the game did not reach its game scene");
    return;
  }
  plat::Engine& e = plat::Engine::Get();
  auto* stones = e.FindObjectOfType<Artifacts>();
  auto* tree = e.FindObjectOfType<RunesScript>();
  if (!stones || !tree || !e.Click("TabButton3") || !e.Click("SkillTreeButton") || !e.Click("RuneNode3")) {
    state.SkipWithError("the panels are not in the game scene");
    return;
  }
  Artifacts::relics = 1500;
  RunesScript::point = 4;
  e.RunFrames(2, benchgame::kDt);
  for (auto _ : state) {
    stones->Update();
    tree->Update();
  }
  benchgame::CleanUp();
}
BENCHMARK(BM_BonusPanelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
