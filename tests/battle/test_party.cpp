// Summons, levels, milestones, bulk purchases and the cost hooks, through the
// party list's buttons where a player would use them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/party_texts.h"
#include "items/inventory_shop.h"
#include "party_fixture.h"
#include "platform/game_services.h"
#include "platform/main_queue.h"
#include "progression/passive_bonus.h"
#include "screens/custom_toggle.h"

namespace partytest {
namespace {

// Growth of a member's price after `level` levels: 1.1 per level, so 1.21 at level 2.
double Pow11(int level) { return std::pow(1.1, level); }

// Price of n levels bought at once from `level`; the first term already carries 1.1^level.
// Bulk(36, 1, 10) starts at 39.6 and adds up to about 631.12. It is summed term by term because
// the closed formula can round differently.
double Bulk(double start, int level, int n) {
  double sum = 0;
  for (int k = 0; k < n; ++k) sum += start * std::pow(1.1, level + k);
  return sum;
}

// Levels member m (already summoned) up to `level` with free book levels.
void LevelTo(spawnenemy* se, int m, int level) {
  // The flag makes SpawnMob free. It has to be cleared afterwards, or later purchases in the test
  // would cost nothing. The loop relies on SpawnMob raising the level; a target at or below the
  // present level does nothing.
  InventoryShop::isbook = true;
  while (MobController::lvlmob[m] < level) se->SpawnMob(m);
  InventoryShop::isbook = false;
}

using PartyPurchases = PartyTest;

TEST_F(PartyPurchases, SummonThenLevelAtTheStartingPrices) {
  LaunchParty();
  spawnboss::coins = 1000;
  // The list refreshes its buttons once a frame, so the new gold needs a frame before the click
  // can work.
  Frames(1);
  ASSERT_TRUE(Click("PartyButton1"));
  EXPECT_DOUBLE_EQ(spawnboss::coins, 964);
  EXPECT_TRUE(spawnenemy::activemob[1]);
  EXPECT_EQ(MobController::lvlmob[1], 1);
  EXPECT_DOUBLE_EQ(MobController::powermob[1], 48);
  EXPECT_DOUBLE_EQ(MobController::curpower[1], 48);
  // The summon leaves the next level at the starting price, while the bulk price below already
  // counts from level 1.
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[1], 36);
  EXPECT_EQ(spawnenemy::nummobs, 1);
  EXPECT_EQ(spawnenemy::nummobslevel, 1);
  EXPECT_EQ(spawnenemy::achivelvl, 1);
  EXPECT_EQ(PassiveBonus::curlvl, 1);
  EXPECT_EQ(MultiDPS::thislvl[1], 1);
  EXPECT_FALSE(Shown("PartyClosed1"));
  EXPECT_DOUBLE_EQ(se->x10add[1], Bulk(36, 1, 10));

  // Calls the purchase directly: 964 - 36 = 928. From here the single price follows the curve, 36
  // x 1.21 = 43.56.
  se->SpawnMob(1);
  EXPECT_DOUBLE_EQ(spawnboss::coins, 928);
  EXPECT_EQ(MobController::lvlmob[1], 2);
  EXPECT_DOUBLE_EQ(MobController::powermob[1], 96);
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[1], 36 * Pow11(2));
  // Counts level-ups alone; the summon did not add to it.
  EXPECT_EQ(se->pushupgrade[1], 1);
  EXPECT_EQ(spawnenemy::nummobs, 1);  // a level is no summon

  // The summon placed the member in the scene, tagged for the party refresh.
  EXPECT_NE(engine.FindWithTag("Mob1"), nullptr);
}

// On reaching a milestone the power so far is doubled in place of adding a step, and the step
// doubles too. The threshold then moves from 10 to 20, 40 and 80, and thislvl starts again at 0.
TEST_F(PartyPurchases, MilestonesDoublePowerAndLevelGainAtTenTwentyForty) {
  LaunchParty();
  spawnboss::coins = 1e9;
  se->SpawnMob(1);
  struct Row {
    int level;
    double power, plus;
    int multilvl, thislvl;
  };
  // Level 9 is 9 x 48 = 432 and level 10 doubles it to 864. Level 19 is 864 + 9 x 96 = 1728. Level
  // 39 is 3456 + 19 x 192 = 7104, doubled to 14208 at 40.
  const Row rows[] = {
      {9, 432, 48, 10, 9},  {10, 864, 96, 20, 0},   {11, 960, 96, 20, 1},
      {19, 1728, 96, 20, 9}, {20, 3456, 192, 40, 0}, {39, 7104, 192, 40, 19},
      {40, 14208, 384, 80, 0},
  };
  // The rows must stay in rising order, because LevelTo cannot lower a level.
  for (const Row& r : rows) {
    LevelTo(se, 1, r.level);
    SCOPED_TRACE(r.level);
    double power = r.power;
    EXPECT_DOUBLE_EQ(MobController::powermob[1], power);
    EXPECT_DOUBLE_EQ(MobController::pluspower[1], r.plus);
    EXPECT_EQ(spawnenemy::multilvl[1], r.multilvl);
    EXPECT_EQ(MultiDPS::thislvl[1], r.thislvl);
    EXPECT_DOUBLE_EQ(MobController::curpower[1], power);
  }
}

