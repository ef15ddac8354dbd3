// The scene-start load: a new game from an empty store, a stored party
// re-created member by member, and the shared values the party manager
// restores for the other features.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "attributes/runes_script.h"
#include "battle/battle_fixture.h"
#include "battle/health_energy_bar.h"
#include "items/inventory.h"
#include "party_fixture.h"
#include "progression/passive_bonus.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "stones/artifacts.h"

namespace partytest {
namespace {

using SceneStartLoad = PartyTest;

// With nothing stored, the leader in slot 0 is the one active member. The others start at level 0
// with their price taken from the cost table and their first level milestone at 10.
TEST_F(SceneStartLoad, EmptyStoreStartsANewGame) {
  LaunchGame();
  EXPECT_TRUE(spawnenemy::activemob[0]);
  for (int i = 1; i < kPartySlots; ++i) {
    EXPECT_FALSE(spawnenemy::activemob[i]) << i;
    EXPECT_DOUBLE_EQ(spawnenemy::spawncoins[i], kPartyCostTable[i]) << i;
    EXPECT_DOUBLE_EQ(spawnenemy::needcoins[i], kPartyCostTable[i]) << i;
    EXPECT_EQ(spawnenemy::multilvl[i], 10) << i;
    EXPECT_EQ(MultiDPS::thislvl[i], 0) << i;
  }
  EXPECT_FLOAT_EQ(HealthEnergyBar::_currentEnergy, 100);
  EXPECT_FLOAT_EQ(HealthEnergyBar::maxEnergy, 100);
  EXPECT_FLOAT_EQ(spawnenemy::multdps, 2.0f);
  EXPECT_EQ(MobController::lvlmob[0], 1);
  // The boss cycle started first: the calendar follows its default reward.
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold, 600);
  // The three calendar amounts are 60, 90 and 120 times the boss reward; the default reward of 10
  // gives 600, 900 and 1200.
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold2, 900);
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold3, 1200);
  EXPECT_EQ(TextOf("PartyTotal"), "0");
  EXPECT_FALSE(ButtonOf("PartyButton1")->interactable);  // until the first frame

  // Members are re-created over the first frames and not all at once. Half a second gives a
  // wrongly created one time to appear before the check that none exists.
  Frames(30);
  for (int i = 1; i < kPartySlots; ++i) EXPECT_EQ(engine.FindWithTag("Mob" + std::to_string(i)), nullptr) << i;
  EXPECT_TRUE(ButtonOf("PartyButton1")->interactable);  // 100 gold covers 36
  // Being able to pay only enables the button. The cover over the slot stays until the member is
  // bought.
  EXPECT_TRUE(Shown("PartyClosed1"));
}

