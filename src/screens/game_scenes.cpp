#include "screens/game_scenes.h"

#include "boot/loader.h"
#include "boot/version_check.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "text/settings_panel.h"

namespace {

// The game scene. Builders add their panels in draw order: the battle at
// the top, the party list under it, overlays (settings) last.
void BuildSampleScene(plat::Scene& scene) {
  scene.Create("Main Camera")->AddComponent<plat::Camera>();
  BuildSettingsPanel(scene);
}

}  // namespace

void RegisterGameScenes() {
  RegisterBootScene();
  RegisterVersionCheckScene();
  plat::Engine::Get().RegisterScene("SampleScene", BuildSampleScene);
}

std::string FirstSceneName() { return "boot"; }
