// The save store under its real load: a few hundred keys, dozens of sets and
// gets per frame (the full save is in save_floor.cpp). Each operation runs beside
// its baseline, the same list searched from the front doing the same
// formatting and masking, so one run gives the ratio.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/culture.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "store_fill.h"

namespace {

using benchstore::FillStore;

// The baseline: the store's own list, searched from the front.
SaveData* Scan(const std::string& key) {
  for (auto& e : GameGPS::data.items)
    if (e.Key == key) return &e;
  return nullptr;
}

void BM_SetDoubleUnchanged(benchmark::State& state) {
  FillStore();
  const std::string key = "needcoins299 (Transform)";
  GameGPS::SetDouble(key, 1.5e15);
  for (auto _ : state) GameGPS::SetDouble(key, 1.5e15);
}
BENCHMARK(BM_SetDoubleUnchanged);

void BM_LinearScanSetDouble(benchmark::State& state) {
  FillStore();
  const std::string key = "needcoins299 (Transform)";
  double v = 1.5e15;
  for (auto _ : state) {
    Scan(key)->Value = B64X::Encode(plat::Culture::FormatDouble(v));
    v += 1;
  }
}
BENCHMARK(BM_LinearScanSetDouble);

void BM_LinearScanGetDouble(benchmark::State& state) {
  FillStore();
  const std::string key = "needcoins298 (Transform)";
  for (auto _ : state) {
    double v = 0;
    plat::Culture::ParseDouble(B64X::Decode(Scan(key)->Value), v);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_LinearScanGetDouble);

void BM_SetDouble(benchmark::State& state) {
  FillStore();
  const std::string key = "needcoins299 (Transform)";  // the last entry: worst case for a scan
  double v = 1.5e15;
  for (auto _ : state) {
    GameGPS::SetDouble(key, v);
    v += 1;
  }
}
BENCHMARK(BM_SetDouble);

void BM_GetDouble(benchmark::State& state) {
  FillStore();
  const std::string key = "needcoins298 (Transform)";
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::GetDouble(key, 1.0));
}
BENCHMARK(BM_GetDouble);

void BM_GetIntMissing(benchmark::State& state) {
  FillStore();
  const std::string key = "not a key";
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::GetInt(key, 7));
}
BENCHMARK(BM_GetIntMissing);


}  // namespace
