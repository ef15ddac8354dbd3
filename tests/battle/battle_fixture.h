#pragma once
// The battle area on the headless engine: a fixed step of 1/60 s, forced
// random values, and every battle static back at its starting value, so a
// test program run as one process behaves like one test per process.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "attributes/runes_script.h"
#include "battle/battle_scene.h"
#include "battle/battle_visuals.h"
#include "battle/health_energy_bar.h"
#include "battle/hits.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "items/items_scene.h"
#include "platform/anim.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/passive_bonus.h"
#include "save/gamegps.h"
#include "screens/custom_toggle.h"
#include "stones/artifacts.h"
#include "text/language.h"

namespace battletest {

constexpr float kDt = 1.f / 60.f;

// The item statics at their launch values.
inline void ResetItemStatics() {
  Inventory::countitem = 0;
  Inventory::Money = 0;
  Inventory::_Active = false;
  InventoryShop::isbook = false;
  InventoryShop::_Active = false;
  InventoryShop::isShop = false;
  InventoryShop::addpowerinv = 1.f;
  InventoryShop::vsp1 = 0.f;
  InventoryShop::numenter = 0;
  InventoryShop::img.clear();
  InventoryShop::namepubl.clear();
}

// Class-initialiser values of everything the battle reads or writes.
inline void ResetBattleStatics() {
  using MC = MobController;
  MC::powermob = MC::startpower = MC::pluspower = kPowerTable;
  MC::curpower = {};
  MC::mobfactor.fill(1.0);
  MC::lvlmob = {};
  MC::plusdps = {};
  MC::coolDown = {2.0, 2.0};
  MC::power = MC::dpsnew = MC::ppower = 0;
  MC::isactivedps = false;
  MC::vsp1 = 1.0;
  MC::vsp2 = 0;
  MC::cdfactor = 1.0f;
  MC::manaRate = 10.0f;
  MC::manaratefactor = 1.0f;
  MC::manaadd = 1.0f;
  MC::lightdps = 10.0f;
  MC::cddrop = 1.5f;
  MC::dpsmobsadd = 1.5f;
  MC::coolDownSpell = 0;
  MC::curcd = 0;
  MC::isactivedpsmobs = false;
  MC::useskillcount = 0;
  MC::talentupgrademob = 1.0;
  MC::rateupgrade = 1.0f;
  MC::vsp3 = 0;
  MC::talentupgrade = 1.0;
  MC::cdupgrade = 1.0f;
  Skeleton::TimerSkeleton = 30.0f;
  Skeleton::addpowerskelet = 1.0f;

  spawnboss::coins = 0;
  spawnboss::gems = 10;
  spawnboss::addcoins = 10.0;
  spawnboss::goldpunch = 0;
  spawnboss::isgoldpunch = false;
  spawnboss::addgoldpunch = 0.1f;
  spawnboss::coinfactor = 1.0f;
  spawnboss::healthfactor = 3.5f;
  spawnboss::healthfactorvsp = 1.0f;
  spawnboss::timerfactor = 0;
  spawnboss::onchance = 3;
  spawnboss::coolDownBoss = 15.0f;
  spawnboss::TimerBoss = 15.0f;
  spawnboss::countdeath = 0;
  spawnboss::equipCount = 0;
  BossController::deathnum = BossController::stagecount = BossController::maxstage = 0;
  BossController::isactiveboss = false;
  BossController::instdeath = BossController::chanceinstdeath = 0;

  HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth = 0;
  HealthEnergyBar::curhppercent = 0;
  HealthEnergyBar::_currentEnergy = 0;
  HealthEnergyBar::maxEnergy = 100.0f;
  HealthEnergyBar::maxQuest = HealthEnergyBar::_currentQuest = {};
  HealthEnergyBar::maxProgress = HealthEnergyBar::_currentProgress = {};
  HealthEnergyBar::maxLvl = HealthEnergyBar::_currentLvl = 0;
  HealthEnergyBar::maxPass = HealthEnergyBar::_currentPass = 0;

  spawnenemy::deathprestige = false;
  spawnenemy::activemob = {};
  spawnenemy::needcoins = spawnenemy::startneedcoins = kPartyCostTable;
  spawnenemy::spawncoins = spawnenemy::startspawncoins = kPartyCostTable;
  spawnenemy::dropspawnfactor = 1.0f;
  ResetItemStatics();
  PassiveBonus::addgolddrop = 1.0f;
  RunesScript::lvl = {};
  Artifacts::howmuchrelics = 0;
  CustomToggle::TogleSound = true;
  GameGPS::ReplaceData(DataState{});
}

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    plat::Random::ClearForced();
    plat::Random::Seed(7);
    ResetBattleStatics();
    plat::Os::SetLanguageOverride("en_US");
    SettingOpen::language = "en";
    plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
    engine.RegisterScene("SampleScene", [this](plat::Scene& s) {
      battle = BuildBattle(s);
      if (extraBuilder) extraBuilder(s);
      items = BuildItems(s, itemStore);
    });
  }
  void TearDown() override {
    engine.Reset();
    plat::Random::ClearForced();
  }

  // Loads the game scene; `learned` keeps the spell icons shown (as the
  // spells panel shows learned spells), otherwise they are hidden.
  void Launch(bool learned = false) {
    engine.LoadScene("SampleScene");
    if (!learned) ShowSpells(false);
  }
  void ShowSpells(bool on) {
    for (plat::GameObject* icon : battle.leader->skills)
      if (icon) icon->SetActive(on);
  }
  void ShowSpell(int slot) { battle.leader->skills[static_cast<size_t>(slot)]->SetActive(true); }

  void Frames(int n) { engine.RunFrames(n, kDt); }
  void Seconds(float s) { engine.RunSeconds(s, kDt); }
  // Runs frames until `done` holds; false after `maxFrames`.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.Frame(kDt);
    }
    return done();
  }

  plat::GameObject* LiveBoss() const {
    for (plat::GameObject* o : engine.FindAllWithTag("boss"))
      if (!o->pendingDestroy()) return o;
    return nullptr;
  }
  // Takes the live boss down and runs until its death event has run.
  void KillBoss() {
    int before = BossController::stagecount;
    HealthEnergyBar::_currentHealth = 0;
    ASSERT_TRUE(FramesUntil([&] { return BossController::stagecount > before; }, 120));
  }
  // Runs until a boss has started (is alive and taking hits).
  void UntilBossAlive() { ASSERT_TRUE(FramesUntil([] { return BossController::isactiveboss; }, 120)); }

  // Texts currently shown by the floating-text pool.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> out;
    for (HitsComponent* h : Hits::sample)
      if (h->gameObject()->activeSelf()) out.push_back(h->getText()->text());
    return out;
  }
  int CountShown(const std::string& text) const {
    int n = 0;
    for (const auto& t : ShownTexts()) n += t == text;
    return n;
  }

  plat::Engine& engine = plat::Engine::Get();
  // Units of an id in the inventory grid.
  static int Held(const std::string& id) { return Inventory::_internal ? Inventory::_internal->CountItem(id) : 0; }
  static bool InventoryEmpty() { return !Inventory::_internal || Inventory::_internal->grid.Icons().empty(); }

  BattleScene battle;
  ItemsScene items;
  const StoreData* itemStore = nullptr;  // replaces the shipped item database
  std::function<void(plat::Scene&)> extraBuilder;
};

}  // namespace battletest
