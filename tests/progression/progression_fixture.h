#pragma once
// The game scene as the game builds it (battle, party list, progression
// panels, tab row, settings) on the headless engine: a fixed step of 1/60 s,
// forced random values, every static back at its starting value and a data
// folder of its own.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/party_fixture.h"
#include "items/inventory_shop.h"
#include "platform/prefs.h"
#include "progression/passive_bonus.h"
#include "progression/pers_info.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "screens/game_scenes.h"
#include "temp_folder.h"

namespace progresstest {

constexpr float kDt = 1.f / 60.f;

inline void ResetProgressionStatics() {
  Skills::lvl = {};
  Skills::isopen = {};
  Skills::skillcost = Skills::kStartCost;
  Skills::upgfactor.fill(1.0f);
  Skills::costfactor = 1.0f;
  Skills::curchance = 0;
  Skills::chanceskill = Skills::numskill = 0;
  Skills::talentadd = Skills::costadd = 0;
  Skills::savestr = {};

  PassiveBonus::addgolddrop = 1.0f;
  PassiveBonus::addpowernecr = PassiveBonus::addspeednecr = PassiveBonus::addmanarate = 0;
  PassiveBonus::addnextmana = PassiveBonus::addincomequest = 0;
  PassiveBonus::curlvl = 0;
  PassiveBonus::nextlvl = 100;

  Quests::quest = {};
  Quests::upgquest = Quests::kStartPrice;
  Quests::incomequest = Quests::kStartIncome;
  Quests::intlvlquest = {};
  Quests::floattimerquest = {};
  Quests::oversum = 0;
  Quests::incomequestfactor = Quests::upgquestfactor = Quests::incfct = Quests::upgfct = 1.0f;
  Quests::questcount = Quests::questoncount = 0;

  for (std::string* s : {&InventoryShop::imageshophelm, &InventoryShop::imageshopchest, &InventoryShop::imageshopweapon,
                         &InventoryShop::imageshopgloves, &InventoryShop::imageshoppants,
                         &InventoryShop::imageshopoffhand})
    s->clear();
  PersInfo::spriteStart.clear();
  PersInfo::necrdps = 0;
}

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    plat::Random::ClearForced();
    plat::Random::Seed(7);
    battletest::ResetBattleStatics();
    ResetProgressionStatics();
    partytest::ConfigureGame();
    plat::Os::SetDataDir(tmp_.str());
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
    plat::Prefs::Open(tmp_.str());
    plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
    SettingOpen::language = "en";
    RegisterGameScenes();
  }
  void TearDown() override {
    engine.Reset();
    plat::Random::ClearForced();
  }

  // Loads the game scene and runs until the first boss has started (it loads
  // the stage), so every start has run.
  void Launch() {
    engine.LoadScene("SampleScene");
    skills = engine.FindObjectOfType<Skills>();
    quests = engine.FindObjectOfType<Quests>();
    passive = engine.FindObjectOfType<PassiveBonus>();
    info = engine.FindObjectOfType<PersInfo>();
    leader = nullptr;
    for (MobController* mc : engine.FindObjectsOfType<MobController>())
      if (mc->typemob == "Necromancer") leader = mc;
    ASSERT_TRUE(skills && quests && passive && info && leader);
    for (int i = 0; i < 120 && !BossController::isactiveboss; ++i) Frames(1);
    ASSERT_TRUE(BossController::isactiveboss);
  }
  // The stage, also as the next boss will load it.
  static void Stage(int d) {
    BossController::deathnum = d;
    GameGPS::SetInt("deathnum", d);
  }

  void Frames(int n, float dt = kDt) { engine.RunFrames(n, dt); }
  void Seconds(float s, float dt = kDt) { engine.RunSeconds(s, dt); }
  bool Click(const std::string& name) { return engine.Click(name); }
  // Opens a main-screen tab by its button on the bar.
  void Tab(const std::string& name) {
    const std::map<std::string, std::string> buttons = {
        {"Party", "TabButton1"}, {"Leader", "TabButton2"}, {"Spells", "TabButton3"}, {"Jobs", "TabButton4"}};
    ASSERT_TRUE(Click(buttons.at(name)));
  }
  std::string TextOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<missing " + objectName + ">";
  }
  plat::Button* ButtonOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    return o ? o->GetComponent<plat::Button>() : nullptr;
  }
  bool Enabled(const std::string& objectName) const {
    plat::Button* b = ButtonOf(objectName);
    return b && b->interactable;
  }
  bool Shown(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    return o && o->activeInHierarchy();
  }
  // Runs until the leader has cast a spell; false after two minutes.
  bool FramesUntilCast() {
    const int32_t before = MobController::useskillcount;
    for (int i = 0; i < 60 * 120 && MobController::useskillcount == before; ++i) engine.Frame(kDt);
    return MobController::useskillcount > before;
  }
  std::string Stored(const std::string& key) const { return GameGPS::GetString(key, "<absent>"); }

  plat::Engine& engine = plat::Engine::Get();
  Skills* skills = nullptr;
  Quests* quests = nullptr;
  PassiveBonus* passive = nullptr;
  PersInfo* info = nullptr;
  MobController* leader = nullptr;
  TempFolder tmp_{"boss-progress"};
};

}  // namespace progresstest
