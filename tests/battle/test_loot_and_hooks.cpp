// The loot table by stage and roll, and the power, interval and boss hooks.
#include <limits>
#include <string>

#include "battle_fixture.h"

namespace battletest {
namespace {

using MC = MobController;

// One case: `stage` goes into deathnum and `roll` is the forced random number. `equipment` matters
// only where something is granted; a row with empty `grants` expects a count of 0 whatever the
// flag says.
struct LootRow {
  int stage;
  int roll;
  const char* held;    // already in the inventory ("" for nothing)
  const char* grants;  // "" for nothing
  bool equipment;
};

// Stages sit on both sides of a tier's edge: 50 still gives a first-tier chest, 51 already
// helmtwo; 1000 gives offhand10, 1001 nothing for an equipment roll. At stage 60 a held helmtwo
// blocks a second one, while a held helm of the lower tier blocks nothing.
const LootRow kLoot[] = {
    {2, 1, "", "helm", true},
    {2, 2, "", "helm", true},
    {50, 3, "", "chest", true},
    {51, 2, "", "helmtwo", true},
    {60, 2, "helmtwo", "", true},
    {60, 1, "helm", "helmtwo", true},
    {100, 4, "", "chest2", true},
    {101, 5, "", "gloves3", true},
    {150, 8, "", "pants3", true},
    {151, 7, "", "pants4", true},
    {450, 9, "", "weapon9", true},
    {451, 11, "", "offhand10", true},
    {1000, 12, "", "offhand10", true},
    {1001, 1, "", "", true},
    {1001, 15, "", "goodbookmobs", false},
    {2, 16, "", "goodbooknecr", false},
    {2, 17, "booknecr", "booknecr", false},
    {2, 20, "", "bookmobs", false},
    {2, 13, "", "", false},
    {2, 14, "", "", false},
    {2, 18, "", "", false},
    {2, 21, "", "", false},
    {2, 100, "", "", false},
};

TEST_F(BattleTest, LootTableByStageAndRoll) {
  Launch();
  Frames(1);
  spawnboss* sb = battle.spawner;
  for (const LootRow& row : kLoot) {
    SCOPED_TRACE("stage " + std::to_string(row.stage) + " roll " + std::to_string(row.roll));
    while (!InventoryEmpty()) Inventory::ResetInv();
    if (*row.held) Inventory::AddItem(row.held, 1);
    // The panel and the count keep their state from the row before, so both are cleared to let the
    // checks below speak for this row alone.
    sb->panelWhatAdd->SetActive(false);
    spawnboss::equipCount = 0;
    BossController::deathnum = row.stage;
    plat::Random::ForceInt(row.roll);
    sb->AddItemFromInv();
    EXPECT_EQ(sb->addinv, row.roll);
    const bool granted = *row.grants != 0;
    // Row {2, 17} starts with one booknecr and expects 2 afterwards; the other granting rows start
    // without the item and expect 1.
    const bool again = granted && std::string(row.held) == row.grants;  // books stack
    if (granted) {
      EXPECT_EQ(Held(row.grants), again ? 2 : 1);
    }
    // Sums the counters rather than the icons, so that a stacked book counts as 2. With helm held
    // and helmtwo granted the sum is 1 + 1 = 2.
    int units = 0;
    for (const InventoryIcon* i : Inventory::_internal->grid.Icons()) units += i->counter;
    EXPECT_EQ(units, (*row.held ? 1 : 0) + (granted ? 1 : 0)) << "at most one item per spawn";
    EXPECT_EQ(sb->panelWhatAdd->activeSelf(), granted);
    // Books open the panel too, but leave the equipment count at 0.
    EXPECT_EQ(spawnboss::equipCount, granted && row.equipment ? 1 : 0);
  }
  sb->InvAct();
  EXPECT_FALSE(sb->panelWhatAdd->activeSelf());
}

TEST_F(BattleTest, LootComesWithTheSpawnAfterAKillButNotAtStageOne) {
  Launch();
  Frames(1);
  EXPECT_FALSE(battle.spawner->panelWhatAdd->activeSelf());
  UntilBossAlive();
  KillBoss();
  // Forced values are used up in the order of the draws: double damage first, loot second.
  // Swapped, the loot roll would get 100, which grants nothing.
  plat::Random::ForceInt(100);  // no double damage
  plat::Random::ForceInt(1);    // the helm of tier 1
  Frames(1);
  EXPECT_EQ(Held("helm"), 1);
  EXPECT_EQ(spawnboss::equipCount, 1);
  EXPECT_EQ(Inventory::countitem, 1);
  EXPECT_TRUE(battle.spawner->panelWhatAdd->activeSelf());
}

// The equipment count as a damaged save may hold it, at the int limit: a
// piece of loot keeps it there.
TEST_F(BattleTest, LootKeepsAStoredEquipmentCountAtTheIntLimit) {
  Launch();
  UntilBossAlive();
  spawnboss::equipCount = std::numeric_limits<int32_t>::max();  // as the party manager loads it
  KillBoss();
  plat::Random::ForceInt(100);  // no double damage
  plat::Random::ForceInt(1);    // the helm of tier 1
  Frames(1);
  // The item still arrives; just the counter stops, because 2147483647 + 1 does not fit an
  // int32_t.
  EXPECT_EQ(Held("helm"), 1);
  EXPECT_EQ(spawnboss::equipCount, std::numeric_limits<int32_t>::max());
}

// ---- hooks ----

TEST(Hooks, LeaderPowerCompoundsAndLevelsAddTheirStep) {
  ResetBattleStatics();
  // A factor of 0 adds one level step to the power, 100 + 100 = 200; a non-zero factor multiplies
  // instead.
  MC::AddPowerNecr(0, false);  // level 0: one step, step unchanged
  EXPECT_DOUBLE_EQ(MC::powermob[0], 200);
  EXPECT_DOUBLE_EQ(MC::pluspower[0], 100);
  MC::powermob[0] = 100;
  MC::lvlmob[0] = 1;
  // The bonus is summed into vsp1 and the whole sum multiplies the current power, so repeated
  // calls compound: 100 x 1.1 = 110 here, then 110 x 1.2 = 132 below.
  MC::AddPowerNecr(0.1, false);
  EXPECT_DOUBLE_EQ(MC::vsp1, 1.1);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 110);
  MC::AddPowerNecr(0.1, true);
  EXPECT_NEAR(MC::vsp1, 1.2, 1e-15);
  EXPECT_NEAR(MC::powermob[0], 132, 1e-12);
  // Only the call with `true` reaches mobfactor, hence 1.1 although vsp1 has grown to 1.2 over
  // both calls.
  EXPECT_NEAR(MC::mobfactor[0], 1.1, 1e-15);
  MC::lvlmob[0] = 3;
  // The step is rebuilt from the level and vsp1. Level 3 means two growths of 1.09: 100 x 1.1881 x
  // 1.2 = 142.572.
  MC::AddPowerNecr(0, false);
  EXPECT_NEAR(MC::pluspower[0], 100 * 1.09 * 1.09 * 1.2, 1e-9);
  EXPECT_NEAR(GameGPS::GetDouble("vsp1", 0), 1.2, 1e-15);
}

TEST(Hooks, PartyPowerMultipliesTheChosenGroupWithoutCompounding) {
  struct Row {
    int type;
    bool odd, even;
  };
  // Type 0 picks all members, 1 the odd slots, 2 the even ones, and an unknown type such as 7
  // picks nobody.
  for (Row r : {Row{0, true, true}, Row{1, true, false}, Row{2, false, true}, Row{7, false, false}}) {
    SCOPED_TRACE("type " + std::to_string(r.type));
    ResetBattleStatics();
    spawnenemy::activemob[2] = spawnenemy::activemob[3] = true;
    MC::AddPowerMob(0.1, r.type, true);
    MC::AddPowerMob(0.1, r.type, false);
    for (int i = 1; i < kPartySlots; ++i) {
      bool chosen = i % 2 == 1 ? r.odd : r.even;
      // Two calls of 0.1 give 1.1 x 1.1 = 1.21. Were the bonus summed first, as for the leader,
      // the result would be 1.1 x 1.2 = 1.32.
      double f = chosen ? 1.1 * 1.1 : 1.0;
      EXPECT_NEAR(MC::powermob[i], kPowerTable[i] * f, kPowerTable[i] * 1e-14) << i;
      EXPECT_NEAR(MC::pluspower[i], kPowerTable[i] * f, kPowerTable[i] * 1e-14) << i;
      EXPECT_NEAR(MC::mobfactor[i], chosen ? 1.1 : 1.0, 1e-15) << i;
    }
    // Slots 2 and 3 are active, so their current power follows powermob even when the type leaves
    // them out; slot 4 is inactive and stays at 0.
    EXPECT_DOUBLE_EQ(MC::curpower[2], MC::powermob[2]);
    EXPECT_DOUBLE_EQ(MC::curpower[3], MC::powermob[3]);
    EXPECT_DOUBLE_EQ(MC::curpower[4], 0);
    EXPECT_DOUBLE_EQ(MC::powermob[0], 100) << "the leader is not a member";
  }
  ResetBattleStatics();
  MC::AddPowerMob(0, 0, true);
  EXPECT_DOUBLE_EQ(MC::talentupgrademob, 1.0);
}

TEST(Hooks, LeaderIntervalShortensOnlyAboveOneSecond) {
  ResetBattleStatics();
  MC::TalentCoolDown(0.05f, true);
  // The factor is subtracted in single precision and then widened, so the expected value has to be
  // built the same way.
  EXPECT_NEAR(MC::coolDown[0], 2.0 * static_cast<double>(1.0f - 0.05f), 1e-12);
  EXPECT_FLOAT_EQ(MC::cdfactor, 0.95f);
  // Exactly one second is already too short to be cut, and the refused call leaves cdfactor alone
  // as well.
  MC::coolDown[0] = 1.0;
  MC::TalentCoolDown(0.05f, true);
  EXPECT_DOUBLE_EQ(MC::coolDown[0], 1.0);
  EXPECT_FLOAT_EQ(MC::cdfactor, 0.95f);
}

TEST(Hooks, ManaIntervalByTheManaNodeLevel) {
  struct Row {
    int level;
    bool q;
    float rate, expected;
  };
  // At level 0 a permanent cut leaves the running interval at 10. Level 1 multiplies it by 0.9,
  // and level 2 also takes off 0.1, giving 8.9. An interval of 5 is not shortened.
  const Row rows[] = {
      {0, false, 10.f, 10.f * 0.975f}, {0, true, 10.f, 10.f},         {0, false, 5.f, 5.f},
      {1, false, 10.f, 10.f * 0.975f}, {1, true, 10.f, 10.f * 0.9f},  {2, true, 10.f, 10.f * 0.9f - 0.1f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level) + (r.q ? " permanent" : ""));
    ResetBattleStatics();
    RunesScript::lvl[4] = r.level;
    MC::manaRate = r.rate;
    MC::TalentManaRate(r.q ? 0.1f : 0.025f, r.q);
    EXPECT_FLOAT_EQ(MC::manaRate, r.expected);
    // The permanent factor drops to 0.9 even at level 0, where the running interval did not move.
    if (r.q) {
      EXPECT_FLOAT_EQ(MC::manaratefactor, 0.9f);
    }
  }
  // With the node at 2 or more every call takes off a growing sum.
  ResetBattleStatics();
  RunesScript::lvl[4] = 2;
  // The subtracted sum vsp3 is 0.1 and then 0.2: 10 x 0.9 - 0.1 = 8.9, then 8.9 x 0.9 - 0.2 =
  // 7.81.
  MC::TalentManaRate(0.1f, true);
  MC::TalentManaRate(0.1f, true);
  EXPECT_FLOAT_EQ(MC::vsp3, 0.2f);
  EXPECT_FLOAT_EQ(MC::manaRate, (10.f * 0.9f - 0.1f) * 0.9f - 0.2f);
}