TEST_F(PartyPurchases, BulkPurchasesPayTheCachedPriceAndCrossMilestones) {
  LaunchParty();
  spawnboss::coins = 1e12;
  se->SpawnMob(2);  // member 2: power and level gain 752, price 720
  LevelTo(se, 2, 5);
  // Read before the purchase, which replaces the cached price with the one for level 15. From
  // level 5 it is about 18,480.
  const double x10 = se->x10add[2];
  EXPECT_DOUBLE_EQ(x10, Bulk(720, 5, 10));
  EXPECT_DOUBLE_EQ(se->x100add[2], Bulk(720, 5, 100));

  double before = spawnboss::coins;
  int achivelvl = spawnenemy::achivelvl;
  se->X10Upgrade(2);
  EXPECT_DOUBLE_EQ(spawnboss::coins, before - x10);
  EXPECT_EQ(MobController::lvlmob[2], 15);
  // 5 x 752, +4 x 752 to level 9, doubled at 10, then five levels of 1504.
  EXPECT_DOUBLE_EQ(MobController::powermob[2], (9 * 752.0) * 2 + 5 * 1504.0);
  EXPECT_EQ(spawnenemy::multilvl[2], 20);
  EXPECT_EQ(MultiDPS::thislvl[2], 5);
  EXPECT_EQ(spawnenemy::achivelvl, achivelvl + 10);
  EXPECT_DOUBLE_EQ(se->x10add[2], Bulk(720, 15, 10));
  EXPECT_DOUBLE_EQ(se->x100add[2], Bulk(720, 15, 100));
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[2], 720 * Pow11(15));
  // A bulk purchase sets the strip's timer to two seconds.
  EXPECT_FLOAT_EQ(se->timerPush[2], 2.0f);

  before = spawnboss::coins;
  // This price was cached by the x10 purchase at level 15, so the two bulk sizes have to refresh
  // each other's price.
  const double x100 = se->x100add[2];
  se->X100Upgrade(2);
  EXPECT_DOUBLE_EQ(spawnboss::coins, before - x100);
  EXPECT_EQ(MobController::lvlmob[2], 115);
  // The hundred levels cross 20, 40 and 80, which leaves 160 as the next threshold above 115.
  EXPECT_EQ(spawnenemy::multilvl[2], 160);
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[2], 720 * Pow11(115));
}

TEST_F(PartyPurchases, AttributeNodesShapeTheSummon) {
  struct Case {
    int node17;
    int levels;
    int powerSteps;
  };
  // Node 17 adds two levels to a summon per node level: 1, 3, 5 and 7 in total. The largest stays
  // below the milestone at 10, so the step read before the summon holds for all of them.
  const Case cases[] = {{0, 1, 0}, {1, 3, 2}, {2, 5, 4}, {3, 7, 6}};
  LaunchParty();
  spawnboss::coins = 1e12;
  int member = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node17);
    RunesScript::lvl[17] = c.node17;
    int achivelvl = spawnenemy::achivelvl;
    double plus = MobController::pluspower[member];
    double start = spawnenemy::startneedcoins[member];
    se->SpawnMob(member);
    EXPECT_EQ(MobController::lvlmob[member], c.levels);
    // The summon itself gives one step and the extra levels one more each; with node level 2 that
    // is 5 x plus.
    EXPECT_DOUBLE_EQ(MobController::powermob[member], plus + plus * c.powerSteps);
    // A plain summon keeps the starting price, but extra levels move it along the curve: three
    // levels make it start x 1.331.
    EXPECT_DOUBLE_EQ(spawnenemy::needcoins[member], c.node17 == 0 ? start : start * Pow11(c.levels));
    EXPECT_EQ(spawnenemy::achivelvl, achivelvl + c.levels);
    EXPECT_EQ(MultiDPS::thislvl[member], c.levels);
    // A fresh member for each case, since a second SpawnMob on the same one would be a level-up
    // and not a summon.
    ++member;
  }
  // Turned off so that the next summon shows the effect of node 8 alone.
  RunesScript::lvl[17] = 0;

  // Node 8: every summon strengthens the leader by the single-precision 0.1.
  RunesScript::lvl[8] = 1;
  double leader = MobController::powermob[0];
  double vsp1 = MobController::vsp1;
  se->SpawnMob(member);
  // 0.1f widened to double is slightly more than 0.1, so the expectation widens the same constant.
  // The leader's power is then multiplied by the whole of vsp1.
  EXPECT_DOUBLE_EQ(MobController::vsp1, vsp1 + static_cast<double>(0.1f));
  EXPECT_DOUBLE_EQ(MobController::powermob[0], leader * MobController::vsp1);
}

