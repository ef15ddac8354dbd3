// A full save of a 300-key store against its floor, all in one loop so that
// a change of the disk's sync cost during the run enters both sides alike.
// The floor is the crash-safe replace of the same bytes: write a temp file,
// fsync it, rename it into place, fsync the folder. Beside it, a single
// fsync'd write of those bytes in place, the least any durable write does.
// Whatever the save does beyond the floor (masking, encryption, the
// preferences text around it, the backup copy) is the ratio's excess.
//
// The reported time is the save's; the counters give the floor's and the
// single write's mean times and the save's ratio to each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/config.h"
#include "platform/prefs.h"
#include "save/gamegps.h"
#include "store_fill.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path Folder(const char* what) {
  fs::path dir = fs::temp_directory_path() / ("bl-bench-save-" + std::string(what) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

bool SyncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteSynced(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  return ok;
}

bool ReplaceSafely(const fs::path& dir, const std::string& bytes) {
  const std::string target = (dir / "preferences.json").string(), tmp = (dir / ".preferences.json.tmp").string();
  return WriteSynced(tmp, bytes) && std::rename(tmp.c_str(), target.c_str()) == 0 &&
         SyncPath(dir.string(), O_RDONLY | O_DIRECTORY);
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_SaveAgainstFloor(benchmark::State& state) {
  plat::Config::Set("cipher.password", "BenchPassword!16");
  plat::Config::Set("cipher.salt", "BenchSaltValue16");
  plat::Config::Set("cipher.vector", "BenchVectorVal16");
  benchstore::FillStore();
  const fs::path saveDir = Folder("full"), floorDir = Folder("floor"), writeDir = Folder("write");
  plat::Prefs::Open(saveDir.string());
  if (!GameGPS::Save()) return state.SkipWithError("save failed");
  std::ifstream in(plat::Prefs::FilePath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string single = (writeDir / "preferences.json").string();

  double save = 0, floor = 0, write = 0;
  bool flip = false;
  for (auto _ : state) {
    // The order flips every round, so the save does not always follow the
    // others' syncs, nor always precede them.
    double s = 0, f = 0, w = 0;
    auto timeSave = [&] {
      const auto t = Clock::now();
      if (!GameGPS::Save()) state.SkipWithError("save failed");
      s = Seconds(t);
    };
    auto timeFloor = [&] {
      const auto t = Clock::now();
      if (!ReplaceSafely(floorDir, bytes)) state.SkipWithError("floor write failed");
      f = Seconds(t);
    };
    auto timeWrite = [&] {
      const auto t = Clock::now();
      if (!WriteSynced(single, bytes)) state.SkipWithError("single write failed");
      w = Seconds(t);
    };
    if (flip) {
      timeWrite();
      timeFloor();
      timeSave();
    } else {
      timeSave();
      timeFloor();
      timeWrite();
    }
    flip = !flip;
    state.SetIterationTime(s);
    save += s;
    floor += f;
    write += w;
  }
  const auto n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["write_ms"] = write / n * 1e3;
    state.counters["to_floor"] = floor > 0 ? save / floor : 0;
    state.counters["to_write"] = write > 0 ? save / write : 0;
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (const fs::path& d : {saveDir, floorDir, writeDir}) fs::remove_all(d);
}
BENCHMARK(BM_SaveAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
