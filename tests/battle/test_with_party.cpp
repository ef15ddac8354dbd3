// The battle with the party list built under it, as the game scene has it:
// what the leader keeps in the store across a relaunch, and a minute of play.
#include <string>

#include "battle/party_scene.h"
#include "battle_fixture.h"

namespace battletest {
namespace {

using MC = MobController;

class WithPartyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    extraBuilder = [this](plat::Scene& s) { party = BuildParty(s); };
  }
  // What a full save would persist now, brought back as the next launch.
  void Relaunch() {
    DataState saved = GameGPS::data;
    engine.Reset();
    ResetBattleStatics();
    GameGPS::ReplaceData(saved);
    Launch();
  }
  std::string LeaderPowerKey() const { return "powermob" + party.manager->MemberText(0); }
  PartyScene party;
};

TEST_F(WithPartyTest, ASaveRightAfterTheDoubleDamageStartsKeepsPowerAndBuffTogether) {
  Launch();
  UntilBossAlive();
  HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth = 1e12;
  Seconds(3.5f);  // the first autosave pass is done
  ASSERT_DOUBLE_EQ(GameGPS::GetDouble(LeaderPowerKey(), 0), 100);
  battle.leader->PlusDpsNecr();
  Frames(1);
  EXPECT_TRUE(GameGPS::GetBool("isactivedps", false));
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("curpowernecr", 0), 100);
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble(LeaderPowerKey(), 0), 200) << "stored with the buff, not at the next pass";

  Relaunch();
  EXPECT_TRUE(MC::isactivedps);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 200);
  Seconds(10.5f);
  EXPECT_FALSE(MC::isactivedps);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 100) << "the buff ends where it began, not at 0";
}

TEST_F(WithPartyTest, ASaveRightAfterTheDoubleDamageEndsDoesNotKeepTheDoubledPower) {
  Launch();
  UntilBossAlive();
  HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth = 1e12;
  battle.leader->PlusDpsNecr();
  // Passes write the doubled power while the buff runs; then it ends.
  ASSERT_TRUE(FramesUntil([] { return !MC::isactivedps; }, 60 * 11));
  Frames(1);
  EXPECT_FALSE(GameGPS::GetBool("isactivedps", true));
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble(LeaderPowerKey(), 0), 100);

  Relaunch();
  EXPECT_FALSE(MC::isactivedps);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 100);
  Seconds(11);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 100);
}

TEST_F(WithPartyTest, QuittingDuringTheLeaderAttackSpeedSpellKeepsTheWholeInterval) {
  Launch(/*learned=*/true);
  ShowSpells(false);
  ShowSpell(1);
  HealthEnergyBar::_currentEnergy = 100;
  UntilBossAlive();
  ASSERT_TRUE(battle.leader->isactivedrop);
  Frames(1);
  Relaunch();
  EXPECT_NEAR(MC::coolDown[0], 2.0, 1e-6);
  EXPECT_NEAR(battle.leader->attackTimer, 2.0, 1e-6);
}

TEST_F(WithPartyTest, AMinuteOfPlayWithTheWholePartyAndTheSpells) {
  Launch(/*learned=*/true);
  spawnboss::coins = 1e40;
  Frames(1);
  for (int i = 1; i < kPartySlots; ++i) party.manager->SpawnMob(i);
  Seconds(55);
  EXPECT_GT(BossController::deathnum, 20);
  EXPECT_EQ(BossController::stagecount, BossController::deathnum - 1);
  EXPECT_LE(engine.FindAllWithTag("boss").size(), 1u) << "one boss at a time";
  EXPECT_GT(MC::useskillcount, 4);
  for (int i = 1; i < kPartySlots; ++i) EXPECT_NE(engine.FindWithTag("Mob" + std::to_string(i)), nullptr) << i;
  EXPECT_FALSE(ShownTexts().empty());
  EXPECT_LE(Hits::sample.size(), 30u);
}

}  // namespace
}  // namespace battletest
