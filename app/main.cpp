/*
 * Turns the command line into one run of the game, headless or in a window. Bad arguments, help
 * and version return before anything is set up. Otherwise the options are applied, the scenes
 * registered and the first one loaded, and the result of the chosen loop becomes the exit code.
 * Scenes are registered before LoadScene, which finds them by name.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/audio_sdl.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/render.h"
#include "platform/window.h"
#include "save/aes.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = plat::ParseArgs(args, &error);
  if (!opts) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (opts->help) {
    std::fputs(plat::UsageText().c_str(), stdout);
    return 0;
  }
  if (opts->version) {
    std::printf("boss-ladder %s\n", plat::Os::AppVersion().c_str());
    return 0;
  }
  // Before the sound device and the first scene, whose own lines would bury
  // this one.
  if (!opts->headless) {
    if (int rc = plat::CheckDisplay()) return rc;
  }
  // A game that cannot encrypt its save would play and lose every minute of
  // it: refuse before anything is written.
  auto canSave = [](std::string* why) {
    if (AES::SettingsUsable(GameGPS::Password(), why)) return true;
    *why = "no usable cipher settings for the save (" + *why + ")";
    return false;
  };
  if (!plat::ApplyOptions(*opts, canSave)) return 2;
  // Installed before the first scene loads, so that a sound started during loading already finds
  // the SDL backend. Headless runs skip it.
  if (!opts->headless) plat::Audio::SetBackend(plat::MakeSdlAudio());
  RegisterGameScenes();
  plat::Engine& engine = plat::Engine::Get();
  engine.LoadScene(opts->scene.empty() ? FirstSceneName() : opts->scene);
  int rc = 0;
  if (opts->headless) {
    rc = plat::RunHeadless(*opts);
    // Reached only when the loop returned 0, so a failed run keeps its own code and a failed write
    // turns 0 into 1.
    if (rc == 0 && !opts->screenshot.empty() && !plat::WriteScreenshot(opts->screenshot)) {
      std::fprintf(stderr, "boss-ladder: could not write the screenshot %s\n",
                   plat::PrintableArg(opts->screenshot).c_str());
      rc = 1;
    }
  } else {
    plat::WindowOptions w;
    w.seconds = opts->seconds;
    w.screenshot = opts->screenshot;
    rc = plat::RunWindow(w);
  }
  plat::Log::CloseFile();
  return rc;
}