TEST_F(BattleTest, TheRebirthResetRebuildsEverySlotFromItsPermanentFactor) {
  Launch();
  Frames(1);
  MobController* leader = battle.leader;
  MC::mobfactor[0] = 1.5;
  MC::mobfactor[5] = 2.0;
  MC::cdfactor = 0.95f;
  MC::lvlmob = {};
  MC::lvlmob[5] = 40;
  MC::curpower[5] = 1e9;
  spawnenemy::activemob[5] = true;
  spawnenemy::needcoins[5] = 1e20;
  spawnenemy::dropspawnfactor = 0.8f;
  spawnboss::isgoldpunch = true;
  // Starts the damage boost first, so that the reset has a running one to end.
  leader->PlusDpsNecr();
  leader->ResetMobs();
  EXPECT_FALSE(MC::isactivedps);
  EXPECT_FLOAT_EQ(leader->attackTimerNecr, 10.f);
  EXPECT_DOUBLE_EQ(MC::powermob[0], 150);
  EXPECT_DOUBLE_EQ(MC::pluspower[5], kPowerTable[5] * 2.0);
  EXPECT_EQ(MC::lvlmob[0], 1);
  EXPECT_EQ(MC::lvlmob[5], 0);
  EXPECT_DOUBLE_EQ(MC::curpower[5], 0);
  // Twice the permanent factor, added in single precision; a literal 1.9 would differ by more than
  // this comparison allows.
  EXPECT_DOUBLE_EQ(MC::coolDown[0], static_cast<double>(0.95f + 0.95f));
  EXPECT_DOUBLE_EQ(MC::coolDown[1], 2.0);
  EXPECT_DOUBLE_EQ(leader->attackTimer, MC::coolDown[0]);
  EXPECT_DOUBLE_EQ(MC::vsp1, 1.5);
  EXPECT_TRUE(spawnenemy::activemob[0]);
  EXPECT_FALSE(spawnenemy::activemob[5]);
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[5], kPartyCostTable[5]);
  EXPECT_DOUBLE_EQ(spawnenemy::spawncoins[5], kPartyCostTable[5] * static_cast<double>(0.8f));
  EXPECT_FALSE(spawnboss::isgoldpunch);
  EXPECT_FLOAT_EQ(Skeleton::TimerSkeleton, 0.f);
  EXPECT_FLOAT_EQ(leader->plusdpsimg->fillAmount(), 1.f);
  // The default is true, so this passes only if the reset really stored false.
  EXPECT_FALSE(GameGPS::GetBool("isactivedps", true));
}

