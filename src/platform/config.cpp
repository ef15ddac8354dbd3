#include "platform/config.h"

#include <filesystem>

#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"

namespace plat {
namespace {
nlohmann::json& Root() {
  static nlohmann::json root = nlohmann::json::object();
  return root;
}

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
  Root() = nlohmann::json::object();
  MergeInto(Root(), j);
  return true;
}

bool Config::Merge(const std::string& path, std::string* error) {
  nlohmann::json j;
  if (!ReadJson(path, j, error)) return false;
  MergeInto(Root(), j);
  return true;
}

void Config::MergeJson(const nlohmann::json& j) { MergeInto(Root(), j); }
void Config::Clear() { Root() = nlohmann::json::object(); }

const nlohmann::json* Config::Find(const std::string& path) {
  const nlohmann::json* cur = &Root();
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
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
  nlohmann::json* cur = &Root();
  size_t start = 0;
  for (;;) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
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
  return j && j->is_string() ? j->get<std::string>() : def;
}
int Config::GetInt(const std::string& path, int def) {
  const auto* j = Find(path);
  return j && j->is_number_integer() ? j->get<int>() : def;
}
double Config::GetDouble(const std::string& path, double def) {
  const auto* j = Find(path);
  return j && j->is_number() ? j->get<double>() : def;
}
bool Config::GetBool(const std::string& path, bool def) {
  const auto* j = Find(path);
  return j && j->is_boolean() ? j->get<bool>() : def;
}

std::vector<std::string> Config::DefaultPaths() {
  // Installed: <prefix>/share/boss-ladder beside <prefix>/bin, wherever the
  // prefix was moved. Run from the build folder: the source tree's copy.
  std::vector<std::string> paths;
  std::string exeDir = Os::ExecutableDir();
  if (!exeDir.empty()) paths.push_back(exeDir + "/" BOSS_DATA_FROM_BIN "/boss-ladder.json");
  if (exeDir.empty() || IsWithin(exeDir, BOSS_BINARY_DIR)) paths.push_back(BOSS_SOURCE_DIR "/config/boss-ladder.json");
  return paths;
}

std::string Config::DefaultPath() {
  auto paths = DefaultPaths();
  for (const auto& p : paths) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return paths.front();
}

}  // namespace plat
