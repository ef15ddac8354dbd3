#include "platform/prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_read.h"
#include "platform/json_write.h"
#include "platform/log.h"

namespace plat {
namespace fs = std::filesystem;
namespace {
std::string g_dir;
std::map<std::string, std::string> g_values;
std::optional<WriteStep> g_stopAfter;
bool g_keepBackupOnce = false;
std::atomic<unsigned> g_tempCounter{0};

bool StopsAfter(WriteStep step) { return g_stopAfter && *g_stopAfter == step; }

bool FsyncPath(const std::string& path, bool dir) {
  int fd = ::open(path.c_str(), dir ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A temp name no other writer (another instance, another thread) can share:
// ".<base>.<pid>.<n>.tmp" in `dir`.
std::string TempName(const fs::path& dir, const std::string& base) {
  return (dir / ("." + base + "." + std::to_string(::getpid()) + "." + std::to_string(++g_tempCounter) + ".tmp"))
      .string();
}

// Creates a fresh temp file next to `base`; -1 when the folder refuses.
int CreateTemp(const fs::path& dir, const std::string& base, std::string& name) {
  for (int tries = 0; tries < 100; ++tries) {
    name = TempName(dir, base);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    off += static_cast<size_t>(n);
  }
  return true;
}

// Makes the current `target` also `target`.bak without ever leaving a
// partial .bak: a second name for the same (already synced) file, renamed
// into place. Where the file system has no hard links, a synced copy takes
// the link's place. A failure keeps the earlier .bak and is only logged: the
// main write can still go on.
bool RotateBackup(const fs::path& dir, const fs::path& target) {
  std::string bak = target.string() + ".bak";
  std::string link = TempName(dir, target.filename().string() + ".bak");
  if (::link(target.c_str(), link.c_str()) != 0) {
    std::error_code ec;
    fs::copy_file(target, link, fs::copy_options::overwrite_existing, ec);
    if (ec || !FsyncPath(link, false)) {
      ::unlink(link.c_str());
      Log::Warning("cannot refresh " + bak + "; the earlier copy stays");
      return true;
    }
  }
  if (StopsAfter(WriteStep::BackupLinked)) return false;
  if (::rename(link.c_str(), bak.c_str()) != 0) {
    ::unlink(link.c_str());
    Log::Warning("cannot refresh " + bak + "; the earlier copy stays");
    return true;
  }
  return !StopsAfter(WriteStep::BackupReplaced);
}

// Temp files of writers that died mid-write (their process is gone), of
// `base` or, with an empty `base`, of every file in `dir`.
void RemoveStaleTemps(const fs::path& dir, const std::string& base) {
  std::error_code ec;
  const std::string prefix = "." + base + (base.empty() ? "" : ".");
  auto digits = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::string f = e.path().filename().string();
    if (f.rfind(prefix, 0) != 0 || !f.ends_with(".tmp")) continue;
    // ".<base>.<pid>.<n>.tmp"
    std::string rest = f.substr(0, f.size() - 4);
    const size_t nDot = rest.rfind('.');
    if (nDot == std::string::npos || nDot == 0 || !digits(rest.substr(nDot + 1))) continue;
    rest.resize(nDot);
    const size_t pidDot = rest.rfind('.');
    if (pidDot == std::string::npos || pidDot == 0) continue;
    std::string pidText = rest.substr(pidDot + 1);
    if (!digits(pidText) || pidText.size() > 9) continue;
    long pid = std::strtol(pidText.c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
  }
}

bool ParseInto(const std::string& text, std::map<std::string, std::string>& out) {
  auto j = ParseJsonLimited(text);
  if (!j || !j->is_object()) return false;
  std::map<std::string, std::string> m;
  for (auto it = j->begin(); it != j->end(); ++it) {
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

std::string FreeAsideName(const std::string& path) {
  std::error_code ec;
  std::string aside = path + ".unreadable";
  for (int n = 2; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n)
    aside = path + ".unreadable." + std::to_string(n);
  return aside;
}

bool MoveAside(const std::string& path, const std::string& what) {
  std::string aside = FreeAsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (!ec) {
    Log::Error(what + " " + path + " is unreadable; moved to " + aside);
    return true;
  }
  Log::Error(what + " " + path + " is unreadable; it could not be moved to " + aside + " (" + ec.message() +
             ") and stays where it is");
  return false;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, bool keepBackup) {
  fs::path target(path);
  fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string tmp;
  int fd = CreateTemp(dir, target.filename().string(), tmp);
  if (fd < 0) {
    Log::Error("cannot write a temp file beside " + path);
    return false;
  }
  if (!WriteAll(fd, bytes)) {
    ::close(fd);
    ::unlink(tmp.c_str());
    Log::Error("cannot write " + tmp);
    return false;
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) {
    ::unlink(tmp.c_str());
    Log::Error("cannot sync " + tmp);
    return false;
  }
  if (StopsAfter(WriteStep::TempWritten)) return false;  // simulated crash: temp file left behind
  if (keepBackup && fs::exists(target, ec) && !RotateBackup(dir, target)) return false;
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    Log::Error("cannot replace " + path);
    return false;
  }
  if (StopsAfter(WriteStep::Replaced)) return false;
  FsyncPath(dir.string(), true);
  return true;
}

void StopWritesAfterForTest(std::optional<WriteStep> step) { g_stopAfter = step; }

void RemoveDeadWritersTemps(const std::string& dir) { RemoveStaleTemps(dir, ""); }

void Prefs::Open(const std::string& dataDir) {
  g_dir = dataDir;
  g_values.clear();
  g_keepBackupOnce = false;
  std::string path = FilePath();
  std::error_code ec;
  RemoveStaleTemps(dataDir, "preferences.json");
  if (!fs::exists(path, ec)) {
    if (auto bak = ReadFile(path + ".bak"); bak && ParseInto(*bak, g_values))
      Log::Warning("preferences: main file missing, restored from preferences.json.bak");
    return;
  }
  auto text = ReadFile(path);
  if (text && ParseInto(*text, g_values)) return;
  // Never overwrite an unreadable file silently: keep it for inspection.
  // Should it have to stay in place, the next save must not make it the .bak
  // over the readable one.
  if (!MoveAside(path, "preferences:")) g_keepBackupOnce = true;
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

void Prefs::KeepBackupAtNextSave() { g_keepBackupOnce = true; }

std::string Prefs::BackupString(const std::string& key) {
  std::map<std::string, std::string> values;
  auto text = ReadFile(FilePath() + ".bak");
  if (!text || !ParseInto(*text, values)) return "";
  auto it = values.find(key);
  return it == values.end() ? "" : it->second;
}

bool Prefs::Save() {
  if (g_dir.empty()) {
    Log::Error("preferences: no data folder set; nothing written");
    return false;
  }
  // One object of texts in key order, as the JSON library writes it; built by
  // hand since the save text in it runs to tens of kilobytes.
  std::string text = "{";
  for (const auto& [k, v] : g_values) {
    if (text.size() > 1) text += ',';
    AppendJsonString(text, k);
    text += ':';
    AppendJsonString(text, v);
  }
  text += '}';
  bool written = WriteFileAtomic(FilePath(), text, !g_keepBackupOnce);
  if (written) g_keepBackupOnce = false;
  return written;
}

void Prefs::FailBeforeRenameForTest(bool on) {
  StopWritesAfterForTest(on ? std::optional<WriteStep>(WriteStep::TempWritten) : std::nullopt);
}

}  // namespace plat
