/*
 * Turns command-line arguments into options, applies them to the platform's global state and
 * drives the run without a window. Parsing only fills an AppOptions and one error line, so a bad
 * argument is found before any setting or folder is touched. Applying starts with the checks and
 * the configuration, then goes on to the data folder, its lock, the log and the preferences; a
 * false return at any step ends the start-up. The headless run steps the engine at a fixed dt and
 * closes with the quit notification, then the exit work.
 */
#include "platform/app.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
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
// Accepts the text only if the whole of it is a number: from_chars stops at the first character it
// cannot use, so "60x" leaves r.ptr short of the end and is refused. Empty text, a leading space
// and a leading plus fail as well, and so does a minus sign for an unsigned type.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}
}  // namespace

std::string UsageText() {
  return "usage: boss-ladder [flags]   (--flag VALUE and --flag=VALUE are the same)\n"
         "  --headless          run without a window on a virtual clock\n"
         "  --seconds S         run S seconds of game time, then quit as a player closing the game (0: one frame)\n"
         "  --fps N             fixed step of the virtual clock in frames per second (default 60)\n"
         "  --seed N            seed of the random source\n"
         "  --lang NAME         operating-system language (e.g. ru_RU, ko_KR, zh_TW, German)\n"
         "  --culture NAME      number culture (e.g. en-US, ru-RU, de-DE)\n"
         "  --data-dir DIR      where saves and logs live (default $XDG_DATA_HOME/boss-ladder)\n"
         "  --config FILE       configuration merged over the shipped defaults\n"
         "  --offline           behave as if the network were unreachable\n"
         "  --screenshot FILE   write the last frame as PNG (also headless)\n"
         "  --version-check     start with the version-check loading screen\n"
         "  --verbose           print every log line to the terminal, not only warnings and errors\n"
         "  --version           print the game's version and exit\n"
         "  --help              this text\n";
}

std::optional<AppOptions> ParseArgs(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
  auto fail = [&](const std::string& why) {
    *error = "boss-ladder: " + why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    // "--flag=value" is "--flag value".
    std::string a = args[i];
    std::optional<std::string> inlineValue;
    // Only the first equals sign splits, so "--config=a=b" becomes the flag "--config" with the
    // value "a=b".
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = a.substr(eq + 1);
      a.resize(eq);
    }
    const std::string* v = nullptr;
    auto value = [&]() -> bool {
      if (inlineValue) {
        v = &*inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      // Advancing i consumes the next argument, so the loop does not read it again as a flag. It
      // is taken even if it begins with a dash, which lets "--seconds -1" reach the range check
      // and get its own message.
      v = &args[++i];
      return true;
    };
    if (a == "--headless" || a == "--offline" || a == "--help" || a == "-h" || a == "--version" ||
        a == "--version-check" || a == "--verbose") {
      // Without this, "--offline=false" would switch offline mode on.
      if (inlineValue) return fail(a + " takes no value, not " + PrintableArg(*inlineValue));
      if (a == "--headless") o.headless = true;
      if (a == "--offline") o.offline = true;
      if (a == "--help" || a == "-h") o.help = true;
      if (a == "--version") o.version = true;
      if (a == "--version-check") o.scene = "versioncheck";
      if (a == "--verbose") o.verbose = true;
    } else if (a == "--seconds" || a == "--fps" || a == "--seed" || a == "--lang" || a == "--culture" ||
               a == "--data-dir" || a == "--config" || a == "--screenshot") {
      if (!value()) return fail(a + " needs a value");
      if (a == "--seconds") {
        double sec = 0;
        // Written as !(sec >= 0) because a NaN, which from_chars can parse, fails every comparison
        // and would slip past sec < 0; the upper bound turns away infinity too.
        if (!ParseNumber(*v, sec) || !(sec >= 0) || sec > 1e7)
          return fail("--seconds needs a number of seconds >= 0, not " + PrintableArg(*v));
        o.seconds = static_cast<float>(sec);
      } else if (a == "--fps") {
        int n = 0;
        if (!ParseNumber(*v, n) || n < 1 || n > 1000)
          return fail("--fps needs a whole number from 1 to 1000, not " + PrintableArg(*v));
        o.fps = n;
      } else if (a == "--seed") {
        uint64_t n = 0;
        if (!ParseNumber(*v, n)) return fail("--seed needs a non-negative whole number, not " + PrintableArg(*v));
        o.seed = n;
      } else if (v->empty()) {
        return fail(a + " needs a non-empty value");
      } else {
        // Five text flags reach this point and the last branch stands for --screenshot, so another
        // text flag added to the list above needs its own branch here or its value lands in that
        // field.
        std::string& field = a == "--lang"       ? o.lang
                             : a == "--culture"  ? o.culture
                             : a == "--data-dir" ? o.dataDir
                             : a == "--config"   ? o.config
                                                 : o.screenshot;
        field = *v;
      }
    } else {
      return fail("unknown flag " + PrintableArg(args[i]) + " (see --help)");
    }
  }
  return o;
}