TEST_F(BattleTest, BossHooksChangeTheNextRewardHealthAndClock) {
  plat::LogCapture log;
  Launch();
  UntilBossAlive();
  spawnboss::CoinFactorAdd(0.2f);
  spawnboss::HealthFactorMin(0.5f);
  spawnboss::TimerFactorMin(1.f);
  EXPECT_EQ(log.Count("보스코인잘옴"), 1);
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("coinfactor", 0), 1.2f);
  EXPECT_EQ(GameGPS::GetString("coinfactor"), "1.2");
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("healthfactor", 0), 3.0f);
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("timerfactor", 0), 1.f);
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("coolDownBoss", 0), 16.f);
  KillBoss();
  // The first 100 prevents double damage, the second is a loot roll that grants nothing.
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);
  // The changed factors take effect with the new boss: health 1.10745 x 150 x 3 = 498.3525, coins
  // 1.104 x 10 x 1.2 = 13.248.
  EXPECT_NEAR(HealthEnergyBar::maxHealth, 1.10745 * 150.0 * 3.0, 1e-9);
  EXPECT_NEAR(spawnboss::addcoins, 1.104 * 10.0 * static_cast<double>(1.2f), 1e-12);
  EXPECT_NEAR(spawnboss::TimerBoss, 16.f - kDt, 1e-4) << "restarted at the spawn, then one frame ran";
}

}  // namespace
}  // namespace battletest
