// The save store under its real load: a few hundred keys, dozens of sets and
// gets per frame (the full save is in save_floor.cpp). Each operation runs beside
// its baseline, the same list searched from the front doing the same
// formatting, masking and parsing, so one run gives the ratio.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

const std::string kLastKey = "needcoins299 (Transform)";  // the last entry: worst case for a scan
const std::string kDoubleKey = "needcoins298 (Transform)";

// A step that changes the 15-digit text of 1.5e15 every time.
constexpr double kSetStart = 1.5e15, kSetStep = 10;

void BM_SetDoubleUnchanged(benchmark::State& state) {
  FillStore();
  GameGPS::SetDouble(kLastKey, 1.5e15);
  for (auto _ : state) GameGPS::SetDouble(kLastKey, 1.5e15);
}
BENCHMARK(BM_SetDoubleUnchanged);

// The same through a kept key, as the components write theirs every frame.
void BM_SetDoubleUnchangedKeptKey(benchmark::State& state) {
  FillStore();
  const StoreKey key(kLastKey);
  GameGPS::SetDouble(key, 1.5e15);
  for (auto _ : state) GameGPS::SetDouble(key, 1.5e15);
}
BENCHMARK(BM_SetDoubleUnchangedKeptKey);

// Every key of the store written again with its value, one after another as a
// frame's writes come, by name and through kept keys; items are writes.
template <typename Key>
void UnchangedPass(benchmark::State& state, const std::vector<Key>& keys) {
  for (auto _ : state)
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 3 == 0) GameGPS::SetInt(keys[i], static_cast<int32_t>(i * 7));
      else if (i % 3 == 1) GameGPS::SetDouble(keys[i], 1.2345e12 * static_cast<double>(i));
      else GameGPS::SetFloat(keys[i], 0.5f * static_cast<float>(i));
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(keys.size()));
}

void BM_UnchangedPassByName(benchmark::State& state) {
  FillStore();
  std::vector<std::string> keys;
  for (const SaveData& e : GameGPS::data.items) keys.push_back(e.Key);
  UnchangedPass(state, keys);
}
BENCHMARK(BM_UnchangedPassByName);

void BM_UnchangedPassKeptKeys(benchmark::State& state) {
  FillStore();
  std::vector<StoreKey> keys;
  for (const SaveData& e : GameGPS::data.items) keys.emplace_back(e.Key);
  UnchangedPass(state, keys);
}
BENCHMARK(BM_UnchangedPassKeptKeys);

void BM_SetDouble(benchmark::State& state) {
  FillStore();
  double v = kSetStart;
  for (auto _ : state) {
    GameGPS::SetDouble(kLastKey, v);
    v += kSetStep;
  }
}
BENCHMARK(BM_SetDouble);

void BM_LinearScanSetDouble(benchmark::State& state) {
  FillStore();
  double v = kSetStart;
  for (auto _ : state) {
    Scan(kLastKey)->Value = B64X::Encode(plat::Culture::FormatDouble(v));
    v += kSetStep;
  }
}
BENCHMARK(BM_LinearScanSetDouble);

// Lookup alone, from the key string the caller keeps (as the components do).
void BM_FindKey(benchmark::State& state) {
  FillStore();
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::data.Find(kDoubleKey));
}
BENCHMARK(BM_FindKey);

void BM_LinearScanFindKey(benchmark::State& state) {
  FillStore();
  for (auto _ : state) benchmark::DoNotOptimize(Scan(kDoubleKey));
}
BENCHMARK(BM_LinearScanFindKey);

// A cold read: the key comes in a text the store has not seen (one of more
// copies than it remembers places for) and the entry's masked text changed
// since the last read, so it is found, unmasked and parsed anew. Both sides
// pay the same rewrite of the entry.
struct ColdRead {
  static constexpr size_t kCopies = 8192;
  std::vector<std::string> keys = std::vector<std::string>(kCopies, kDoubleKey);
  std::string masked[2];
  size_t pos = 0;
  size_t i = 0;
  ColdRead() {
    FillStore();
    pos = GameGPS::data.Find(kDoubleKey);
    masked[0] = B64X::Encode(plat::Culture::FormatDouble(1.2345e12 * 298));
    masked[1] = B64X::Encode(plat::Culture::FormatDouble(1.2345e12 * 298 + 1));
  }
  const std::string& Next() {
    GameGPS::data.items[pos].Value = masked[i & 1];
    return keys[i++ % kCopies];
  }
};

void BM_GetDoubleCold(benchmark::State& state) {
  ColdRead cold;
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::GetDouble(cold.Next(), 1.0));
}
BENCHMARK(BM_GetDoubleCold);

void BM_LinearScanGetDouble(benchmark::State& state) {
  ColdRead cold;
  for (auto _ : state) {
    double v = 0;
    plat::Culture::ParseDouble(B64X::Decode(Scan(cold.Next())->Value), v);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_LinearScanGetDouble);

// The common case in a frame: the same key, the value read before.
void BM_GetDoubleRemembered(benchmark::State& state) {
  FillStore();
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::GetDouble(kDoubleKey, 1.0));
}
BENCHMARK(BM_GetDoubleRemembered);

void BM_GetIntMissing(benchmark::State& state) {
  FillStore();
  const std::string key = "not a key";
  for (auto _ : state) benchmark::DoNotOptimize(GameGPS::GetInt(key, 7));
}
BENCHMARK(BM_GetIntMissing);

}  // namespace