TEST_F(PartyPurchases, LeaderLevelsAtItsOwnPriceCurve) {
  LaunchParty();
  MobController::lvlmob[0] = 1;
  spawnboss::coins = 1000;
  Frames(1);
  ASSERT_TRUE(Click("PartyButton0"));
  EXPECT_DOUBLE_EQ(spawnboss::coins, 900);
  EXPECT_EQ(MobController::lvlmob[0], 2);
  // The leader's price grows by 1.175 per level, against 1.1 for members; at level 2 it is
  // 138.0625.
  EXPECT_DOUBLE_EQ(spawnenemy::needcoins[0], 100 * 1.175 * 1.175);
  EXPECT_DOUBLE_EQ(MobController::powermob[0], 200);
  EXPECT_EQ(spawnenemy::achivelvl, 0);  // the leader's levels count nowhere
  EXPECT_EQ(PassiveBonus::curlvl, 0);

  // `false` skips the payment but still adds the level.
  se->UpgradeNecr(false);  // a leader book: free
  EXPECT_DOUBLE_EQ(spawnboss::coins, 900);
  EXPECT_EQ(MobController::lvlmob[0], 3);
}

TEST_F(PartyPurchases, BookLevelsAreFreeButCountLikeBoughtLevels) {
  LaunchParty();
  // Just enough for the summon. With nothing left, any charge for the book levels would show at
  // once.
  spawnboss::coins = 36;
  se->SpawnMob(1);
  ASSERT_DOUBLE_EQ(spawnboss::coins, 0);
  LevelTo(se, 1, 10);
  EXPECT_DOUBLE_EQ(spawnboss::coins, 0);
  // One from the summon and nine from the books.
  EXPECT_EQ(spawnenemy::achivelvl, 10);
  EXPECT_EQ(PassiveBonus::curlvl, 10);
  EXPECT_EQ(spawnenemy::multilvl[1], 20);
  EXPECT_DOUBLE_EQ(se->x10add[1], Bulk(36, 10, 10));
}

TEST_F(PartyPurchases, TwoClicksInOneFrameNeverSpendWhatIsNotThere) {
  LaunchParty();
  spawnboss::coins = 36;
  Frames(1);  // the list enables the summon button: 36 covers 36
  ASSERT_TRUE(ButtonOf("PartyButton1")->interactable);
  EXPECT_TRUE(Click("PartyButton1"));
  // The second click gets through to SpawnMob, which has to compare the gold with the price
  // itself. The next level still costs 36, so without that check the gold would fall to -36.
  EXPECT_TRUE(Click("PartyButton1"));  // still enabled until the next frame
  EXPECT_DOUBLE_EQ(spawnboss::coins, 0);
  EXPECT_EQ(MobController::lvlmob[1], 1);

  MobController::lvlmob[0] = 1;
  // Exactly the leader's first price; his next level costs 138.0625, which the second click cannot
  // pay.
  spawnboss::coins = 100;
  Frames(1);
  EXPECT_TRUE(Click("PartyButton0"));
  EXPECT_TRUE(Click("PartyButton0"));
  EXPECT_DOUBLE_EQ(spawnboss::coins, 0);
  EXPECT_EQ(MobController::lvlmob[0], 2);

  // Bulk purchases re-check too.
  spawnboss::coins = se->x10add[1];
  se->X10Upgrade(1);
  se->X10Upgrade(1);
  // The first call spends the whole cached amount, and the second, now at level 11 with no gold,
  // changes nothing.
  EXPECT_DOUBLE_EQ(spawnboss::coins, 0);
  EXPECT_EQ(MobController::lvlmob[1], 11);
}

