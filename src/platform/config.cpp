#include "platform/config.h"

#include <filesystem>

#include "platform/json_read.h"
#include "platform/log.h"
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
// when the caller reports it itself, else to the log: one line either way.
bool ReadJson(const std::string& path, nlohmann::json& out, std::string* error) {
  std::string why;
  auto text = ReadFile(path);
  std::optional<nlohmann::json> j;
  if (!text)
    why = "cannot open " + path;
  else if (!(j = ParseJsonLimited(*text, &why)))
    why = path + " is refused: " + why;
  else if (!j->is_object())
    why = path + " is not a JSON object";
  if (why.empty()) {
    out = std::move(*j);
    return true;
  }
  if (error)
    *error = why;
  else
    Log::Error("config: " + why + "; ignored");
  return false;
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

std::string Config::DefaultPath() {
  namespace fs = std::filesystem;
  for (const char* p : {BOSS_SOURCE_DIR "/config/boss-ladder.json", "/usr/share/boss-ladder/boss-ladder.json"}) {
    std::error_code ec;
    if (fs::exists(p, ec)) return p;
  }
  return BOSS_SOURCE_DIR "/config/boss-ladder.json";
}

}  // namespace plat
