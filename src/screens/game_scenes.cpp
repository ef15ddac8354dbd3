#include "screens/game_scenes.h"

#include "battle/battle_scene.h"
#include "battle/party_scene.h"
#include "boot/loader.h"
#include "boot/version_check.h"
#include "platform/engine.h"
#include "progression/acvivments.h"
#include "progression/time_system.h"
#include "text/settings_panel.h"

namespace {

// The game scene. Builders add their panels in draw order: the battle at
// the top, the party list under it, overlays (settings) last. The start
// order is pinned by the builders themselves, in build order: the
// background, then the boss cycle, then the party manager (see
// battle/party_scene.h); every other start runs after them in scene order.
void BuildSampleScene(plat::Scene& scene) {
  BuildBattle(scene);
  BuildParty(scene);
  BuildCalendar(scene);
  BuildMissions(scene);
  BuildSettingsPanel(scene);
}

}  // namespace

void RegisterGameScenes() {
  RegisterBootScene();
  RegisterVersionCheckScene();
  plat::Engine::Get().RegisterScene("SampleScene", BuildSampleScene);
}

std::string FirstSceneName() { return "boot"; }
