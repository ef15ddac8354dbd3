/*
 * Keeps the whole configuration as one JSON tree that files, merges and single settings write into
 * and the typed getters read by dotted path. A file is parsed and checked before the tree is
 * touched, so a refused one changes nothing. Each getter goes through Find, and a value it cannot
 * use is reported once and replaced by the caller's default. Every change to the tree also clears
 * the set of reported keys, so a value that is still wrong is reported again. The mutex guards
 * that set, not the tree.
 */
#include "platform/config.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/printable.h"

namespace plat {
namespace {
nlohmann::json& Root() {
  static nlohmann::json root = nlohmann::json::object();
  return root;
}

// Objects merge key by key; anything else, arrays and null included, replaces the old value whole.
// {"a":{"x":1,"y":2}} merged with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
void MergeInto(nlohmann::json& dst, const nlohmann::json& src) {
  if (!src.is_object()) return;
  for (auto it = src.begin(); it != src.end(); ++it) {
    if (it.value().is_object() && dst.contains(it.key()) && dst[it.key()].is_object())
      MergeInto(dst[it.key()], it.value());
    else
      dst[it.key()] = it.value();
  }
}

// Reads one configuration file. The reason of a failure goes to `error`
// when the caller reports it itself (naming the path as it sees fit), else to
// the log with the path: one line either way.
bool ReadJson(const std::string& path, nlohmann::json& out, std::string* error) {
  std::string why;
  auto text = ReadFile(path);
  std::optional<nlohmann::json> j;
  if (!text)
    why = "cannot be opened";
  else if (!(j = ParseJsonLimited(*text, &why)))
    why = "refused: " + why;
  else if (!j->is_object())
    why = "not a JSON object";
  // An empty `why` is the sign of success, so each failure above must set a text; the "refused: "
  // prefix ensures it even if the parser gives no reason.
  if (why.empty()) {
    out = std::move(*j);
    return true;
  }
  if (error)
    *error = why;
  else
    Log::Error("config: " + path + ": " + why + "; ignored");
  return false;
}

// The keys already reported since the configuration last changed.
std::mutex g_reportedMu;
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}
void ForgetReported() {
  std::lock_guard<std::mutex> lock(g_reportedMu);
  Reported().clear();
}

// One line for a value the game cannot use, once per key.
void ReportUnusable(const std::string& path, const nlohmann::json& v, const std::string& wanted,
                    const std::string& used) {
  {
    // The inner block releases the lock before the log is written. The insertion is both test and
    // mark, so of two threads meeting the same key just one reports it.
    std::lock_guard<std::mutex> lock(g_reportedMu);
    if (!Reported().insert(path).second) return;
  }
  // Matches the "cipher" key and all below it, but not a name such as "ciphers". The line leaves
  // out both the value and the default, which could be a secret.
  if (path == "cipher" || path.rfind("cipher.", 0) == 0) {
    Log::Warning("config: " + path + " is not " + wanted + "; ignored");
    return;
  }
  Log::Warning("config: " + path + ": " + ShownConfigValue(v) + " is not " + wanted + "; using " + used);
}

// JSON's short form keeps the default bounds readable: 1e308 prints as 1e+308, where
// std::to_string would write over 300 digits.
std::string Number(double v) {
  nlohmann::json j = v;
  return j.dump();
}

// Compares whole path components after resolving links and dots. From /a/build, /a/build/bin is
// "bin" and lies within, while /a/build2 is "../build2" and does not, though a plain prefix test
// would accept it.
bool IsWithin(const std::string& path, const std::string& folder) {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(path, ec);
  auto f = std::filesystem::weakly_canonical(folder, ec);
  auto rel = p.lexically_relative(f);
  return !ec && !rel.empty() && *rel.begin() != "..";
}
}  // namespace

bool Config::LoadDefaults(const std::string& path, std::string* error) {
  nlohmann::json j;
  if (!ReadJson(path, j, error)) return false;
  // Defaults replace whatever was loaded, earlier merges and Set values included, so they must be
  // loaded before the user file.
  Root() = nlohmann::json::object();
  MergeInto(Root(), j);
  ForgetReported();
  return true;
}