// The load works in two parts: all values are restored during the scene start, and the objects
// then follow one per step. The test checks the values before any frame has run and the objects as
// the frames pass.
TEST_F(SceneStartLoad, StoredMembersComeBackOnePerStepWithoutDuplicates) {
  // Keys as an earlier session wrote them: the prefix, then the member's
  // object text.
  GameGPS::SetBool("activemobMob2 (GameObject)", true);
  GameGPS::SetInt("lvlmobMob2 (GameObject)", 12);
  GameGPS::SetDouble("powermobMob2 (GameObject)", 12345.5);
  GameGPS::SetDouble("needcoinsMob2 (GameObject)", 2260.25);
  GameGPS::SetInt("multilvlMob2 (GameObject)", 20);
  GameGPS::SetInt("thiscurlvlMob2 (GameObject)", 2);
  GameGPS::SetBool("activemobMob5 (GameObject)", true);
  GameGPS::SetBool("activemobMob7 (GameObject)", true);
  GameGPS::SetBool("activemobNecromancer (GameObject)", true);
  plat::LogCapture log;

  // Member 7 already stands in the scene: it must not be created twice.
  engine.RegisterScene("GameTest", [this](plat::Scene& s) {
    battle = BuildBattle(s);
    scene = BuildParty(s);
    // The re-creation looks a member up by tag, so an object with the tag Mob7 counts as member 7
    // whatever its name. The differing name shows later which object was kept.
    s.Create("Mob7 already here")->tag = "Mob7";
  });
  engine.LoadScene("GameTest");
  se = scene.manager;

  EXPECT_EQ(MobController::lvlmob[2], 12);
  EXPECT_DOUBLE_EQ(MobController::powermob[2], 12345.5);
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[2], 2260.25);
  EXPECT_EQ(spawnenemy::multilvl[2], 20);
  EXPECT_EQ(MultiDPS::thislvl[2], 2);
  // The cover is gone for stored members at once, even for member 5, whose object does not exist
  // yet.
  EXPECT_FALSE(Shown("PartyClosed2"));
  EXPECT_FALSE(Shown("PartyClosed5"));
  EXPECT_TRUE(Shown("PartyClosed3"));
  EXPECT_EQ(log.Count("partyOpen=False"), 4);  // leader, 2, 5, 7

  // Member 2 appears during the start, member 5 after 0.01 s, one at a time.
  ASSERT_EQ(engine.FindAllWithTag("Mob2").size(), 1u);
  EXPECT_EQ(engine.FindWithTag("Mob5"), nullptr);
  EXPECT_EQ(engine.FindWithTag("Mob2")->position(), engine.FindIncludingInactive("MobPlace2")->position());
  // One frame lasts about 0.017 s, longer than the 0.01 s step, so a single frame is enough for
  // member 5.
  Frames(1);
  ASSERT_EQ(engine.FindAllWithTag("Mob5").size(), 1u);
  EXPECT_EQ(engine.FindWithTag("Mob5")->position(), engine.FindIncludingInactive("MobPlace5")->position());
  // Two more seconds let every remaining step run, so a late duplicate or a member that was never
  // stored would show up.
  Frames(120);
  EXPECT_EQ(engine.FindAllWithTag("Mob2").size(), 1u);
  EXPECT_EQ(engine.FindAllWithTag("Mob5").size(), 1u);
  EXPECT_EQ(engine.FindAllWithTag("Mob7").size(), 1u);
  EXPECT_EQ(se->mobfind[7]->name, "Mob7 already here");
  for (int i : {1, 3, 4, 6, 8, 18}) EXPECT_EQ(engine.FindWithTag("Mob" + std::to_string(i)), nullptr) << i;
}

// One case of the repair: the milestone in the store, the member's level, and the milestone
// expected after the load.
struct StoredMilestone {
  int32_t stored, level, loaded;
};

// A level milestone below the first one (10) is no game's: it becomes the
// next milestone above the member's level, with one line, and a level
// bought on it doubles it without leaving the int range.
TEST_F(SceneStartLoad, LevelMilestoneBelowTheFirstIsRepaired) {
  // Milestones double from 10, and a repair takes the first one above the level. Level 12 gives
  // 20, and level 300 goes through 10, 20, 40, 80 and 160 to 320. For a level at the int maximum
  // nothing higher exists, so the milestone stops at that limit.
  const StoredMilestone rows[] = {
      {INT32_MIN, 12, 20}, {-1, 0, 10}, {0, 5, 10}, {9, 9, 10}, {-7, 300, 320}, {-1, INT32_MAX, INT32_MAX},
      {10, 5, 10},  // a sound one stays, without a line
      {INT32_MAX, 40, INT32_MAX},
  };
  for (const StoredMilestone& r : rows) {
    SCOPED_TRACE(std::to_string(r.stored) + " at level " + std::to_string(r.level));
    // The test framework sets a fixture up once per test, so each row tears it down and builds it
    // again by hand. The store is emptied before the row's keys are written.
    TearDown();
    SetUp();
    battletest::ResetBattleStatics();  // an empty store too
    GameGPS::SetBool("activemobMob2 (GameObject)", true);
    GameGPS::SetInt("lvlmobMob2 (GameObject)", r.level);
    GameGPS::SetInt("multilvlMob2 (GameObject)", r.stored);
    plat::LogCapture log;
    LaunchGame();
    EXPECT_EQ(spawnenemy::multilvl[2], r.loaded);
    // The repaired number is written back as well, so the next load finds a sound one and has
    // nothing to repair.
    EXPECT_EQ(GameGPS::GetInt("multilvlMob2 (GameObject)"), r.loaded);
    EXPECT_EQ(log.Contains("stored level milestone"), r.stored < 10);
    // Enough gold for any price, so the purchase below cannot fail for lack of it.
    spawnboss::coins = 1e300;
    Frames(5);
    se->X10Upgrade(2);
    // Doubling a milestone near the int maximum would wrap to a negative number, which this
    // comparison would catch. It allows equality because a purchase need not reach the milestone.
    EXPECT_GE(spawnenemy::multilvl[2], r.loaded);
  }
}