TEST_F(PartyPurchases, BulkLevelsAreNeverFree) {
  // A member loaded at level 5: no level change since the start, so no
  // cached bulk price yet.
  GameGPS::SetBool("activemobMob1 (GameObject)", true);
  // Both keys are written before the launch, because that is when the member's state is loaded.
  GameGPS::SetInt("lvlmobMob1 (GameObject)", 5);
  LaunchParty();
  // The cache is still 0, so the purchase must work out the price first. Taking the cached value
  // would give ten levels for nothing.
  ASSERT_EQ(se->x10add[1], 0);
  spawnboss::coins = 1e6;
  se->X10Upgrade(1);
  // Ten levels from level 5 cost 36 x (1.1^5 + ... + 1.1^14), about 924.03.
  EXPECT_DOUBLE_EQ(spawnboss::coins, 1e6 - Bulk(36, 5, 10));
  EXPECT_EQ(MobController::lvlmob[1], 15);

  // Nor for a member not summoned, nor for a slot that does not exist.
  spawnboss::coins = 1e6;
  // The bulk call comes first, while member 2 is not yet summoned, and must be refused; SpawnMob
  // then summons it for 720. Slot 0 is the leader, and 19 and -1 lie outside the party on either
  // side.
  for (int m : {2, 0, 19, -1}) {
    se->X100Upgrade(m);
    se->SpawnMob(m);
  }
  EXPECT_DOUBLE_EQ(spawnboss::coins, 1e6 - 720);  // only member 2's summon
  EXPECT_EQ(MobController::lvlmob[2], 1);
}

TEST_F(PartyPurchases, SummonsAndLevelsReportTheirAchievements) {
  // Signs in to the test service before the launch. The service is shared state, so it is reset
  // here and again at the end. Draining the main queue lets the sign-in finish before it is
  // checked.
  plat::Os::SetOffline(false);
  plat::Config::Set("gameServices.signIn", "succeed");
  plat::GameServices::ResetForTest();
  plat::GameServices::Configure(false);
  plat::GameServices::Activate();
  plat::GameServices::Authenticate([](bool) {});
  plat::MainQueue::Drain();
  ASSERT_TRUE(GameGPS::IsSignedIn());
  LaunchParty();
  MobController::lvlmob[0] = 1;
  spawnboss::coins = 1e9;

  // Drains the queue so that pending reports reach the file before it is read. A missing file or
  // entry counts as 0 steps, which is what an achievement not yet touched looks like.
  auto steps = [](int number) {
    plat::MainQueue::Drain();
    auto text = plat::ReadFile(plat::GameServices::Folder() + "/achievements.json");
    if (!text) return 0;
    auto j = nlohmann::json::parse(*text);
    const std::string id = "ach" + std::to_string(number);
    return j.contains(id) ? j[id].value("steps", 0) : 0;
  };
  // The expected numbers are running totals after the purchase, not what that purchase adds.
  struct Purchase {
    const char* name;
    std::function<void()> buy;
    int summons;  // #7, #8, #9 and #17
    int levels;   // #18
  };
  // Levels go 1, 2, then 2 + 10 = 12 and 12 + 100 = 112. The leader's level changes neither total;
  // the second summon adds one to both.
  const std::vector<Purchase> purchases = {
      {"summon", [this] { se->SpawnMob(1); }, 1, 1},
      {"level", [this] { se->SpawnMob(1); }, 1, 2},
      {"x10", [this] { se->X10Upgrade(1); }, 1, 12},
      {"x100", [this] { se->X100Upgrade(1); }, 1, 112},
      {"leader level", [this] { se->UpgradeNecr(true); }, 1, 112},
      {"second summon", [this] { se->SpawnMob(2); }, 2, 113},
  };
  for (const auto& p : purchases) {
    p.buy();
    SCOPED_TRACE(p.name);
    for (int id : {7, 8, 9, 17}) EXPECT_EQ(steps(id), p.summons) << "#" << id;
    EXPECT_EQ(steps(18), p.levels);
    // These ids border the reported ones, so a report sent to a neighbouring number would show
    // here.
    for (int id : {1, 6, 10, 16}) EXPECT_EQ(steps(id), 0) << "#" << id;
  }
  plat::GameServices::ResetForTest();
}

TEST_F(PartyPurchases, CostHooksLowerThePricesTheyName) {
  LaunchParty();
  spawnenemy::DropUpgradeCost(0.1);
  spawnenemy::DropUpgradeCost(0.1);
  // Two cuts of 0.1 multiply the price, 100 x 0.9 x 0.9 = 81, while dropfactor is reduced by plain
  // subtraction to 0.8.
  EXPECT_NEAR(spawnenemy::needcoins[0], 100 * 0.81, 1e-9);
  EXPECT_NEAR(spawnenemy::startneedcoins[0], 100 * 0.81, 1e-9);
  EXPECT_NEAR(spawnenemy::dropfactor[0], 0.8, 1e-12);
  EXPECT_NEAR(spawnenemy::dropupgrcost + spawnenemy::vsp1, 1.0, 1e-12);

  spawnenemy::DropSpawnCost(0.2f);
  EXPECT_FLOAT_EQ(spawnenemy::dropspawnfactor, 0.8f);
  // The summon discount spares slot 0, the leader; the members' summon prices are multiplied by
  // the single-precision 0.8.
  EXPECT_DOUBLE_EQ(spawnenemy::spawncoins[0], 100);
  for (int i = 1; i < kPartySlots; ++i)
    EXPECT_DOUBLE_EQ(spawnenemy::spawncoins[i], kPartyCostTable[i] * static_cast<double>(0.8f)) << i;

  spawnenemy::DropUpgradeCostMob(0.2, 1);
  for (int i = 1; i < kPartySlots; ++i) {
    // Type 1 means the odd slots: member 1 drops from 36 to 28.8, member 2 stays at 720.
    double want = i % 2 == 1 ? kPartyCostTable[i] * 0.8 : kPartyCostTable[i];
    EXPECT_NEAR(spawnenemy::needcoins[i], want, want * 1e-12) << i;
    EXPECT_NEAR(spawnenemy::startneedcoins[i], want, want * 1e-12) << i;
    EXPECT_NEAR(spawnenemy::dropfactor[i], i % 2 == 1 ? 0.8 : 1.0, 1e-12) << i;
  }
  spawnenemy::DropUpgradeCostMob(0, 0);  // nothing, not even the bookkeeping
  // Still 0.8 from the call before: an amount of 0 returns without changing it.
  EXPECT_NEAR(spawnenemy::dropupgrcostmob, 0.8, 1e-12);
}

