// make-late-save: writes a late-game data folder (the encrypted
// preferences.json the game saves, with its log) for scripts that run the
// game from a late game: `boss-ladder --headless --data-dir DIR ...`.
//   make-late-save --data-dir DIR [--config FILE] [--seed N]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "late_game.h"
#include "platform/app.h"
#include "platform/log.h"
#include "save/aes.h"
#include "save/gamegps.h"

namespace {

constexpr const char* kUsage = "usage: make-late-save --data-dir DIR [--config FILE] [--seed N]\n";

// Hands back the exit status as well as printing, so main can refuse in one return statement. A
// refusal ends with 2, while --help and a finished save end with 0.
int Refuse(const std::string& line) {
  std::fprintf(stderr, "make-late-save: %s\n", line.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<std::string> gameArgs = {"--headless", "--offline", "--lang", "en_US", "--culture", "en-US"};
  bool haveDir = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Both spellings pass: "--seed 5" is two arguments and matches here, "--seed=5" is one and
    // matches by its prefix below. Anything else is refused, so a caller cannot pass on other game
    // flags beside the fixed ones above.
    const bool takesValue = a == "--data-dir" || a == "--config" || a == "--seed";
    const bool joined = a.rfind("--data-dir=", 0) == 0 || a.rfind("--config=", 0) == 0 || a.rfind("--seed=", 0) == 0;
    if (!takesValue && !joined) return Refuse("unknown flag " + plat::PrintableArg(a) + "\n" + kUsage);
    if (takesValue && i + 1 >= args.size()) return Refuse(a + " needs a value");
    haveDir = haveDir || a.rfind("--data-dir", 0) == 0;
    gameArgs.push_back(a);
    // Steps past the value so that the loop does not take it for a flag: with "--seed 5", both go
    // to gameArgs and the next round starts after the 5.
    if (takesValue) gameArgs.push_back(args[++i]);
  }
  if (!haveDir) return Refuse(std::string("--data-dir is required\n") + kUsage);
  std::string error;
  auto opts = plat::ParseArgs(gameArgs, &error);
  if (!opts) return Refuse(error);
  // Tested before the options are applied and the game is played, so a folder with a save is
  // turned down early.
  if (std::filesystem::exists(std::filesystem::path(opts->dataDir) / "preferences.json"))
    return Refuse("the folder " + plat::PrintableArg(opts->dataDir) + " already holds a save; give an empty one");
  // Writes through why without a null test, so the caller must pass a string. The cipher's own
  // reason is kept in the parentheses.
  auto canSave = [](std::string* why) {
    if (AES::SettingsUsable(GameGPS::Password(), why)) return true;
    *why = "no usable cipher settings for the save (" + *why + ")";
    return false;
  };
  if (!plat::ApplyOptions(*opts, canSave)) return 2;
  plat::Log::SetEcho(false);
  // Without --seed the run is the same as with "--seed 1". The log file is closed on both ways
  // out, before the result is printed.
  if (!lategame::MakeLateSave(opts->dataDir, &error, opts->seed.value_or(1))) {
    plat::Log::CloseFile();
    return Refuse("the late game was not reached: " + error);
  }
  plat::Log::CloseFile();
  std::printf("make-late-save: a late game at stage %d saved in %s\n", lategame::kStage,
              plat::PrintableArg(opts->dataDir).c_str());
  return 0;
}
