// The inventory on the game scene as the game builds it: writing and
// reading back the record of a full grid (goal: under 50 µs for both), and
// one after-frame step of the inventory with its window shown and an icon
// in hand (goal: under 5 µs).
#include <benchmark/benchmark.h>

#include "game_fixture.h"
#include "items/inventory.h"
#include "platform/input.h"
#include "save/gamegps.h"

namespace {

// Ten icons covering all 25 cells: four 2x2, a 1x3, a 1x2, four potions.
bool FillGrid() {
  if (!Inventory::_internal) return false;
  for (const char* id : {"helm", "helmtwo", "helm3", "helm4", "pants", "gloves", "booknecr", "goodbooknecr",
                         "greatbooknecr", "bookmobs"})
    Inventory::AddItem(id, 3);
  for (const InventoryCells* c : Inventory::_internal->grid.cells)
    if (!c->isLocked) return false;
  return true;
}

void Empty(Inventory& inv) {
  while (!inv.grid.Icons().empty()) Inventory::ResetInv();
}

void BM_InventoryRecordOfAFullGrid(benchmark::State& state) {
  if (!benchgame::LaunchGame() || !FillGrid()) {
    state.SkipWithError("the game did not reach a full grid");
    return;
  }
  Inventory& inv = *Inventory::_internal;
  for (auto _ : state) {
    inv.SaveSettings();
    state.PauseTiming();
    const std::string record = GameGPS::GetString("Inventory");
    Empty(inv);
    plat::Engine::Get().Frame(benchgame::kDt);  // the engine tidies its lists after a frame
    GameGPS::SetString("Inventory", record);    // even if that frame's full save wrote the empty grid
    state.ResumeTiming();
    inv.LoadSettings();
  }
  if (inv.grid.Icons().size() < 10) state.SkipWithError("the record did not come back whole");
  benchgame::CleanUp();
}
BENCHMARK(BM_InventoryRecordOfAFullGrid)->Unit(benchmark::kMicrosecond);

void BM_InventoryStepWithAnIconInHand(benchmark::State& state) {
  if (!benchgame::LaunchGame() || !FillGrid()) {
    state.SkipWithError("the game did not reach a full grid");
    return;
  }
  Inventory& inv = *Inventory::_internal;
  inv.Show();
  InventoryIcon* icon = inv.grid.FirstIcon("helm");
  plat::Input::mousePosition = icon->gameObject()->CanvasPosition();
  Inventory::BeginDrag(icon);
  if (!inv.grid.icon.get()) {
    state.SkipWithError("no icon in hand");
    return;
  }
  float x = 0;
  for (auto _ : state) {
    x = x > 200 ? 0 : x + 0.5f;  // the pointer keeps moving
    plat::Input::mousePosition.x = 300 + x;
    inv.LateUpdate();
  }
  benchgame::CleanUp();
}
BENCHMARK(BM_InventoryStepWithAnIconInHand)->Unit(benchmark::kMicrosecond);

}  // namespace