using PartyList = PartyTest;

TEST_F(PartyList, ButtonsFollowTheGoldEvenAtTheExactPrice) {
  LaunchParty();
  spawnboss::coins = 36;
  Frames(1);
  EXPECT_TRUE(ButtonOf("PartyButton1")->interactable);
  EXPECT_FALSE(ButtonOf("PartyButton2")->interactable);  // 720
  EXPECT_FALSE(ButtonOf("PartyX10_1")->interactable);    // not summoned
  // Just under the price: after a frame the button is disabled, and Click on it reports false.
  spawnboss::coins = 35.999;
  Frames(1);
  EXPECT_FALSE(ButtonOf("PartyButton1")->interactable);
  EXPECT_FALSE(Click("PartyButton1"));

  // A row not summoned: its summon price, "0" damage and its level.
  EXPECT_EQ(TextOf("PartyPrice2"), "720");
  EXPECT_EQ(TextOf("PartyDps2"), "\nDPS: 0\nLevel: 0");
  EXPECT_EQ(TextOf("PartyName2"), "Knights Tomi");
  EXPECT_EQ(TextOf("PartyButton2Text"), "Buy");  // English keeps the scene caption
}

TEST_F(PartyList, RowsShowDamageGainsAndMilestoneGains) {
  LaunchParty();
  MobController::lvlmob[0] = 1;
  spawnboss::coins = 1e6;
  se->SpawnMob(3);
  LevelTo(se, 3, 9);
  // Set after the levelling, which would change the power again. 400 gives round numbers: 400 / 2
  // s = 200 damage per second.
  MobController::powermob[3] = 400;
  MobController::plusdps[3] = 7;
  Frames(1);
  EXPECT_EQ(TextOf("PartyGain3"), "+200 Attack");  // 400 x 0.5 x (2 - 1)
  EXPECT_EQ(TextOf("PartyDps3"), "\nDPS: 200\nLevel: 9");
  EXPECT_EQ(TextOf("PartyPrice3"), "49.2K");  // 20861 x 1.1^9

  LevelTo(se, 3, 10);
  Frames(1);
  // The next level is no milestone: the gain is the level's damage per second.
  EXPECT_EQ(TextOf("PartyGain3"), "+7 Attack");
  EXPECT_EQ(TextOf("PartyGain0"), "+50 Attack");  // leader: 100 / 2 s
  EXPECT_EQ(TextOf("PartyDps0"), "\nDPS: 50\nLevel: 1");
  EXPECT_EQ(TextOf("PartyTitle"), "Party");
  EXPECT_EQ(TextOf("PartyTotalLabel"), "Total Damage /s");
}

TEST_F(PartyList, TotalsLagTheLeaderByOneFrame) {
  LaunchParty();
  MobController::lvlmob[0] = 1;
  // Two frames, because the total picks up the leader's damage one frame after it is worked out.
  Frames(2);
  EXPECT_DOUBLE_EQ(spawnenemy::necrdps, 50);
  EXPECT_DOUBLE_EQ(spawnenemy::alldps, 50);
  spawnboss::coins = 100;
  se->UpgradeNecr(true);  // power 200
  Frames(1);
  // 200 power / 2 s is 100. The total stands at 150 for this one frame and settles at 100 in the
  // next.
  EXPECT_DOUBLE_EQ(spawnenemy::necrdps, 100);
  EXPECT_DOUBLE_EQ(spawnenemy::alldps, 150);  // the action's own add, not yet the frame's
  Frames(1);
  EXPECT_DOUBLE_EQ(spawnenemy::alldps, 100);
  EXPECT_EQ(TextOf("PartyLeader"), "100");
  EXPECT_EQ(TextOf("PartyDamageLine"), "<color=white>Party Damage: </color>100/s");
}

