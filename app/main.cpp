#include <cstdio>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/log.h"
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
  if (!plat::ApplyOptions(*opts)) return 2;
  RegisterGameScenes();
  plat::Engine& engine = plat::Engine::Get();
  engine.LoadScene(opts->scene.empty() ? FirstSceneName() : opts->scene);
  int rc = 0;
  if (opts->headless) {
    rc = plat::RunHeadless(*opts);
  } else {
    std::fprintf(stderr, "boss-ladder: no window support in this build; run with --headless\n");
    return 2;
  }
  plat::Log::CloseFile();
  return rc;
}
