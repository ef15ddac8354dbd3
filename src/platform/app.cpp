#include "platform/app.h"

#include <charconv>
#include <chrono>
#include <thread>
#include <cstdio>
#include <filesystem>

#include "platform/ads.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/folder_lock.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"

namespace plat {
namespace {
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}
}  // namespace

std::string UsageText() {
  return "usage: boss-ladder [flags]\n"
         "  --headless          run without a window on a virtual clock\n"
         "  --seconds S         run S seconds of game time, then quit as a player closing the game\n"
         "  --fps N             fixed step of the virtual clock in frames per second (default 60)\n"
         "  --seed N            seed of the random source\n"
         "  --lang NAME         operating-system language (e.g. ru_RU, ko_KR, zh_TW, German)\n"
         "  --culture NAME      number culture (e.g. en-US, ru-RU, de-DE)\n"
         "  --data-dir DIR      where saves and logs live (default $XDG_DATA_HOME/boss-ladder)\n"
         "  --config FILE       configuration merged over the shipped defaults\n"
         "  --offline           behave as if the network were unreachable\n"
         "  --screenshot FILE   write the last frame as PNG (also headless)\n"
         "  --version-check     start with the version-check loading screen\n"
         "  --help              this text\n";
}

std::optional<AppOptions> ParseArgs(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
  auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      *error = "boss-ladder: " + flag + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version-check") {
      o.scene = "versioncheck";
    } else if (a == "--seconds") {
      auto* v = need(i, a);
      if (!v) return std::nullopt;
      double s = 0;
      if (!ParseNumber(*v, s) || !(s >= 0) || s > 1e7) {
        *error = "boss-ladder: --seconds needs a number of seconds >= 0, not '" + *v + "'";
        return std::nullopt;
      }
      o.seconds = static_cast<float>(s);
    } else if (a == "--fps") {
      auto* v = need(i, a);
      if (!v) return std::nullopt;
      int n = 0;
      if (!ParseNumber(*v, n) || n < 1 || n > 1000) {
        *error = "boss-ladder: --fps needs a whole number from 1 to 1000, not '" + *v + "'";
        return std::nullopt;
      }
      o.fps = n;
    } else if (a == "--seed") {
      auto* v = need(i, a);
      if (!v) return std::nullopt;
      uint64_t n = 0;
      if (!ParseNumber(*v, n)) {
        *error = "boss-ladder: --seed needs a non-negative whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--lang" || a == "--culture" || a == "--data-dir" || a == "--config" || a == "--screenshot") {
      auto* v = need(i, a);
      if (!v) return std::nullopt;
      if (v->empty()) {
        *error = "boss-ladder: " + a + " needs a non-empty value";
        return std::nullopt;
      }
      if (a == "--lang") o.lang = *v;
      if (a == "--culture") o.culture = *v;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--config") o.config = *v;
      if (a == "--screenshot") o.screenshot = *v;
    } else {
      *error = "boss-ladder: unknown flag '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  return o;
}

bool ApplyOptions(const AppOptions& o) {
  namespace fs = std::filesystem;
  std::string why;
  if (!Config::LoadDefaults(Config::DefaultPath(), &why))
    std::fprintf(stderr, "boss-ladder: shipped configuration unusable (%s); using built-in defaults\n", why.c_str());
  if (!o.config.empty() && !Config::Merge(o.config, &why)) {
    std::fprintf(stderr, "boss-ladder: cannot read configuration: %s\n", why.c_str());
    return false;
  }
  if (!o.dataDir.empty()) Os::SetDataDir(o.dataDir);
  std::error_code ec;
  fs::create_directories(Os::DataDir(), ec);
  if (ec) {
    std::fprintf(stderr, "boss-ladder: cannot create data folder %s: %s\n", Os::DataDir().c_str(),
                 ec.message().c_str());
    return false;
  }
  // Before anything is written there: a second game on this folder stops
  // here and leaves the first one's files alone.
  if (!FolderLock::Acquire(Os::DataDir(), &why)) {
    std::fprintf(stderr, "boss-ladder: %s\n", why.c_str());
    return false;
  }
  if (!Log::OpenFile(Os::DataDir() + "/log.txt"))
    std::fprintf(stderr, "boss-ladder: cannot open %s/log.txt; logging to stderr only\n", Os::DataDir().c_str());
  Prefs::Open(Os::DataDir());
  if (o.seed) {
    Random::Seed(*o.seed);
    AdNetwork::Seed(*o.seed);
  }
  if (!o.lang.empty()) Os::SetLanguageOverride(o.lang);
  if (!o.culture.empty()) Os::SetCultureOverride(o.culture);
  Os::SetOffline(o.offline);
  return true;
}

namespace {
// The virtual clock runs far ahead of real time, so an HTTP answer would
// land after an arbitrary number of virtual seconds (or after the run has
// ended). A headless frame therefore waits for requests in flight: every
// answer reaches the game at the first frame after it was asked for, which
// keeps a seeded run reproducible. The wait is bounded by the requests' own
// timeouts; this cap only guards against a stuck worker.
void WaitForAnswers() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (HttpInFlight() > 0 && MainQueue::Empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
}  // namespace

int RunHeadless(const AppOptions& o) {
  Engine& e = Engine::Get();
  float dt = 1.f / static_cast<float>(o.fps);
  double target = o.seconds;
  // Without --seconds a headless run would never end: treat it as one frame.
  if (target <= 0) target = dt;
  while (!e.quitting() && Time::timeAsDouble + dt * 0.5 < target) {
    WaitForAnswers();
    e.Frame(dt);
  }
  if (!e.quitNotified()) e.NotifyQuit();
  FinishExitWork();
  return 0;
}

void FinishExitWork() {
  if (!MainQueue::DrainBeforeExit(std::chrono::milliseconds(kQuitGraceMs)))
    Log::Warning("quit: the cloud upload of the last save did not finish within " +
                 std::to_string(kQuitGraceMs / 1000) + " s; the cloud copy keeps the save before it");
}

}  // namespace plat
