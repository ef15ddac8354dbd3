#pragma once
// The game scene with the battle, the party manager, the components the
// permanent bonuses go through, and the magic-stone and attribute panels:
// headless, fixed step, its own data folder and preferences, every hook call
// of a bonus recorded with its exact arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "attributes/attributes_scene.h"
#include "attributes/runes_script.h"
#include "battle/battle_fixture.h"
#include "battle/party_fixture.h"
#include "battle/party_scene.h"
#include "items/inventory_shop.h"
#include "items/items_scene.h"
#include "platform/culture.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "progression/progression_scene.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "save/gamegps.h"
#include "stones/artifacts.h"
#include "stones/bonus_calls.h"
#include "stones/stones_scene.h"
#include "temp_folder.h"

namespace bonus {
inline std::ostream& operator<<(std::ostream& os, const Call& c) {
  return os << "{hook " << static_cast<int>(c.hook) << ", " << std::hexfloat << c.amount << std::defaultfloat
            << " (" << c.amount << "), type " << c.type << ", keep " << c.keep << "}";
}
}  // namespace bonus

namespace bonustest {

constexpr float kDt = 1.f / 60.f;

// Code defaults of the two panels' statics and the battle's counters they move.
inline void ResetPanelStatics() {
  battletest::ResetBattleStatics();
  Artifacts::sumart = 0;
  Artifacts::relics = 0;
  Artifacts::needrelics = 100;
  Artifacts::howmuchrelics = 0;
  RunesScript::lvl = {};
  RunesScript::needstage = 100;
  RunesScript::point = 0;
  RunesScript::achivpoint = 0;
  RunesScript::howmuchpoint = 0;
  spawnenemy::artachiev = 0;
  spawnenemy::multdps = 2.0f;
  spawnenemy::nummobs = 0;
  spawnenemy::vsp5 = 0;
  Skills::curchance = 0;
  InventoryShop::addpowerinv = 1.f;
  InventoryShop::vsp1 = 0.f;
}

class BonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    plat::Random::ClearForced();
    plat::Random::Seed(7);
    partytest::ConfigureGame();
    plat::Os::SetDataDir(dir_.path().string());
    plat::Os::SetOffline(true);
    plat::Os::SetCultureOverride("en-US");
    plat::Prefs::Open(dir_.path().string());
    ResetPanelStatics();
    SettingOpen::language = "en";
    bonus::observer = [this](const bonus::Call& c) { calls.push_back(c); };
  }
  void TearDown() override {
    bonus::observer = nullptr;
    engine.Reset();
    plat::MainQueue::Drain();
    plat::GameServices::ResetForTest();
    plat::Os::SetCultureOverride("");
  }

  // The game scene as far as the panels need it.
  void Launch() {
    engine.RegisterScene("BonusTest", [this](plat::Scene& s) {
      BuildBattle(s);
      party = BuildParty(s);
      progression = BuildProgression(s);
      items = BuildItems(s);
      stones = BuildStonesPanel(s).stones;
      tree = BuildAttributesPanel(s).tree;
    });
    engine.LoadScene("BonusTest");
    calls.clear();
  }
  // A launch on a fresh store holding `values`, as a damaged or edited save
  // could: `repair` is the one line the load must log (the only line holding
  // `marker`), or empty when it must log none.
  void LaunchOnStore(const std::vector<std::pair<std::string, int32_t>>& values, const std::string& marker,
                     const std::string& repair) {
    engine.Reset();
    ResetPanelStatics();
    GameGPS::ReplaceData(DataState{});
    for (const auto& [key, value] : values) GameGPS::SetInt(key, value);
    plat::LogCapture log;
    Launch();
    int lines = 0;
    for (const std::string& l : log.Lines()) lines += l.find(marker) != std::string::npos;
    EXPECT_EQ(lines, repair.empty() ? 0 : 1);
    if (!repair.empty()) {
      EXPECT_TRUE(log.Contains(repair));
    }
  }
  // A new launch from the preferences file, as the next start of the game:
  // statics back at their code defaults, the store read from disk.
  void Relaunch() {
    engine.Reset();
    ResetPanelStatics();
    plat::Prefs::Open(dir_.path().string());
    GameGPS::LoadLocal();
    Launch();
  }
  void SignIn() {
    plat::Os::SetOffline(false);
    plat::Config::Set("gameServices.signIn", "succeed");
    plat::GameServices::ResetForTest();
    plat::GameServices::Configure(false);
    plat::GameServices::Activate();
    plat::GameServices::Authenticate([](bool) {});
    plat::MainQueue::Drain();
  }

  void Frames(int n) { engine.RunFrames(n, kDt); }
  bool Click(const std::string& name) { return engine.Click(name); }
  std::string TextOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<no text " + objectName + ">";
  }
  plat::Button* ButtonOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    return o ? o->GetComponent<plat::Button>() : nullptr;
  }
  // Keys of the store in their order, and the stored text of one.
  static std::vector<std::string> StoreKeys() {
    std::vector<std::string> out;
    for (const auto& item : GameGPS::data.items) out.push_back(item.Key);
    return out;
  }
  static std::string Stored(const std::string& key) { return GameGPS::GetString(key, "<missing>"); }

  TempFolder dir_{"boss-bonus"};
  plat::Engine& engine = plat::Engine::Get();
  PartyScene party;
  ProgressionScene progression;
  ItemsScene items;
  Artifacts* stones = nullptr;
  RunesScript* tree = nullptr;
  std::vector<bonus::Call> calls;
};

}  // namespace bonustest
