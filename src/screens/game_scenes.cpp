#include "screens/game_scenes.h"

#include "platform/camera.h"
#include "platform/engine.h"

void RegisterGameScenes() {
  plat::Engine::Get().RegisterScene("empty", [](plat::Scene& s) {
    s.Create("Main Camera")->AddComponent<plat::Camera>();
  });
}

std::string FirstSceneName() { return "empty"; }