TEST_F(PartyList, BulkStripShowsAfterTwoLevelUpsForThreeSeconds) {
  LaunchParty();
  spawnboss::coins = 1e9;
  // The summon does not count towards the two level-ups that open the strip.
  se->SpawnMob(4);
  Frames(1);
  EXPECT_FALSE(Shown("PartyStrip4"));
  se->SpawnMob(4);
  Frames(1);
  EXPECT_FALSE(Shown("PartyStrip4"));
  se->SpawnMob(4);  // the second single level-up
  Frames(1);
  EXPECT_TRUE(Shown("PartyStrip4"));
  Frames(60);
  se->SpawnMob(4);  // a third during the display does not extend it
  // The strip has now been up for 1 + 60 + 118 = 179 frames, just inside the 180 that make three
  // seconds; two more pass the limit. Had the third level-up restarted the timer, the strip would
  // still be showing after them.
  Frames(60 * 2 - 2);
  EXPECT_TRUE(Shown("PartyStrip4"));
  Frames(2);
  EXPECT_FALSE(Shown("PartyStrip4"));

  se->SpawnMob(4);
  se->SpawnMob(4);
  Frames(1);
  ASSERT_TRUE(Shown("PartyStrip4"));
  ASSERT_TRUE(Click("PartyX10_4"));
  Frames(1);
  // The click set the timer to 2 and one frame has run since.
  EXPECT_NEAR(se->timerPush[4], 2.0f - kDt, 1e-5);

  // Another member's purchase hides the strip.
  se->SpawnMob(5);
  // No frame runs in between: the purchase itself hides the other member's strip.
  EXPECT_FALSE(Shown("PartyStrip4"));
}

TEST_F(PartyList, FrameRateLabelAndCaptionLanguages) {
  LaunchParty();
  Frames(1);
  EXPECT_EQ(TextOf("PartyFps"), "");
  CustomToggle::TogleFPS = true;
  Frames(1);
  EXPECT_EQ(TextOf("PartyFps"), "FPS: 60");
  // A static setting, switched off again so that it does not carry over.
  CustomToggle::TogleFPS = false;

  SettingOpen::language = "ru";
  Frames(1);
  EXPECT_EQ(TextOf("PartyButton1Text"), "Призвать");
  EXPECT_EQ(TextOf("PartyTitle"), "Партия");
  EXPECT_EQ(TextOf("PartyDps2"), "\nУрон в секунду: 0\nУровень: 0");
  spawnboss::coins = 36;
  // Summoning changes the button's caption from the one for buying to the one for upgrading.
  se->SpawnMob(1);
  Frames(1);
  EXPECT_EQ(TextOf("PartyButton1Text"), "Улучшить");

  // No language: the captions read English.
  SettingOpen::language.clear();
  Frames(1);
  EXPECT_EQ(TextOf("PartyTitle"), "Party");
  EXPECT_EQ(TextOf("PartyDps2"), "\nDPS: 0\nLevel: 0");
}

