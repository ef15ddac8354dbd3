#pragma once
// The engine log: every line goes to <data-dir>/log.txt once a file is
// opened (with a timestamp) and to any capture sink a test installs; the
// terminal (stderr) gets the lines from its level up, by default warnings
// and errors only. Never pass a secret here.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Opens (appends to) a log file and starts the run with a separator line;
  // returns false when it cannot be opened. In the file every line is
  // preceded by its local date and time; once the file passes
  // kRotateBytes it becomes `path`.1 (replacing an older one) and a new
  // file is begun.
  static bool OpenFile(const std::string& path);
  static constexpr long kRotateBytes = 1 << 20;
  static void CloseFile();
  // Keeps stderr quiet (tests and benchmarks); the file and captures still get lines.
  static void SetEcho(bool on);
  // The least level a line needs to reach stderr (Warning unless set;
  // Info with --verbose). The file and captures get every line whatever it is.
  static void SetTerminalLevel(LogLevel level);
  static LogLevel TerminalLevel();
};

// Collects every line written while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view fragment) const;
  // Number of lines equal to `line`.
  int Count(std::string_view line) const;
  void Clear();

 private:
  friend class Log;
  void Add(std::string_view line);
  mutable std::mutex mu_;
  std::vector<std::string> lines_;
};

}  // namespace plat
