#include "platform/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace plat {
namespace fs = std::filesystem;
namespace {
std::string g_dir;
std::map<std::string, std::string> g_values;
bool g_failBeforeRename = false;

bool FsyncPath(const std::string& path, bool dir) {
  int fd = ::open(path.c_str(), dir ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool ParseInto(const std::string& text, std::map<std::string, std::string>& out) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, std::string> m;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_string()) return false;
    m[it.key()] = it.value().get<std::string>();
  }
  out = std::move(m);
  return true;
}
}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, bool keepBackup) {
  fs::path target(path);
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string tmp = (dir / ("." + target.filename().string() + ".tmp")).string();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    Log::Error("cannot write " + tmp);
    return false;
  }
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      Log::Error("cannot write " + tmp);
      return false;
    }
    off += static_cast<size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) {
    ::unlink(tmp.c_str());
    Log::Error("cannot sync " + tmp);
    return false;
  }
  if (g_failBeforeRename) return false;  // simulated crash: temp file left behind
  if (keepBackup && fs::exists(target, ec)) {
    std::string bak = path + ".bak";
    fs::copy_file(target, bak, fs::copy_options::overwrite_existing, ec);
    if (!ec) FsyncPath(bak, false);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    Log::Error("cannot replace " + path);
    return false;
  }
  FsyncPath(dir.string(), true);
  return true;
}

void Prefs::Open(const std::string& dataDir) {
  g_dir = dataDir;
  g_values.clear();
  std::string path = FilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (auto bak = ReadFile(path + ".bak"); bak && ParseInto(*bak, g_values))
      Log::Warning("preferences: main file missing, restored from preferences.json.bak");
    return;
  }
  auto text = ReadFile(path);
  if (text && ParseInto(*text, g_values)) return;
  // Never overwrite an unreadable file silently: keep it for inspection.
  // Never replace an earlier kept copy either.
  std::string aside = path + ".unreadable";
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".unreadable." + std::to_string(n);
  fs::rename(path, aside, ec);
  Log::Error("preferences: " + path + " is unreadable; moved to " + aside);
  if (auto bak = ReadFile(path + ".bak"); bak && ParseInto(*bak, g_values))
    Log::Warning("preferences: restored from preferences.json.bak");
}

std::string Prefs::Dir() { return g_dir; }
std::string Prefs::FilePath() { return (fs::path(g_dir) / "preferences.json").string(); }
bool Prefs::Has(const std::string& key) { return g_values.count(key) != 0; }

std::string Prefs::GetString(const std::string& key, const std::string& def) {
  auto it = g_values.find(key);
  return it == g_values.end() ? def : it->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) { g_values[key] = value; }
void Prefs::Delete(const std::string& key) { g_values.erase(key); }

bool Prefs::Save() {
  if (g_dir.empty()) {
    Log::Error("preferences: no data folder set; nothing written");
    return false;
  }
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : g_values) j[k] = v;
  return WriteFileAtomic(FilePath(), j.dump(), true);
}

void Prefs::FailBeforeRenameForTest(bool on) { g_failBeforeRename = on; }

}  // namespace plat