TEST_F(PartyList, ScrollsInsideItsPanelAndTakesPointerClicks) {
  LaunchParty();
  spawnboss::coins = 1e40;  // member 18 costs 1.71e36
  Frames(1);
  plat::GameObject* last = engine.FindIncludingInactive("PartyButton18");
  plat::Rect view = engine.FindIncludingInactive("PartyScroll")->CanvasRect();
  EXPECT_GT(last->CanvasRect().y, view.y + view.h);  // below the panel's bottom at first

  // Forty wheel steps are more than the list needs, which also checks that it stops at its end
  // with the last button still inside the panel.
  for (int k = 0; k < 40; ++k) engine.Scroll(view.Center(), -1);
  Frames(1);
  plat::Rect button = last->CanvasRect();
  EXPECT_GE(button.y, view.y);
  EXPECT_LE(button.y + button.h, view.y + view.h);  // scrolled into view, not past the end

  // Goes through the pointer position, unlike Click, so the button must really lie under that
  // point.
  engine.PointerDown(button.Center());
  engine.PointerUp(button.Center());
  Frames(1);
  EXPECT_TRUE(spawnenemy::activemob[18]);

  // A row scrolled out above the list: a pointer on the part of its button
  // that the header covers never presses it.
  int above = kPartySlots - 1;
  // The rectangle is looked up anew on each call, since the rows move with the scrolling.
  auto buttonAt = [&](int i) { return engine.FindIncludingInactive("PartyButton" + std::to_string(i))->CanvasRect(); };
  while (above > 0 && buttonAt(above).y + buttonAt(above).h > view.y) --above;
  // The search goes up from the last row and stops at the first button that ends at or above the
  // panel's top edge. Slot 0 is ruled out, so `above` is a member that could be summoned.
  plat::Rect hidden = buttonAt(above);
  ASSERT_GT(above, 0);
  ASSERT_LT(hidden.y, view.y);
  // Five units above the button's lower edge: inside the button's rectangle, yet outside the
  // visible list.
  plat::Vec2 p{hidden.Center().x, std::min(hidden.y + hidden.h, view.y) - 5};
  ASSERT_TRUE(hidden.Contains(p));
  engine.PointerDown(p);
  engine.PointerUp(p);
  Frames(1);
  EXPECT_FALSE(spawnenemy::activemob[above]) << above;

  // Dragging a row down brings the top of the list back.
  plat::GameObject* name1 = engine.FindIncludingInactive("PartyName1");
  float before = name1->CanvasRect().y;
  // A point inside the panel, from which ten moves of 60 units drag the list by 600. A frame after
  // each move lets the list follow.
  plat::Vec2 grab{view.x + 400, view.y + 100};
  engine.PointerDown(grab);
  Frames(1);
  for (int k = 1; k <= 10; ++k) {
    engine.PointerMove({grab.x, grab.y + 60.f * static_cast<float>(k)});
    Frames(1);
  }
  engine.PointerUp({grab.x, grab.y + 600});
  Frames(1);
  // The content follows the pointer one to one, within a unit.
  EXPECT_NEAR(name1->CanvasRect().y - before, 600, 1);
  EXPECT_FALSE(spawnenemy::activemob[1]);  // a drag is no click

  // A row's picture opens the member's info panel.
  int row = kPartySlots - 1;
  // Looks for the lowest row whose picture has its centre inside the panel, instead of relying on
  // a fixed row after the drag.
  auto avatarAt = [&](int i) { return engine.FindIncludingInactive("PartyInfo" + std::to_string(i))->CanvasRect(); };
  while (row > 0 && !view.Contains(avatarAt(row).Center())) --row;
  ASSERT_GT(row, 0);
  engine.PointerDown(avatarAt(row).Center());
  engine.PointerUp(avatarAt(row).Center());
  Frames(1);
  EXPECT_TRUE(Shown("MemberInfoPanel"));
  EXPECT_EQ(TextOf("MemberInfoTitle"), partytext::kNames[static_cast<size_t>(row)][lang::kEn]);
}

using MemberInfo = PartyTest;

