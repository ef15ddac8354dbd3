#pragma once
// Command-line options of the game executable and the start-up shared by
// the window and headless runs.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printable.h"

namespace plat {

struct AppOptions {
  bool headless = false;
  float seconds = -1;  // not given: until closed (headless: one frame); 0: one frame
  int fps = 60;
  std::optional<uint64_t> seed;
  std::string lang;
  std::string culture;
  std::string dataDir;
  std::string config;
  bool offline = false;
  std::string screenshot;
  std::string scene;  // first scene override (e.g. the version check)
  bool verbose = false;  // every log line on the terminal, not only warnings and errors
  bool help = false;
  bool version = false;
};

// Parses argv ("--flag value" or "--flag=value"). On a bad flag or value
// returns nullopt and sets `error` to one line.
std::optional<AppOptions> ParseArgs(const std::vector<std::string>& args, std::string* error);
std::string UsageText();

// Says whether the loaded configuration lets the game start; false with
// the reason in `why`.
using StartCheck = std::function<bool(std::string* why)>;

// Applies options to the platform: the terminal's log level, configuration,
// data folder, log file, preferences, random seed, language, culture,
// network. `check` runs once the configuration is loaded and before
// anything is written.
// Returns false (with one line on stderr) when the start-up cannot go on.
bool ApplyOptions(const AppOptions& o, const StartCheck& check = {});

// After the quitting notification: lets the work it started that must
// outlive it (the quit save's cloud upload) finish, for at most
// kQuitGraceMs of real time, then one log line; the process may end then.
inline constexpr int kQuitGraceMs = 2000;
void FinishExitWork();

// Runs frames on the virtual clock until `seconds` of game time have passed
// (or the game asked to quit), then delivers the quitting notification.
int RunHeadless(const AppOptions& o);

}  // namespace plat
