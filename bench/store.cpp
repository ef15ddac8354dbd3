// The save store under its real load: a few hundred keys, dozens of sets and
// gets per frame, a full save every minute. Each store operation runs beside
// its baseline, the same list searched from the front doing the same
// formatting and masking, so one run gives the ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/config.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "save/b64x.h"
#include "save/gamegps.h"

namespace {

constexpr int kKeys = 300;

void FillStore() {
  plat::Log::SetEcho(false);
  plat::Os::SetCultureOverride("en-US");
  GameGPS::ReplaceData(DataState{});
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "needcoins" + std::to_string(i) + " (Transform)";
    if (i % 3 == 0) GameGPS::SetInt(key, i * 7);
    else if (i % 3 == 1) GameGPS::SetDouble(key, 1.2345e12 * i);
    else GameGPS::SetFloat(key, 0.5f * static_cast<float>(i));
  }
}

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

void BM_FullSave(benchmark::State& state) {
  FillStore();
  plat::Config::Set("cipher.password", "BenchPassword!16");
  plat::Config::Set("cipher.salt", "BenchSaltValue16");
  plat::Config::Set("cipher.vector", "BenchVectorVal16");
  auto dir = std::filesystem::temp_directory_path() / ("bl-bench-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  plat::Prefs::Open(dir.string());
  for (auto _ : state) {
    if (!GameGPS::Save()) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

}  // namespace