TEST_F(MemberInfo, DescribesTheLeaderUntilARowIsOpened) {
  LaunchParty();
  MobController::lvlmob[0] = 1;
  // Slot 0 is the leader's own row.
  ASSERT_TRUE(Click("PartyInfo0"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoTitle"), "Leader");
  EXPECT_EQ(TextOf("MemberInfoType"), "<color=white>Class</color>: Melee Attack");
  EXPECT_EQ(TextOf("MemberInfoLevelOf"), "Level: 1/10");
  ASSERT_TRUE(Click("MemberInfoClose"));
  EXPECT_FALSE(Shown("MemberInfoPanel"));
}

TEST_F(MemberInfo, ShowsTheMilestoneLineAndTheNextGain) {
  LaunchParty();
  spawnboss::coins = 1e9;
  se->SpawnMob(5);
  LevelTo(se, 5, 9);
  // Set after LevelTo, which would change it. At level 9 the next level is a milestone, so the
  // gain shown equals the present 200 damage per second.
  MobController::powermob[5] = 400;
  ASSERT_TRUE(Click("PartyInfo5"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoType"), "<color=white>Class</color>: Range Attack");
  EXPECT_EQ(TextOf("MemberInfoLevelOf"), "Level: 9/10");
  EXPECT_EQ(TextOf("MemberInfoMilestone"), "X2<color=white> Damage : </color>10 <color=white>Level</color>");
  EXPECT_EQ(TextOf("MemberInfoNextLevel"), "<color=white>Next Level:</color> + 200 <color=white>Damage</color>");
  EXPECT_EQ(TextOf("MemberInfoDamage"), "<color=white>Current Damage:</color> 200");
  EXPECT_EQ(TextOf("MemberInfoTitle"), "FireMagic Yenifer");
  // The panel's progress bar takes its two ends from the level and the next milestone.
  EXPECT_FLOAT_EQ(HealthEnergyBar::_currentLvl, 9);
  EXPECT_FLOAT_EQ(HealthEnergyBar::maxLvl, 10);

  // The milestone line reads the multiplier live, so the text changes on the next frame.
  spawnenemy::multdps = 3.0f;
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoMilestone").substr(0, 2), "X3");

  // Member 6 is not summoned, and its damage is shown as a coloured 0.
  ASSERT_TRUE(Click("PartyInfo6"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoDamage"), "<color=white>Current Damage:</color> <color=yellow>0</color> ");

  SettingOpen::language = "kr";
  ASSERT_TRUE(Click("PartyInfo11"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoTitle"), "<size=24>혼돈 마법사 카빈</size>");
}

// A damaged save holding the largest level there is: the list, the info
// panel and a purchase keep it there instead of overflowing.
TEST_F(MemberInfo, TheLargestStoredLevelStaysTheLargest) {
  // Launching loads the extreme values into these statics. They are copied here and put back at
  // the end, so that later tests do not start from them.
  const auto levels = MobController::lvlmob;
  const auto milestones = spawnenemy::multilvl;
  GameGPS::ReplaceData(DataState{});
  GameGPS::SetInt("lvlmobMob5 (GameObject)", INT32_MAX);
  GameGPS::SetInt("multilvlMob5 (GameObject)", INT32_MAX);
  GameGPS::SetBool("activemobMob5 (GameObject)", true);
  LaunchParty();
  // Makes sure the stored level arrived unchanged; otherwise the checks below would prove nothing.
  ASSERT_EQ(MobController::lvlmob[5], INT32_MAX);
  ASSERT_TRUE(Click("PartyInfo5"));
  Frames(2);
  EXPECT_EQ(TextOf("MemberInfoLevelOf"), "Level: 2147483647/2147483647");
  spawnboss::coins = 1e300;
  // One level and then ten more: either addition would overflow the 32-bit level if it were not
  // held at the limit.
  se->SpawnMob(5);
  se->X10Upgrade(5);
  Frames(1);
  EXPECT_EQ(MobController::lvlmob[5], INT32_MAX);
  EXPECT_EQ(spawnenemy::multilvl[5], INT32_MAX);
  GameGPS::ReplaceData(DataState{});
  MobController::lvlmob = levels;
  spawnenemy::multilvl = milestones;
}

// The counters beside a member's level, stored at the int limit: a summon
// (with levels from node 17), a level and bulk levels keep them there, and
// the autosave writes back what the game holds.
TEST_F(MemberInfo, CountersBesideTheLevelStopAtTheIntLimit) {
  // Ties a save key to the static it is loaded into, so the same list serves for storing, checking
  // the load and checking the autosave.
  struct Counter {
    const char* key;
    const int32_t* value;
  };
  const Counter counters[] = {{"thiscurlvlMob5 (GameObject)", &MultiDPS::thislvl[5]},
                              {"curlvl", &PassiveBonus::curlvl},
                              {"achivelvl", &spawnenemy::achivelvl},
                              {"nummobslevel", &spawnenemy::nummobslevel}};
  const auto levels = MobController::lvlmob;
  const auto milestones = spawnenemy::multilvl;
  const auto thislvl = MultiDPS::thislvl;
  const int32_t curlvl = PassiveBonus::curlvl, achivelvl = spawnenemy::achivelvl,
                nummobslevel = spawnenemy::nummobslevel;
  GameGPS::ReplaceData(DataState{});
  for (const Counter& c : counters) GameGPS::SetInt(c.key, INT32_MAX);
  // Far from a milestone, which would start the member's own count again.
  GameGPS::SetInt("lvlmobMob5 (GameObject)", 100);
  // The purchases end at level 116, well below 1000, so no milestone sets thislvl back to 0.
  GameGPS::SetInt("multilvlMob5 (GameObject)", 1000);
  LaunchParty();
  for (const Counter& c : counters) ASSERT_EQ(*c.value, INT32_MAX) << c.key;
  spawnboss::coins = 1e300;
  // Node level 2 makes the summon worth five levels: 100 + 5 = 105. With the node off again, the
  // single level and the bulk purchase give 105 + 1 + 10 = 116.
  RunesScript::lvl[17] = 2;
  se->SpawnMob(5);
  RunesScript::lvl[17] = 0;
  se->SpawnMob(5);
  se->X10Upgrade(5);
  EXPECT_EQ(MobController::lvlmob[5], 116);
  for (const Counter& c : counters) EXPECT_EQ(*c.value, INT32_MAX) << c.key;
  Frames(60 * 5);  // two autosave passes
  // Compared as text, so a wrapped, negative number in the save could not pass.
  for (const Counter& c : counters) EXPECT_EQ(GameGPS::GetString(c.key), "2147483647") << c.key;
  GameGPS::ReplaceData(DataState{});
  // Puts back the statics copied before the launch, after the save has been emptied.
  MobController::lvlmob = levels;
  spawnenemy::multilvl = milestones;
  MultiDPS::thislvl = thislvl;
  PassiveBonus::curlvl = curlvl;
  spawnenemy::achivelvl = achivelvl;
  spawnenemy::nummobslevel = nummobslevel;
}

}  // namespace
}  // namespace partytest
