#include "screens/game_scenes.h"

#include <string_view>

#include "attributes/attributes_scene.h"
#include "attributes/runes_script.h"
#include "battle/battle_scene.h"
#include "battle/party_scene.h"
#include "battle/spawnboss.h"
#include "boot/loader.h"
#include "boot/version_check.h"
#include "items/buy_script.h"
#include "items/inventory.h"
#include "items/items_scene.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/acvivments.h"
#include "progression/prestige_panel.h"
#include "progression/progression_scene.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "screens/about_panel.h"
#include "screens/ad_network_reward.h"
#include "screens/ads_scene.h"
#include "screens/ask_review.h"
#include "screens/camera_constant_width.h"
#include "screens/captions.h"
#include "screens/custom_toggle.h"
#include "screens/panel_enable.h"
#include "screens/tutorial_script.h"
#include "stones/artifacts.h"
#include "stones/stones_scene.h"
#include "text/settings_panel.h"
#include "text/ui_kit.h"

namespace {

template <typename T>
void Bind(plat::Button* b, T* target, void (T::*op)()) {
  if (!b || !target) return;
  plat::Ref<T> ref(target);
  b->AddListener([ref, op] {
    if (auto* t = ref.get()) (t->*op)();
  });
}

// The settings screen's parts that belong to the screens around the battle:
// the toggles in its slots, the tutorial button and the option caption
// under its open button.
void CompleteSettings(plat::Scene& s, const MainTabs& tabs, TutorialScript* tutorial) {
  BuildSettingsToggles(s);
  if (auto* button = s.Find("TutorialButton")) {
    auto* b = button->GetComponent<plat::Button>();
    Bind(b, s.FindComponent<SettOp>(), &SettOp::ClosePanelSett);
    Bind(b, tutorial, &TutorialScript::TutorialFromSettings);
  }
  // The caption hangs under the button, so it moves with it.
  if (auto* open = s.Find("SettingsButton"))
    tabs.tabs->option = uikit::Label(s, "SettingsButtonCaption", open, {-20, 102, 140, 34}, "Option", 26);
}

// Hides a builder's stop-gap open button, now that an entry opens its panel.
void RetireOpenButton(plat::Scene& s, std::string_view name) {
  if (auto* o = s.Find(name)) o->SetActive(false);
}

// The calendar opens from the rewards entry, which its time check enables;
// its title and collect caption are the tabs' to write.
void AttachCalendar(plat::Scene& s, const MainTabs& tabs) {
  auto* ts = s.FindComponent<TimeSystem>();
  if (!ts) return;
  Bind(tabs.rewardEntry, ts, &TimeSystem::OpenPanel);
  ts->ButtonOpen = tabs.rewardEntry;
  RetireOpenButton(s, "CalendarOpenButton");
  if (auto* t = s.Find("CalendarTitle")) tabs.tabs->titlereward = t->GetComponent<plat::Text>();
  if (auto* t = s.Find("OfflineCollectButtonText")) tabs.tabs->collectwwwbutton = t->GetComponent<plat::Text>();
}

// The missions are tab 2: their panel lives in it, the achievements entry
// opens both, and leaving the missions returns to the party. The attention
// mark moves to the "..." button that leads to the entry.
void AttachMissions(plat::Scene& s, const MainTabs& tabs) {
  auto* a = s.FindComponent<Acvivments>();
  if (!a) return;
  PutInTab(tabs, 2, a->Panel.get());
  if (auto* entry = s.Find("AchievementsEntry")) Bind(entry->GetComponent<plat::Button>(), a, &Acvivments::Openbutton);
  Bind(a->ExitButton.get(), tabs.tabs, &PanelEnable::EnablePanelOne);
  if (auto* mark = a->ExPoint.get(); mark && s.Find("AllButtonsButton")) {
    mark->SetParent(s.Find("AllButtonsButton"));
    mark->SetBox(40, -14, 44, 44);
  }
  RetireOpenButton(s, "MissionsOpenButton");
}

// The inventory window belongs to the leader tab; the inventory entry opens
// both.
void AttachInventory(plat::Scene& s, const MainTabs& tabs, const ItemsScene& items) {
  static_assert(kInventoryTop + kInventoryHeight <= kTabBarTop, "the inventory's buttons must stay above the tab bar");
  if (!items.inventory) return;
  PutInTab(tabs, 3, items.window);
  Bind(tabs.inventoryEntry, tabs.tabs, &PanelEnable::EnablePanelThree);
  Bind(tabs.inventoryEntry, items.inventory, &Inventory::Show);
  RetireOpenButton(s, "InventoryButton");
}

constexpr lang::Texts kFreeVideoCaption = {"Бесплатные самоцветы (видео)", "Free gems (video)",
                                           "무료 다이아 (광고)", "無料ダイヤ (動画)", "免費鑽石 (影片)",
                                           "Gemas gratis (vídeo)", "Gratis-Edelsteine (Video)"};

// The shop is tab 6: the gem shop shown with it, fitted above the bar, with
// no close or open button of its own, and the shop grid's window.
void AttachGemShop(plat::Scene& s, const MainTabs& tabs) {
  auto* shop = s.FindComponent<BuyScript>();
  plat::GameObject* panel = shop ? shop->Panel.get() : nullptr;
  if (!panel) return;
  PutInTab(tabs, 6, panel);
  panel->SetActive(true);
  panel->SetBox(0, kBattleAreaBottom, plat::kCanvasWidth, kTabBarTop - kBattleAreaBottom);
  if (auto* scroll = s.Find("GemShopScroll")) scroll->SetBox(20, 110, 1040, 770);
  if (auto* free = s.Find("GemShopFree")) free->SetBox(290, 895, 500, 100);
  RetireOpenButton(s, "GemShopClose");
  RetireOpenButton(s, "GemShopOpenButton");
  // The shop grid's window (hidden unless the game opens it) belongs here too.
  if (auto* grid = s.Find("ShopWindow")) PutInTab(tabs, 6, grid);
}

// The ads' buttons on other panels: the offline income's double collect is
// captioned by the tabs, the fixed-reward video is an entry.
void AttachAds(plat::Scene& s, const MainTabs& tabs) {
  if (auto* t = s.Find("OfflineDoubleButtonText")) tabs.tabs->collectwwwx2button = t->GetComponent<plat::Text>();
  plat::Text* entryCaption = nullptr;
  plat::Button* video = AddAllButtonsEntry(s, tabs, "FreeVideoEntry", "", &entryCaption);
  video->AddListener(&AdNetworkReward::ShowFixedRewardVideo);
  screens::Localise(entryCaption, kFreeVideoCaption);
  uikit::EntryPicture(s, video->gameObject(), "button_ad");
  // Greyed out until a video has loaded.
  video->interactable = false;
  if (auto* reward = s.FindComponent<AdNetworkReward>()) reward->VideoButton = video;
}

// The magic stones belong to the leader tab, so the spells panel's stones
// button leads there; the attribute tree is the tabs' `RunePanel`. The open
// buttons the panels came with are retired (their presses still open them).
void AttachLeaderAndSkillButtons(plat::Scene& s, const MainTabs& tabs, const StonesScene& stones,
                                 const AttributesScene& tree) {
  if (stones.stones) {
    PutInTab(tabs, 3, stones.stones->Panel.get());
    if (auto* o = s.Find("SkillStonesButton"))
      Bind(o->GetComponent<plat::Button>(), tabs.tabs, &PanelEnable::EnablePanelThree);
    RetireOpenButton(s, "StonesButton");
  }
  if (tree.tree) {
    tabs.tabs->RunePanel = tree.tree->gameObject();
    if (auto* close = s.Find("RunesClose"))
      Bind(close->GetComponent<plat::Button>(), tabs.tabs, &PanelEnable::CloseSkillPanel);
    RetireOpenButton(s, "RunesButton");
  }
}

// The player's level is the leader's: its caption sits under the leader's
// level in the leader tab.
void CaptionLeaderLevel(plat::Scene& s, const MainTabs& tabs) {
  plat::GameObject* level = s.Find("LeaderLevelBig");
  if (!level) return;
  const plat::Rect r = level->CanvasRect();
  tabs.tabs->player_lv =
      uikit::Label(s, "PlayerLevelCaption", tabs.panels[2], {r.x, r.y + r.h, r.w, 44}, "Level", 32);
}

void AddHelpEntries(plat::Scene& s, const MainTabs& tabs, AboutPanel* about) {
  void (AboutPanel::*const pages[])() = {&AboutPanel::AboutTalent, &AboutPanel::AboutArtifacts,
                                          &AboutPanel::About100, &AboutPanel::AboutQuests};
  const char* names[] = {"HelpAttributesEntry", "HelpStonesEntry", "HelpPassiveEntry", "HelpJobsEntry"};
  for (int i = 0; i < 4; ++i) {
    plat::Text* caption = nullptr;
    Bind(AddAllButtonsEntry(s, tabs, names[i], "", &caption), about, pages[i]);
    screens::Localise(caption, AboutEntryCaption(i));
  }
}

// The ad button and the settings button stand beside the battle. As parts
// of the battle area they are drawn, and take presses, under every tab and
// every panel: an open panel covers them instead of being covered.
void KeepBesideTheBattle(plat::Scene& s, plat::GameObject* battleArea) {
  if (!battleArea) return;
  const plat::Rect area = battleArea->CanvasRect();
  for (const char* name : {"AdButton", "SettingsButton"}) {
    plat::GameObject* o = s.Find(name);
    if (!o) continue;
    const plat::Rect r = o->CanvasRect();
    o->SetParent(battleArea);
    o->SetBox(r.x - area.x, r.y - area.y, r.w, r.h);
  }
}

// The game scene, in draw order: the battle at the top (ending with the ad
// and settings buttons), the tabs under it (their contents put into their
// panels, the inventory window over the leader's), the calendar, the ads'
// panels, the tutorial over them, then the overlays: settings, help, review
// prompt. The start order is pinned by the builders
// in build order: the background, the boss cycle, the party manager (see
// battle/party_scene.h), the settings toggles, the camera's fit; every other
// start runs after them in scene order.
void BuildSampleScene(plat::Scene& scene) {
  // Reached through the version-check screen the store was never started;
  // the game must continue the stored game, not save defaults over it.
  GameGPS::EnsureLocalLoaded();
  BattleScene battle = BuildBattle(scene);
  MainTabs tabs = BuildMainTabs(scene, battle);
  const float tabHeight = kTabBarTop - kBattleAreaBottom;
  PartyScene party = BuildParty(scene, PartyLayout{kBattleAreaBottom, tabHeight});
  PutInTab(tabs, 1, party.panel);
  ProgressionScene progression = BuildProgression(scene, ProgressionLayout{kBattleAreaBottom, tabHeight});
  PutInTab(tabs, 3, progression.leaderPanel);
  PutInTab(tabs, 4, progression.skillsPanel);
  PutInTab(tabs, 5, progression.questsPanel);
  CaptionLeaderLevel(scene, tabs);
  BuildCalendar(scene);
  AttachCalendar(scene, tabs);
  BuildMissions(scene);
  AttachMissions(scene, tabs);
  ItemsScene items = BuildItems(scene);
  AttachInventory(scene, tabs, items);
  BuildRebirth(scene);
  BuildGemShop(scene);
  AttachGemShop(scene, tabs);
  BuildAds(scene);
  AttachAds(scene, tabs);
  StonesScene stones = BuildStonesPanel(scene);
  AttributesScene tree = BuildAttributesPanel(scene);
  // The leader's and the spells' buttons press the panels' own open buttons.
  BindProgressionOpeners(scene);
  AttachLeaderAndSkillButtons(scene, tabs, stones, tree);

  TutorialScript* tutorial = BuildTutorial(scene, tabs);
  BuildSettingsPanel(scene);
  CompleteSettings(scene, tabs, tutorial);
  BuildCameraFit(scene, battle.camera);
  AboutPanel* about = BuildAboutPanel(scene);
  AddHelpEntries(scene, tabs, about);
  battle.spawner->ReviewObj = BuildAskReview(scene);
  MakeRoomForTheBanner(scene);
  KeepBesideTheBattle(scene, battle.panel);
}

}  // namespace

void RegisterGameScenes() {
  RegisterBootScene();
  RegisterVersionCheckScene();
  plat::Engine::Get().RegisterScene("SampleScene", BuildSampleScene);
}

std::string FirstSceneName() { return "boot"; }
