/*
 * Sends each log line to stderr, the log file and the live captures, in that order and under one
 * mutex, so lines from different threads do not mix. The same mutex guards the file, its path, its
 * running size and the echo settings. Each capture has a second mutex for its own lines, taken
 * after the global one while writing, so code holding it must not call Log.
 */
#include "platform/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace plat {
namespace {
std::mutex g_mu;
FILE* g_file = nullptr;
std::string g_path;
long g_fileBytes = 0;
bool g_echo = true;
LogLevel g_terminal = LogLevel::Warning;
std::vector<LogCapture*> g_captures;

// "2026-01-31 18:04:05.123", local time.
std::string Stamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t secs = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&secs, &local);
  char buf[40];
  size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms));
  return buf;
}

// Opens g_path for appending; a file already past the limit is rotated
// first. Called with g_mu held.
bool OpenLocked() {
  std::error_code ec;
  auto size = std::filesystem::file_size(g_path, ec);
  // A missing file sets ec and skips the rotation. A failed rename is ignored, and logging goes on
  // in the same file.
  if (!ec && size >= static_cast<uintmax_t>(Log::kRotateBytes)) std::filesystem::rename(g_path, g_path + ".1", ec);
  g_file = std::fopen(g_path.c_str(), "a");
  g_fileBytes = g_file ? std::ftell(g_file) : 0;
  return g_file != nullptr;
}

// Needs g_mu held and g_file open. The flush hands each line to the system, so it survives a crash
// of the program. Size is checked after writing, so a rotated file can pass 1048576 bytes by part
// of its last line. If reopening fails, g_file stays null and later lines skip the file.
void FileLine(const char* prefix, std::string_view line) {
  int n = std::fprintf(g_file, "%s %s%.*s\n", Stamp().c_str(), prefix, static_cast<int>(line.size()), line.data());
  std::fflush(g_file);
  if (n > 0) g_fileBytes += n;
  if (g_fileBytes >= Log::kRotateBytes) {
    std::fclose(g_file);
    g_file = nullptr;
    OpenLocked();
  }
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(g_mu);
  if (g_echo && level >= g_terminal) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (g_file) FileLine(Prefix(level), line);
  for (LogCapture* c : g_captures) c->Add(line);
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(g_mu);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
  g_path = path;
  if (!OpenLocked()) return false;
  int n = std::fprintf(g_file, "===== %s boss-ladder %s =====\n", Stamp().c_str(), BOSS_VERSION);
  std::fflush(g_file);
  if (n > 0) g_fileBytes += n;
  return true;
}

void Log::CloseFile() {
  std::lock_guard lock(g_mu);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void Log::SetEcho(bool on) {
  std::lock_guard lock(g_mu);
  g_echo = on;
}

void Log::SetTerminalLevel(LogLevel level) {
  std::lock_guard lock(g_mu);
  g_terminal = level;
}

LogLevel Log::TerminalLevel() {
  std::lock_guard lock(g_mu);
  return g_terminal;
}

LogCapture::LogCapture() {
  std::lock_guard lock(g_mu);
  g_captures.push_back(this);
}

// Taking g_mu waits for a running Write to finish, so no line is added to a capture that is being
// destroyed.
LogCapture::~LogCapture() {
  std::lock_guard lock(g_mu);
  g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

void LogCapture::Add(std::string_view line) {
  std::lock_guard lock(mu_);
  lines_.emplace_back(line);
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mu_);
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mu_);
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

// Matches whole lines as passed to Log, without timestamp or level prefix: "disk full" does not
// count "disk full again", though Contains would find it.
int LogCapture::Count(std::string_view line) const {
  std::lock_guard lock(mu_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::Clear() {
  std::lock_guard lock(mu_);
  lines_.clear();
}

}  // namespace plat
