#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace plat {
namespace {
std::mutex g_mu;
FILE* g_file = nullptr;
bool g_echo = true;
std::vector<LogCapture*> g_captures;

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
  if (g_echo) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (g_file) {
    std::fprintf(g_file, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    std::fflush(g_file);
  }
  for (LogCapture* c : g_captures) c->Add(line);
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(g_mu);
  if (g_file) std::fclose(g_file);
  g_file = std::fopen(path.c_str(), "a");
  return g_file != nullptr;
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

LogCapture::LogCapture() {
  std::lock_guard lock(g_mu);
  g_captures.push_back(this);
}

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

int LogCapture::Count(std::string_view line) const {
  std::lock_guard lock(mu_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::Clear() {
  std::lock_guard lock(mu_);
  lines_.clear();
}

}  // namespace plat
