#include "screens/game_scenes.h"

#include "attributes/attributes_scene.h"
#include "battle/battle_scene.h"
#include "battle/party_scene.h"
#include "boot/loader.h"
#include "boot/version_check.h"
#include "items/buy_script.h"
#include "items/items_scene.h"
#include "platform/engine.h"
#include "progression/acvivments.h"
#include "progression/prestige_panel.h"
#include "progression/progression_scene.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "screens/ads_scene.h"
#include "screens/standin_tabs.h"
#include "stones/stones_scene.h"
#include "text/settings_panel.h"

namespace {

// Captions of the stand-in tab row, in the language order of lang::kCodes.
constexpr lang::Texts kPartyTab = {"Партия", "Party", "파티원", "パーティ", "隊伍", "Grupo", "Party"};
constexpr lang::Texts kSpellsTab = {"Заклинания", "Spells", "스킬", "スキル", "技能", "Hechizos", "Zauber"};
constexpr lang::Texts kJobsTab = {"Работа", "Jobs", "N잡", "残業", "工作", "Trabajos", "Arbeit"};
constexpr lang::Texts kLeaderTab = {"Лидер", "Leader", "모르반 단장", "リーダー", "領導者", "Líder", "Führer"};

// The game scene. Builders add their panels in draw order: the battle at
// the top, the party list and the progression panels under it (switched by
// the tab row at the bottom), the inventory window over them, the ads,
// overlays (settings) last. The start order is pinned by the builders themselves, in
// build order: the background, then the boss cycle, then the party manager
// (see battle/party_scene.h); every other start runs after them in scene
// order.
void BuildSampleScene(plat::Scene& scene) {
  // Reached through the version-check screen the store was never started;
  // the game must continue the stored game, not save defaults over it.
  GameGPS::EnsureLocalLoaded();
  BuildBattle(scene);
  PartyScene party = BuildParty(scene, {kBattleAreaBottom, standin::kBarTop - kBattleAreaBottom});
  ProgressionScene progression = BuildProgression(scene, {kBattleAreaBottom, standin::kBarTop - kBattleAreaBottom});
  standin::AddTab(scene, kPartyTab, party.panel);
  standin::AddTab(scene, kSpellsTab, progression.skillsPanel);
  standin::AddTab(scene, kJobsTab, progression.questsPanel);
  standin::AddTab(scene, kLeaderTab, progression.leaderPanel);
  BuildCalendar(scene);
  BuildMissions(scene);
  BuildItems(scene);
  BuildRebirth(scene);
  BuildGemShop(scene);
  BuildAds(scene);
  // The two permanent-bonus panels cover the ad button while open.
  BuildStonesPanel(scene);
  BuildAttributesPanel(scene);
  BindProgressionOpeners(scene);
  BuildSettingsPanel(scene);
  MakeRoomForTheBanner(scene);
}

}  // namespace

void RegisterGameScenes() {
  RegisterBootScene();
  RegisterVersionCheckScene();
  plat::Engine::Get().RegisterScene("SampleScene", BuildSampleScene);
}

std::string FirstSceneName() { return "boot"; }