namespace {
// Whether a file can be written at `path`, so a run is not played only to
// fail at its end.
bool CanWriteFile(const std::string& path, std::string* why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (fs::is_directory(p, ec)) {
    *why = "it is a folder";
    return false;
  }
  // A bare name such as "shot.png" has an empty parent path and belongs to the working directory.
  fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  if (!fs::is_directory(dir, ec)) {
    *why = "its folder does not exist";
    return false;
  }
  bool exists = fs::exists(p, ec);
  // An existing file must itself be writable; for a new one it is the folder that has to allow it.
  if (::access((exists ? p : dir).c_str(), W_OK) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  return true;
}
}  // namespace

bool ApplyOptions(const AppOptions& o, const StartCheck& check) {
  namespace fs = std::filesystem;
  Log::SetTerminalLevel(o.verbose ? LogLevel::Info : LogLevel::Warning);
  std::string why;
  if (!o.screenshot.empty() && !CanWriteFile(o.screenshot, &why)) {
    std::fprintf(stderr, "boss-ladder: cannot write the screenshot %s: %s\n", PrintableArg(o.screenshot).c_str(),
                 why.c_str());
    return false;
  }
  std::string shipped = Config::DefaultPath();
  std::string shippedError;
  bool haveShipped = Config::LoadDefaults(shipped, &shippedError);
  // A failed load does not stop the start-up here. The reason is kept, because it is either joined
  // to the message of a refusing check or printed as a warning once the check has passed, so a
  // refusal stays on one line.
  if (!haveShipped) {
    shippedError = PrintableArg(shipped) + " " + shippedError;
    Config::Clear();
  }
  if (!o.config.empty() && !Config::Merge(o.config, &why)) {
    std::fprintf(stderr, "boss-ladder: cannot read the configuration %s: %s\n", PrintableArg(o.config).c_str(),
                 why.c_str());
    return false;
  }
  if (check && !check(&why)) {
    std::string where = haveShipped ? "" : "; no shipped configuration (" + shippedError + ")";
    std::fprintf(stderr, "boss-ladder: cannot start: %s%s\n", why.c_str(), where.c_str());
    return false;
  }
  if (!haveShipped)
    std::fprintf(stderr, "boss-ladder: no shipped configuration (%s); using built-in defaults\n",
                 shippedError.c_str());
  if (!o.dataDir.empty()) Os::SetDataDir(o.dataDir);
  std::error_code ec;
  fs::create_directories(Os::DataDir(), ec);
  // A folder that already exists leaves ec clear although create_directories returns false for it,
  // so the error code decides and not the result.
  if (ec) {
    std::fprintf(stderr, "boss-ladder: cannot create data folder %s: %s\n", PrintableArg(Os::DataDir()).c_str(),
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
    std::fprintf(stderr, "boss-ladder: cannot open %s; logging to stderr only\n",
                 PrintableArg(Os::DataDir() + "/log.txt").c_str());
  Prefs::Open(Os::DataDir());
  // Tests whether a seed was given, not its value, so "--seed 0" seeds both generators too.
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
  // One queued answer ends the wait even while other requests are still in flight.
  while (HttpInFlight() > 0 && MainQueue::Empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
}  // namespace

int RunHeadless(const AppOptions& o) {
  Engine& e = Engine::Get();
  float dt = 1.f / static_cast<float>(o.fps);
  double target = o.seconds;
  // "--seconds 0" is one frame, as in the window; without --seconds a
  // headless run would never end, so it is one frame too.
  if (target <= 0) target = dt;
  // Half a frame of slack absorbs rounding in the summed time. With dt 1/60 and a target of 1 s,
  // 59 frames give about 0.983 + 0.008, still below 1, so a 60th runs; then 1.0 + 0.008 ends the
  // loop.
  while (!e.quitting() && Time::timeAsDouble + dt * 0.5 < target) {
    WaitForAnswers();
    e.Frame(dt);
  }
  // Skipped when the notification has already gone out, so it is not sent twice. It has to come
  // before the exit work, which waits for what the notification started.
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