bool Config::Merge(const std::string& path, std::string* error) {
  nlohmann::json j;
  if (!ReadJson(path, j, error)) return false;
  MergeInto(Root(), j);
  ForgetReported();
  return true;
}

void Config::MergeJson(const nlohmann::json& j) {
  MergeInto(Root(), j);
  ForgetReported();
}
void Config::Clear() {
  Root() = nlohmann::json::object();
  ForgetReported();
}

// The pointer leads into the live tree, so don't keep it across a change to the configuration. A
// key holding null is found and differs from a missing one: the getters report it.
const nlohmann::json* Config::Find(const std::string& path) {
  const nlohmann::json* cur = &Root();
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Arrays stop the walk here too, so a path cannot index into one.
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(part);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return cur;
}

void Config::Set(const std::string& path, nlohmann::json value) {
  ForgetReported();
  nlohmann::json* cur = &Root();
  size_t start = 0;
  for (;;) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // A missing parent arrives here as null and becomes an object. A parent holding a plain value
    // is overwritten: setting "a.b" while "a" is 5 discards the 5.
    if (!cur->is_object()) *cur = nlohmann::json::object();
    if (dot == std::string::npos) {
      (*cur)[part] = std::move(value);
      return;
    }
    cur = &(*cur)[part];
    start = dot + 1;
  }
}

std::string Config::GetString(const std::string& path, const std::string& def) {
  const auto* j = Find(path);
  if (!j) return def;
  if (j->is_string()) return j->get<std::string>();
  ReportUnusable(path, *j, "a text", ShownConfigValue(def));
  return def;
}
int Config::GetInt(const std::string& path, int def, int lo, int hi) {
  const auto* j = Find(path);
  if (!j) return def;
  // A number stored as floating point, such as 5.0, is refused even when it is whole.
  if (j->is_number_integer()) {
    // Unsigned values beyond the signed 64-bit range are beyond every int too.
    if (!j->is_number_unsigned() || j->get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)) {
      const int64_t v = j->get<int64_t>();
      if (v >= lo && v <= hi) return static_cast<int>(v);
    }
  }
  ReportUnusable(path, *j, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi),
                 std::to_string(def));
  return def;
}
double Config::GetDouble(const std::string& path, double def, double lo, double hi) {
  const auto* j = Find(path);
  if (!j) return def;
  // Whole numbers are accepted as well, so 2 serves where 2.0 is meant.
  if (j->is_number()) {
    const double v = j->get<double>();
    if (std::isfinite(v) && v >= lo && v <= hi) return v;
  }
  ReportUnusable(path, *j, "a number from " + Number(lo) + " to " + Number(hi), Number(def));
  return def;
}
bool Config::GetBool(const std::string& path, bool def) {
  const auto* j = Find(path);
  if (!j) return def;
  if (j->is_boolean()) return j->get<bool>();
  ReportUnusable(path, *j, "true or false", def ? "true" : "false");
  return def;
}

std::string ShownConfigValue(const nlohmann::json& v) {
  // The replace handler substitutes invalid UTF-8; the default one would throw while a warning is
  // being built.
  return PrintableText(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40);
}

std::vector<std::string> Config::DefaultPaths() {
  // Installed: <prefix>/share/boss-ladder beside <prefix>/bin, wherever the
  // prefix was moved. Run from the build folder: the source tree's copy.
  std::vector<std::string> paths;
  std::string exeDir = Os::ExecutableDir();
  if (!exeDir.empty()) paths.push_back(exeDir + "/" BOSS_DATA_FROM_BIN "/boss-ladder.json");
  // With no known executable folder this path is added regardless, so the list has at least one
  // entry, which DefaultPath relies on when it takes the front.
  if (exeDir.empty() || IsWithin(exeDir, BOSS_BINARY_DIR)) paths.push_back(BOSS_SOURCE_DIR "/config/boss-ladder.json");
  return paths;
}

std::string Config::DefaultPath() {
  auto paths = DefaultPaths();
  for (const auto& p : paths) {
    // The error code overload makes an unreadable location count as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return paths.front();
}

}  // namespace plat
