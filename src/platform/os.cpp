/*
 * Answers questions about the player's system from process-wide settings, falling back to
 * environment variables where no override is set. Language and culture are worked out afresh at
 * each call, so a changed override takes effect at once. A culture change also notifies a hook and
 * bumps a counter, which lets cached number formatting notice it. The settings are plain globals
 * without a lock, so setting them must not overlap with reads on another thread.
 */
#include "platform/os.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace plat {
namespace {
std::string g_langOverride;
std::string g_cultureOverride;
bool g_offline = false;
std::string g_version = BOSS_VERSION;
std::string g_dataDir;
bool g_recordUrls = false;
std::string g_lastUrl;

// Returns the first variable that names a real locale; empty values and the C or POSIX locale are
// passed over. With LC_ALL=C.UTF-8 and LANG=ru_RU.UTF-8 the answer is ru_RU.UTF-8.
std::string EnvFirst(std::initializer_list<const char*> names) {
  for (const char* n : names) {
    const char* v = std::getenv(n);
    if (v && *v) {
      std::string s = v;
      // LANGUAGE may hold a colon-separated list: the first entry counts.
      if (std::string(n) == "LANGUAGE") s = s.substr(0, s.find(':'));
      if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
      return s;
    }
  }
  return "";
}
}  // namespace

// Cuts the encoding and modifier, then splits language from the rest. "zh-Hant-TW.UTF-8" becomes
// "zh_Hant_TW", giving "zh" and "Hant_TW", hence ChineseTraditional. A name without a separator
// leaves the rest empty, so plain "zh" is ChineseSimplified.
std::string Os::LanguageFromLocale(const std::string& posixName) {
  std::string s = posixName.substr(0, posixName.find('.'));
  s = s.substr(0, s.find('@'));
  std::replace(s.begin(), s.end(), '-', '_');
  std::string lang = s.substr(0, s.find('_'));
  std::transform(lang.begin(), lang.end(), lang.begin(), ::tolower);
  std::string rest = s.find('_') == std::string::npos ? "" : s.substr(s.find('_') + 1);
  if (lang == "zh") {
    if (rest == "TW" || rest == "HK" || rest == "MO" || rest.rfind("Hant", 0) == 0) return "ChineseTraditional";
    return "ChineseSimplified";
  }
  static const std::pair<const char*, const char*> table[] = {
      {"ru", "Russian"}, {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"en", "English"},
      {"ko", "Korean"},  {"ja", "Japanese"},  {"es", "Spanish"},    {"de", "German"},
      {"fr", "French"},  {"it", "Italian"},   {"pt", "Portuguese"}, {"pl", "Polish"},
      {"tr", "Turkish"}, {"nl", "Dutch"},     {"sv", "Swedish"},    {"fi", "Finnish"},
  };
  for (const auto& [code, name] : table)
    if (lang == code) return name;
  return "Unknown";
}

std::string Os::SystemLanguage() {
  std::string src = g_langOverride.empty() ? EnvFirst({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) : g_langOverride;
  // No language at all (unset, C or POSIX locale) is no language: the game
  // keeps its scene texts until the player picks one.
  if (src.empty()) return "Unknown";
  // Accept plain language names too (--lang Korean).
  static const char* names[] = {"Russian", "Ukrainian", "Belarusian", "English", "Korean", "Japanese",
                                "ChineseTraditional", "ChineseSimplified", "Spanish", "German", "French"};
  // Both sides are lowered for the comparison, but the table's spelling is returned, so "korean"
  // yields "Korean".
  for (const char* n : names) {
    std::string a = src, b = n;
    std::transform(a.begin(), a.end(), a.begin(), ::tolower);
    std::transform(b.begin(), b.end(), b.begin(), ::tolower);
    if (a == b) return n;
  }
  return LanguageFromLocale(src);
}

void Os::SetLanguageOverride(const std::string& posixName) { g_langOverride = posixName; }

std::string Os::CultureName() {
  // Unlike the language lookup this does not consult LANGUAGE, which selects message translations
  // and not number formats.
  std::string src = g_cultureOverride.empty() ? EnvFirst({"LC_ALL", "LC_NUMERIC", "LANG"}) : g_cultureOverride;
  if (src.empty()) return "en-US";
  // "ru_RU.UTF-8" becomes "ru-RU".
  src = src.substr(0, src.find('.'));
  std::replace(src.begin(), src.end(), '_', '-');
  return src;
}

void Os::SetCultureOverride(const std::string& name) {
  // The hook must run before the assignment: CultureName() called from it still gives the old
  // culture, and the generation has not moved yet.
  if (beforeCultureChange_) beforeCultureChange_();
  g_cultureOverride = name;
  ++cultureGeneration_;
}

bool Os::NetworkReachable() { return !g_offline; }
void Os::SetOffline(bool offline) { g_offline = offline; }

std::string Os::AppVersion() { return g_version; }
void Os::SetAppVersion(const std::string& v) { g_version = v; }

std::string Os::DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/boss-ladder";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/boss-ladder";
  return "./boss-ladder-data";
}

// An empty setting means the default, so SetDataDir("") returns to it.
std::string Os::DataDir() { return g_dataDir.empty() ? DefaultDataDir() : g_dataDir; }
void Os::SetDataDir(const std::string& dir) { g_dataDir = dir; }

std::string Os::ExecutableDir() {
  // Taking an error code keeps a failed link read from throwing; it ends as an empty string.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

bool Os::OpenURL(const std::string& url) {
  // The prefix is eight characters, so the size test demands at least one more after it. Bytes are
  // compared as unsigned so that those above 0x7F are not mistaken for control characters.
  bool safe = url.rfind("https://", 0) == 0 && url.size() > 8 &&
              std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
  if (!safe) {
    Log::Warning("refused to open a URL that is not a plain https address");
    return false;
  }
  // Stored before the recorder check, so both modes report it; a refused URL leaves the earlier
  // one in place.
  g_lastUrl = url;
  if (g_recordUrls) return true;
  pid_t pid;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Log::Warning("could not start xdg-open for " + url);
    return false;
  }
  // Reap the opener when it ends so no zombie is left behind.
  std::thread([pid] {
    // Waits on a detached thread so the caller never blocks. `pid` is captured by value because
    // OpenURL may have returned by then.
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void Os::SetUrlRecorder(bool on) { g_recordUrls = on; }
std::string Os::LastOpenedUrl() { return g_lastUrl; }

}  // namespace plat
