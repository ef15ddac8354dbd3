// The per-frame steps of the item info panel (an item selected, the shop
// logic open) and of the gem shop (its tab shown): both rewrite every
// caption each frame, so a frame's cost is the captions' cost.
#include <benchmark/benchmark.h>

#include "game_fixture.h"
#include "items/buy_script.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"

namespace {

void BM_ItemInfoStep(benchmark::State& state) {
  if (!benchgame::LaunchGame()) return state.SkipWithError("the game did not start");
  plat::Engine& e = plat::Engine::Get();
  auto* shop = e.FindObjectOfType<InventoryShop>();
  if (!shop) return state.SkipWithError("no item info panel");
  Inventory::AddItem("helm3", 1);
  shop->Open("Store-1");
  shop->storeItem = shop->Find("helm3");
  e.Frame(benchgame::kDt);
  for (auto _ : state) shop->Update();
}
BENCHMARK(BM_ItemInfoStep)->Unit(benchmark::kMicrosecond);

void BM_GemShopStep(benchmark::State& state) {
  if (!benchgame::LaunchGame()) return state.SkipWithError("the game did not start");
  plat::Engine& e = plat::Engine::Get();
  auto* bs = e.FindObjectOfType<BuyScript>();
  if (!bs || !bs->Panel) return state.SkipWithError("no gem shop");
  // The shop tab (the bar's fifth button) shows the panel's parent.
  if (!e.Click("TabButton5")) return state.SkipWithError("no shop tab button");
  e.Frame(benchgame::kDt);
  if (!bs->Panel->activeInHierarchy()) return state.SkipWithError("the gem shop is not shown");
  for (auto _ : state) bs->Update();
}
BENCHMARK(BM_GemShopStep)->Unit(benchmark::kMicrosecond);

}  // namespace
