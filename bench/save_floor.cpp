// A full save of a 300-key store against its floor, measured in the same run:
// the least any save of the same data must do. The floor takes the cached
// key (the save derives it once per process too), encrypts the JSON of the
// same entries, writes a file of the same size with one fsync, renames it
// into place and flushes the folder once. Whatever the save does beyond
// that (masking, the preferences file around the text, the backup copy) is
// the ratio's excess.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/cipher.h"
#include "platform/config.h"
#include "platform/prefs.h"
#include "save/aes.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "store_fill.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder(const char* what) {
  fs::path dir = fs::temp_directory_path() / ("bl-bench-save-" + std::string(what) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Configure() {
  plat::Config::Set("cipher.password", "BenchPassword!16");
  plat::Config::Set("cipher.salt", "BenchSaltValue16");
  plat::Config::Set("cipher.vector", "BenchVectorVal16");
  benchstore::FillStore();
}

bool SyncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void BM_FullSave(benchmark::State& state) {
  Configure();
  fs::path dir = Folder("full");
  plat::Prefs::Open(dir.string());
  for (auto _ : state)
    if (!GameGPS::Save()) state.SkipWithError("save failed");
  state.counters["bytes"] = static_cast<double>(fs::file_size(plat::Prefs::FilePath()));
  fs::remove_all(dir);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveFloor(benchmark::State& state) {
  Configure();
  // The plain entries, as the JSON holds them.
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& e : GameGPS::data.items) entries.emplace_back(e.Key, B64X::Decode(e.Value));
  std::string key;
  if (!plat::cipher::Pbkdf2HmacSha1(GameGPS::Password(), AES::SaltKey(), AES::kIterations, 16, key)) {
    state.SkipWithError("key derivation failed");
    return;
  }
  const std::string iv = AES::VIKey();
  fs::path dir = Folder("floor");
  const std::string target = (dir / "preferences.json").string(), tmp = (dir / ".preferences.json.tmp").string();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = "{\"realtimeSinceStartup\":0,\"items\":[";
    for (const auto& [k, v] : entries) json.append("{\"Key\":\"").append(k).append("\",\"Value\":\"").append(v).append("\"},");
    json.back() = ']';
    json += '}';
    std::string sealed;
    plat::cipher::Aes128CbcEncryptZeroPadded(key, iv, json, sealed);
    std::string file = "{\"profile\":\"" + plat::cipher::Base64Encode(sealed) + "\"}";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = fd >= 0 && ::write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0 && SyncPath(dir.string(), O_RDONLY | O_DIRECTORY);
    if (!ok) state.SkipWithError("floor write failed");
    bytes = file.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
