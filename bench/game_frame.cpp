// One headless frame of the whole game scene as the game builds it (battle,
// party list, settings and every panel later subsystems register), played
// on: an hour of play is 216,000 of these frames. Each variant launches the
// game once, as a new process would (nothing carried over from the variant
// before), and then keeps playing it across the benchmark's runs.
//
// A subsystem whose panel should be measured shown adds a row to kVariants
// with the steps that show it (through the game's own code, as a player's
// clicks would).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game_fixture.h"
#include "late_game.h"
#include "items/inventory.h"
#include "progression/quests.h"

namespace {

// Buys all eleven jobs through the jobs panel's own purchase, so they tick
// whichever panel is shown, then shows a panel through the tab bar.
bool JobsTickingWith(const char* tabButton) {
  plat::Engine& e = plat::Engine::Get();
  auto* jobs = e.FindObjectOfType<Quests>();
  if (!jobs) return false;
  spawnboss::coins = 1e40;
  for (int i = 0; i < Quests::kJobs; ++i) jobs->QuestButton(i);
  for (int i = 0; i < Quests::kJobs; ++i)
    if (!Quests::quest[static_cast<size_t>(i)]) return false;
  return e.Click(tabButton);
}

// A data folder holding the late-game save of late_game.h, made once per
// process by playing a new game into it; empty when that failed.
const std::string& LateSave() {
  struct Folder {
    std::string path;
    ~Folder() {
      if (!path.empty()) std::filesystem::remove_all(path);
    }
  };
  static const Folder folder = [] {
    Folder f{benchgame::DataDir() + "-late"};
    std::filesystem::remove_all(f.path);
    std::filesystem::create_directories(f.path);
    plat::Engine::Get().Reset();
    gamestatics::AtStart().Restore();
    plat::Log::SetEcho(false);
    plat::Config::LoadDefaults(plat::Config::DefaultPath());
    if (!lategame::MakeLateSave(f.path)) {
      std::filesystem::remove_all(f.path);
      f.path.clear();
    }
    return f;
  }();
  return folder.path;
}

struct Variant {
  const char* name;
  std::function<bool()> prepare;  // after the launch; false: the variant could not be set up
  bool late = false;              // launched on the late-game save rather than a new game
};

const Variant kVariants[] = {
    {"EmptyParty", [] { return true; }},
    {"FullParty", benchgame::SummonWholeParty},
    // The attribute tree open on a node, the magic stones' pass running hidden.
    // The bar's buttons: 2 leader, 3 skill, 4 extra work (the jobs).
    {"JobsShownElevenTicking", [] { return JobsTickingWith("TabButton4"); }},
    {"SpellsShownElevenJobsTicking", [] { return JobsTickingWith("TabButton3"); }},
    {"LeaderShownElevenJobsTicking", [] { return JobsTickingWith("TabButton2"); }},
    {"AttributeTreeShown",
     [] {
       plat::Engine& e = plat::Engine::Get();
       return e.Click("TabButton3") && e.Click("SkillTreeButton") && e.Click("RuneNode3");
     }},
    // The inventory window shown over the party list, a few icons in it.
    {"InventoryShown",
     [] {
       if (!Inventory::_internal) return false;
       for (const char* id : {"helm", "chest", "pants", "gloves", "booknecr"}) Inventory::AddItem(id, 2);
       Inventory::_internal->Show();
       return Inventory::_Active;
     }},
    // Stage 420 after a rebirth: the whole party, spells, jobs, magic stones,
    // tree levels and items, as the save was left.
    {"LateGame", [] { return BossController::deathnum >= lategame::kStage; }, true},
};

void RunVariant(benchmark::State& state, const Variant& v) {
  static const Variant* running = nullptr;  // the game keeps playing between runs of one variant
  gamestatics::AtStart();  // before the first game code runs
  if (running != &v) {
    running = nullptr;
    const std::string save = v.late ? LateSave() : std::string();
    if ((v.late && save.empty()) || !benchgame::LaunchGame(save) || !v.prepare()) {
      state.SkipWithError("the game did not reach the state to measure");
      return;
    }
    running = &v;
  }
  plat::Engine& e = plat::Engine::Get();
  for (auto _ : state) e.Frame(benchgame::kDt);
  // Wall time of an hour of play at 60 frames a second (216,000 frames).
  state.counters["hour_s"] = benchmark::Counter(static_cast<double>(state.iterations()) / 216000.0,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Variant& v : kVariants)
    benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + v.name).c_str(),
                                 [&v](benchmark::State& s) { RunVariant(s, v); })
        ->Unit(benchmark::kMicrosecond)
        ->MinWarmUpTime(0.2);
  return true;
}();

}  // namespace
