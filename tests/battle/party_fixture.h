/*
 * Prepares a reset engine with its own configuration and data folder, then lets a test build the
 * party list alone or together with the battle area. SetUp resets the engine first, so scenes are
 * registered only by the launch methods, which also set se from the built party scene. SavedStore
 * reads the stored profile rather than the live GameGPS data, so tests can compare the two.
 */
#pragma once
// A headless game scene with the party list, on a fixed step, with its own
// data folder and preferences.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/battle_scene.h"
#include "battle/mob_controller.h"
#include "battle/party_info.h"
#include "battle/party_scene.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "shipped_cipher.h"
#include "temp_folder.h"

namespace partytest {

// The saved preference "profile", decrypted: key -> value text.
inline std::map<std::string, std::string> SavedStore() {
  std::map<std::string, std::string> out;
  DataState state;
  std::string error;
  // ADD_FAILURE marks the test failed without leaving the function, so the caller goes on with an
  // empty map.
  if (!GameGPS::DecodeBlob(plat::Prefs::GetString("profile"), state, error)) {
    ADD_FAILURE() << "the save does not decrypt: " << error;
    return out;
  }
  nlohmann::json j = nlohmann::json::parse(GameGPS::StateJson(state));
  // A key that occurs twice keeps its last value; a value that is not JSON text throws.
  for (const auto& e : j.at("items")) out[e.at("Key").get<std::string>()] = e.at("Value").get<std::string>();
  return out;
}

constexpr float kDt = 1.f / 60.f;

inline void ConfigureGame() {
  plat::Config::Clear();
  UseShippedCipher();
  nlohmann::json ids = nlohmann::json::array();
  // Gives 18 ids, ach1 to ach18, except that i = 10 puts board10 at index 9.
  for (int i = 1; i <= 18; ++i) ids.push_back(i == 10 ? "board10" : "ach" + std::to_string(i));
  plat::Config::Set("gameServices.ids", ids);
}

class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    plat::Random::ClearForced();
    ConfigureGame();
    plat::Os::SetDataDir(dataDir);
    plat::Prefs::Open(dataDir);
    SettingOpen::language = "en";
  }
  void TearDown() override {
    // Runs while the fixture's members still exist, since the registered scene builders capture
    // its this pointer.
    engine.Reset();
  }

  // The party list alone: no boss fights, so gold only moves by purchases.
  void LaunchParty() {
    engine.RegisterScene("PartyTest", [this](plat::Scene& s) { scene = BuildParty(s); });
    engine.LoadScene("PartyTest");
    se = scene.manager;
    ASSERT_NE(se, nullptr);
  }

  // The whole game scene: the battle area, then the party list.
  void LaunchGame() {
    // Seeded before the scene loads, so random draws made while building it repeat from run to
    // run.
    plat::Random::Seed(7);
    engine.RegisterScene("GameTest", [this](plat::Scene& s) {
      battle = BuildBattle(s);
      scene = BuildParty(s);
    });
    engine.LoadScene("GameTest");
    se = scene.manager;
    ASSERT_NE(se, nullptr);
  }

  void Frames(int n, float dt = kDt) { engine.RunFrames(n, dt); }
  bool Click(const std::string& name) { return engine.Click(name); }
  std::string TextOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    // The marker holds the object's name, so a failed comparison tells which object or Text was
    // not found.
    return t ? t->text() : "<missing " + objectName + ">";
  }
  plat::Button* ButtonOf(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    return o ? o->GetComponent<plat::Button>() : nullptr;
  }
  bool Shown(const std::string& objectName) const {
    plat::GameObject* o = engine.FindIncludingInactive(objectName);
    // False also when the object itself is active but a parent is not.
    return o && o->activeInHierarchy();
  }

  plat::Engine& engine = plat::Engine::Get();
  BattleScene battle;
  PartyScene scene;
  spawnenemy* se = nullptr;
  TempFolder tmp_{"boss-party"};
  // Must stay declared after tmp_, because members are initialised in declaration order.
  std::string dataDir = tmp_.str();
};

}  // namespace partytest