// The calendar amounts depend on the boss reward, so the stored reward has to be loaded before
// they are worked out. In the wrong order they would still show the 600, 900 and 1200 of the
// default.
TEST_F(SceneStartLoad, CalendarGoldFollowsTheLoadedBossReward) {
  GameGPS::SetDouble("addcoins", 1000);
  LaunchGame();
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold, 60000);
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold2, 90000);
  EXPECT_DOUBLE_EQ(spawnboss::howmuchgold3, 120000);
}

// Every shared value: the key, how a save writes it, and where the load puts it.
struct SharedValue {
  const char* key;
  std::function<void()> store;
  std::function<bool()> loaded;
};

TEST_F(SceneStartLoad, SharedValuesReachTheirOwners) {
  // The checks use plain ==, so the numbers must survive the store unchanged. Float values are
  // compared with float literals, and the damage totals 1.5e9, 250 and 0.25 are exact in single
  // precision too.
  const std::vector<SharedValue> values = {
      {"nummobs", [] { GameGPS::SetFloat("nummobs", 7); }, [] { return spawnenemy::nummobs == 7; }},
      {"nummobslevel", [] { GameGPS::SetInt("nummobslevel", 41); }, [] { return spawnenemy::nummobslevel == 41; }},
      {"alldps", [] { GameGPS::SetDouble("alldps", 1.5e9); }, [] { return spawnenemy::alldps == 1.5e9; }},
      {"necrdps", [] { GameGPS::SetDouble("necrdps", 250); }, [] { return spawnenemy::necrdps == 250; }},
      {"heroesdps", [] { GameGPS::SetDouble("heroesdps", 0.25); }, [] { return spawnenemy::heroesdps == 0.25; }},
      {"multdps", [] { GameGPS::SetFloat("multdps", 3); }, [] { return spawnenemy::multdps == 3.0f; }},
      {"instdeath", [] { GameGPS::SetInt("instdeath", 6); }, [] { return BossController::instdeath == 6; }},
      {"achivelvl", [] { GameGPS::SetInt("achivelvl", 812); }, [] { return spawnenemy::achivelvl == 812; }},
      {"dropspawnfactor", [] { GameGPS::SetFloat("dropspawnfactor", 0.8f); },
       [] { return spawnenemy::dropspawnfactor == 0.8f; }},
      {"curlvl", [] { GameGPS::SetInt("curlvl", 345); }, [] { return PassiveBonus::curlvl == 345; }},
      {"talneedstage", [] { GameGPS::SetInt("talneedstage", 150); }, [] { return RunesScript::needstage == 150; }},
      {"achivpoint", [] { GameGPS::SetInt("achivpoint", 9); }, [] { return RunesScript::achivpoint == 9; }},
      {"talpoint", [] { GameGPS::SetInt("talpoint", 4); }, [] { return RunesScript::point == 4; }},
      {"relics", [] { GameGPS::SetInt("relics", 20000000); }, [] { return Artifacts::relics == 20000000; }},
      {"useskillcount", [] { GameGPS::SetInt("useskillcount", 77); },
       [] { return MobController::useskillcount == 77; }},
      {"prestigecount", [] { GameGPS::SetInt("prestigecount", 3); }, [] { return spawnenemy::prestigecount == 3; }},
      {"nextlvl", [] { GameGPS::SetInt("nextlvl", 400); }, [] { return PassiveBonus::nextlvl == 400; }},
      {"TimerBoss", [] { GameGPS::SetFloat("TimerBoss", 7.5f); }, [] { return spawnboss::TimerBoss == 7.5f; }},
      {"addgoldpunch", [] { GameGPS::SetFloat("addgoldpunch", 0.3f); },
       [] { return spawnboss::addgoldpunch == 0.3f; }},
      {"lightdps", [] { GameGPS::SetFloat("lightdps", 12); }, [] { return MobController::lightdps == 12.0f; }},
      {"cddrop", [] { GameGPS::SetFloat("cddrop", 1.75f); }, [] { return MobController::cddrop == 1.75f; }},
      {"onchance", [] { GameGPS::SetInt("onchance", 8); }, [] { return spawnboss::onchance == 8; }},
      {"equipCount", [] { GameGPS::SetInt("equipCount", 13); }, [] { return spawnboss::equipCount == 13; }},
      {"addpowerskelet", [] { GameGPS::SetFloat("addpowerskelet", 2.5f); },
       [] { return Skeleton::addpowerskelet == 2.5f; }},
      {"dpsmobsadd", [] { GameGPS::SetFloat("dpsmobsadd", 1.8f); },
       [] { return MobController::dpsmobsadd == 1.8f; }},
      {"costfactor", [] { GameGPS::SetFloat("costfactor", 0.85f); }, [] { return Skills::costfactor == 0.85f; }},
      {"curchance", [] { GameGPS::SetInt("curchance", 10); }, [] { return Skills::curchance == 10; }},
      {"oversum", [] { GameGPS::SetDouble("oversum", 123456.75); }, [] { return Quests::oversum == 123456.75; }},
      {"upgfct", [] { GameGPS::SetFloat("upgfct", 0.9f); }, [] { return Quests::upgfct == 0.9f; }},
      {"incfct", [] { GameGPS::SetFloat("incfct", 1.1f); }, [] { return Quests::incfct == 1.1f; }},
      {"curenergy", [] { GameGPS::SetFloat("curenergy", 42.5f); },
       [] { return HealthEnergyBar::_currentEnergy == 42.5f; }},
      {"maxenergy", [] { GameGPS::SetFloat("maxenergy", 110); }, [] { return HealthEnergyBar::maxEnergy == 110.0f; }},
      {"gems", [] { GameGPS::SetInt("gems", 250); }, [] { return spawnboss::gems == 250; }},
      {"countitem", [] { GameGPS::SetInt("countitem", 17); }, [] { return Inventory::countitem == 17; }},
      {"artachiev", [] { GameGPS::SetInt("artachiev", 5); }, [] { return spawnenemy::artachiev == 5; }},
      {"talachiev", [] { GameGPS::SetInt("talachiev", 6); }, [] { return spawnenemy::talachiev == 6; }},
  };
  // Everything is stored before one single launch, so the values are also loaded side by side. The
  // checks do not stop at the first failure, and one run names every key that went wrong.
  for (const auto& v : values) v.store();
  LaunchParty();
  for (const auto& v : values) EXPECT_TRUE(v.loaded()) << v.key;
}

TEST_F(SceneStartLoad, DamageTotalsReadBackThroughTheSinglePrecisionReader) {
  // 0.1 has no exact binary form, so the reader's precision shows: as a float it becomes about
  // 0.1000000015 once widened back to double. A reader working in double precision would return
  // 0.1 and fail the check.
  GameGPS::SetDouble("heroesdps", 0.1);  // a double text
  LaunchParty();
  EXPECT_DOUBLE_EQ(spawnenemy::heroesdps, static_cast<double>(0.1f));
}

}  // namespace
}  // namespace partytest
