// The late-game save that benchmarks, fuzzing and scripts start from: made
// by playing a fresh game, it loads as the late game it is, with nothing to
// repair, and keeps that state over a minute of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../bench/late_game.h"
#include "battle/battle_fixture.h"
#include "platform/app.h"
#include "platform/config.h"
#include "platform/log.h"
#include "temp_folder.h"

namespace {

class LateGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
  }
  void TearDown() override { plat::Engine::Get().Reset(); }

  // A new process on the folder: empty engine and statics, the save read from disk.
  void Relaunch(float seconds) {
    plat::Engine& e = plat::Engine::Get();
    e.Reset();
    battletest::ResetBattleStatics();
    GameGPS::isInit = false;
    GameGPS::localLoaded = false;
    plat::Prefs::Open(tmp_.str());
    plat::Random::Seed(5);
    RegisterGameScenes();
    e.LoadScene(FirstSceneName());
    plat::AppOptions run;
    run.headless = true;
    run.seconds = seconds;
    ASSERT_EQ(plat::RunHeadless(run), 0);
  }

  TempFolder tmp_{"boss-late-game"};
};

TEST_F(LateGameTest, LoadsAsTheLateGameWithNothingRepaired) {
  std::string why;
  ASSERT_TRUE(lategame::MakeLateSave(tmp_.str(), &why)) << why;

  plat::LogCapture log;
  Relaunch(60);
  for (const std::string& line : log.Lines()) {
    const bool problem = line.find("[warning]") != std::string::npos || line.find("[error]") != std::string::npos;
    // Offline, the time server cannot answer; anything else is a value the load did not take.
    if (problem) {
      EXPECT_NE(line.find("time server"), std::string::npos) << line;
    }
  }

  EXPECT_GE(BossController::deathnum, lategame::kStage);
  EXPECT_LE(BossController::deathnum, lategame::kStage + 60);
  EXPECT_EQ(spawnenemy::prestigecount, 1);
  for (int m = 0; m <= lategame::kMembers; ++m) {
    SCOPED_TRACE(m);
    EXPECT_TRUE(spawnenemy::activemob[static_cast<size_t>(m)]);
    EXPECT_GE(MobController::lvlmob[static_cast<size_t>(m)], m == 0 ? lategame::kLeaderLevels : 300);
    if (m > 0) {
      EXPECT_NE(plat::Engine::Get().FindWithTag("Mob" + std::to_string(m)), nullptr);
    }
  }
  for (int s = 0; s < Skills::kSlots; ++s) EXPECT_EQ(Skills::lvl[static_cast<size_t>(s)], lategame::kSpellLevels) << s;
  for (int q = 0; q < Quests::kJobs; ++q) {
    EXPECT_TRUE(Quests::quest[static_cast<size_t>(q)]) << q;
    EXPECT_GE(Quests::intlvlquest[static_cast<size_t>(q)], lategame::kJobLevels) << q;
  }
  EXPECT_EQ(Artifacts::sumart, Artifacts::kStones);
  EXPECT_EQ(Artifacts::relics, lategame::kRebirthStones);
  auto* stones = plat::Engine::Get().FindObjectOfType<Artifacts>();
  ASSERT_NE(stones, nullptr);
  for (int32_t level : stones->lvlart) EXPECT_GE(level, 1 + lategame::kEnchants - 3);
  EXPECT_GE(spawnboss::gems, lategame::kGems);
  EXPECT_GT(spawnboss::coins, 1e40);
  int treeLevels = 0;
  for (int32_t l : RunesScript::lvl) treeLevels += l;
  EXPECT_GE(treeLevels, 20);
  ASSERT_NE(Inventory::_internal, nullptr);
  for (const auto& [id, units] : lategame::HeldItems()) EXPECT_GE(Inventory::_internal->CountItem(id), units) << id;
  auto* shop = plat::Engine::Get().FindObjectOfType<InventoryShop>();
  ASSERT_NE(shop, nullptr);
  for (const std::string& id : lategame::WornItems()) {
    ASSERT_NE(shop->Find(id), nullptr) << id;
    EXPECT_TRUE(shop->Find(id)->isequip) << id;
  }
}

}  // namespace
