// Rebirth on the whole game scene: the confirm panel, the animation's event,
// the reset and what a relaunch from its save finds.
#include <limits>
#include <nlohmann/json.hpp>

#include "attributes/runes_script.h"
#include "battle/party_info.h"
#include "items/inventory.h"
#include "platform/anim.h"
#include "progression/prestige_panel.h"
#include "progression_fixture.h"
#include "stones/artifacts.h"

namespace progresstest {
namespace {


class RebirthTest : public ProgressionTest {
 protected:
  void SetUp() override {
    // The base set-up goes first; the lines after it put the rebirth statics to a known start,
    // with the first threshold at stage 100.
    ProgressionTest::SetUp();
    RunesScript::needstage = 100;
    RunesScript::point = RunesScript::achivpoint = RunesScript::howmuchpoint = 0;
    Artifacts::relics = Artifacts::howmuchrelics = 0;
    PrestigePanel::doneRelics = PrestigePanel::donePoints = 0;
    spawnenemy::prestigecount = spawnenemy::talachiev = 0;
    MultiDPS::thislvl = {};
  }

  // Launches at `stage` (the boss loads it when it starts) and waits until the
  // spells panel has enabled the rebirth button.
  void LaunchAt(int stage) {
    GameGPS::SetInt("deathnum", stage);
    Launch();
    pp = engine.FindObjectOfType<PrestigePanel>();
    se = engine.FindObjectOfType<spawnenemy>();
    ASSERT_TRUE(pp && se);
    Tab("Spells");
    // Slightly longer than the half second the button can lag behind the stage, so it is enabled
    // by the time a test clicks it.
    Seconds(0.6f);
  }
  bool Open() { return Click("SkillRebirthButton"); }
  // The condition is tested before each frame, so one that already holds costs none. The final
  // call reports whether it was met or the limit, 600 frames by default, ran out.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 10) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }
  // Confirms and lets the animation run its two events.
  void Confirm() {
    ASSERT_TRUE(Click("RebirthYesButton"));
    EXPECT_TRUE(Shown("AnimLetsGo"));
    // Long enough for the animation to reach the reset and then hide itself, which the next line
    // confirms.
    Seconds(2.f);
    EXPECT_FALSE(Shown("AnimLetsGo"));
  }

  PrestigePanel* pp = nullptr;
  spawnenemy* se = nullptr;
};

TEST_F(RebirthTest, ConfirmTextNamesStageStonesAndPoints) {
  LaunchAt(100);
  ASSERT_TRUE(Open());
  Artifacts::howmuchrelics = 105;
  pp->OpenPrestigePanel();  // the text is written when the panel opens
  EXPECT_TRUE(Shown("RebirthConfirm"));
  EXPECT_EQ(TextOf("RebirthConfirmText"),
            "<color=white>Return to</color> Stage 1 \n<color=white> Current Stage : </color> 100"
            " <color=white> / Reward:</color>\n- 105 <color=white>Rebirth Stone Acquisition</color>\n- 1"
            " <color=white> Acquire Ability Points</color><color=white>\nAcquire Attribute Points : </color> 100"
            "<color=white>Stage</color>");
  EXPECT_EQ(TextOf("RebirthConfirmTitle"), "Are you sure you want to do the <color=yellow>Rebirth?</color>");
  EXPECT_EQ(TextOf("RebirthYesButtonText"), "Yes");
  EXPECT_EQ(TextOf("RebirthNoButtonText"), "No");
}

TEST_F(RebirthTest, NoStonesShowNoDigitAndNoChangesNothingButThePoints) {
  LaunchAt(150);
  // With no stones the number is left out, so the text has two spaces after the dash. Stage 150
  // against a threshold of 100 gives the 2 points looked for next.
  Artifacts::howmuchrelics = 0;
  pp->OpenPrestigePanel();
  EXPECT_NE(TextOf("RebirthConfirmText").find("\n-  <color=white>Rebirth Stone"), std::string::npos)
      << TextOf("RebirthConfirmText");
  EXPECT_NE(TextOf("RebirthConfirmText").find("\n- 2 <color=white> Acquire"), std::string::npos);
  const double coins = spawnboss::coins;
  ASSERT_TRUE(Click("RebirthNoButton"));
  EXPECT_FALSE(Shown("RebirthConfirm"));
  // Opening the panel already works out the points on offer, and declining leaves that figure
  // standing. The threshold and the coins, which only a rebirth changes, stay as they were.
  EXPECT_EQ(RunesScript::howmuchpoint, 2);
  EXPECT_EQ(RunesScript::needstage, 100);
  EXPECT_EQ(spawnboss::coins, coins);
  EXPECT_FALSE(spawnenemy::deathprestige);
}

// The threshold and stage before the rebirth, then the points it gives and the threshold it
// leaves.
struct Points {
  int needstage, stage, points, needAfter;
};

class RebirthPointsTest : public RebirthTest, public ::testing::WithParamInterface<Points> {};

TEST_P(RebirthPointsTest, StageFixesThePointsAndTheNextThreshold) {
  const Points& p = GetParam();
  // Set after SetUp, which put it at 100, and before the launch, so the panel works with the
  // case's own threshold.
  RunesScript::needstage = p.needstage;
  LaunchAt(p.stage);
  ASSERT_TRUE(Open());
  EXPECT_EQ(RunesScript::howmuchpoint, p.points);
  Confirm();
  EXPECT_EQ(RunesScript::needstage, p.needAfter);
  EXPECT_EQ(RunesScript::point, p.points);
  EXPECT_EQ(RunesScript::achivpoint, p.points);
  EXPECT_EQ(spawnenemy::talachiev, p.points);
  EXPECT_EQ(PrestigePanel::donePoints, p.points);
}

// Reaching the threshold gives one point and every further 50 stages one more, up to three: 200
// against 100 gives 3, and so does 400. Each point raises the threshold by 50, so 3 points lead to
// 250. Stage 120 is below a threshold of 150: the rebirth still happens, but gives no points and
// leaves the threshold alone.
INSTANTIATE_TEST_SUITE_P(Stages, RebirthPointsTest,
                         ::testing::Values(Points{100, 100, 1, 150}, Points{100, 150, 2, 200}, Points{100, 200, 3, 250},
                                           Points{100, 400, 3, 250}, Points{150, 120, 0, 150}));

TEST_F(RebirthTest, ResetStartsTheNewRun) {
  LaunchAt(100);
  se->SpawnMob(1);
  se->SpawnMob(2);
  spawnboss::coins = 1e9;
  se->SpawnMob(3);
  Frames(2);
  // Makes sure there is a party to lose; otherwise the checks for an empty party after the reset
  // would prove nothing.
  ASSERT_TRUE(spawnenemy::activemob[3]);
  ASSERT_TRUE(Open());
  // Stones already owned survive the rebirth, and the new ones are added: 7 + 111 = 118.
  Artifacts::relics = 7;
  ASSERT_TRUE(Click("RebirthYesButton"));
  // The battle goes on while the animation plays: the stones granted are
  // the value at the reset.
  Artifacts::howmuchrelics = 111;
  Seconds(2.f);

  EXPECT_EQ(spawnboss::coins, 100);
  EXPECT_EQ(spawnboss::addcoins, 10);
  EXPECT_EQ(spawnboss::countdeath, 0);
  EXPECT_EQ(Inventory::countitem, 0);
  EXPECT_EQ(Artifacts::relics, 7 + 111);
  EXPECT_EQ(spawnenemy::prestigecount, 1);
  EXPECT_EQ(BossController::deathnum, 1) << "the live boss saw the rebirth";
  EXPECT_FALSE(spawnenemy::deathprestige);
  EXPECT_TRUE(spawnenemy::activemob[0]);
  // Index 0, the leader, is the only one still active; the other 18 have to be summoned again.
  for (int i = 1; i < 19; ++i) EXPECT_FALSE(spawnenemy::activemob[i]) << i;
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(spawnenemy::multilvl[i], 10) << i;
    EXPECT_EQ(MultiDPS::thislvl[i], 0) << i;
    EXPECT_EQ(se->x10add[i], 0) << i;
  }
  // The flags alone are not enough: the summoned object itself must be gone from the scene.
  EXPECT_TRUE(engine.FindAllWithTag("Mob3").empty());
  // Back to the base rate of 10, scaled by the current factor, whatever the earlier run had made
  // of it.
  EXPECT_FLOAT_EQ(MobController::manaRate, MobController::manaratefactor * 10.0f);
  EXPECT_TRUE(Shown("RebirthDone"));
  EXPECT_FALSE(Shown("RebirthConfirm"));
  EXPECT_EQ(TextOf("RebirthDoneTitle"), "Rebirh was successful!");
  // Names the 111 stones granted by this rebirth, not the new total of 118.
  EXPECT_EQ(TextOf("RebirthDoneText"),
            "<color=white>Reward:</color>\n- 111 <color=white>Rebirth stone </color>\n- 1 <color=white>Attribute "
            "Points</color>");
  ASSERT_TRUE(Click("RebirthOkButton"));
  EXPECT_FALSE(Shown("RebirthDone"));
}

TEST_F(RebirthTest, OneRebirthPerConfirmation) {
  LaunchAt(100);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Click("RebirthYesButton"));
  // Pressed again during the animation: nothing.
  Frames(10);
  // Called directly, as the button may not stop a second press. Neither call may reopen the panel
  // or start another rebirth while one is running.
  pp->OpenPrestigePanel();
  pp->YesButton();
  EXPECT_FALSE(Shown("RebirthConfirm"));
  // The early event carries out the confirmed rebirth. When the animation's own event comes during
  // the next two seconds, the confirmation is used up and the count stays at 1.
  se->Prestige();  // an event arriving before the animation's own
  EXPECT_EQ(spawnenemy::prestigecount, 1);
  Seconds(2.f);
  EXPECT_EQ(spawnenemy::prestigecount, 1);
  // The button may still be enabled for up to half a second after the reset.
  spawnboss::coins = 500;
  BossController::deathnum = 100;  // as if the boss had not reacted yet
  // With the stage back at 100 only this flag, still up from the last rebirth, tells the panel to
  // refuse.
  spawnenemy::deathprestige = true;
  pp->OpenPrestigePanel();
  pp->YesButton();
  se->Prestige();
  EXPECT_EQ(spawnenemy::prestigecount, 1);
  EXPECT_EQ(spawnboss::coins, 500);
}

TEST_F(RebirthTest, BelowStageHundredNothingOpens) {
  LaunchAt(99);
  // The methods are called past the button, so each must check the stage itself: the panel stays
  // closed and the animation does not start.
  pp->OpenPrestigePanel();
  EXPECT_FALSE(Shown("RebirthConfirm"));
  pp->YesButton();
  EXPECT_FALSE(Shown("AnimLetsGo"));
}

TEST_F(RebirthTest, InventoryEmptiesWhateverTheItemCountSays) {
  LaunchAt(100);
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("pants", 1);
  // Emptying must go by the icons in the grid. A loop that relied on this count would look for
  // three that do not exist.
  Inventory::countitem = 5;  // two icons, five counted
  ASSERT_TRUE(Open());
  Confirm();
  EXPECT_TRUE(engine.FindObjectOfType<Inventory>()->grid.Icons().empty());
  EXPECT_EQ(GameGPS::GetString("countitem"), "0");
}

TEST_F(RebirthTest, InventoryEmptiesWhenSalesLoweredTheCount) {
  LaunchAt(100);
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("pants", 1);
  Inventory::AddItem("gloves", 1);
  // The opposite case: three icons but one counted. Clearing only as many as the count says would
  // leave two behind.
  Inventory::countitem = 1;
  ASSERT_TRUE(Open());
  Confirm();
  EXPECT_TRUE(engine.FindObjectOfType<Inventory>()->grid.Icons().empty());
}

TEST_F(RebirthTest, SaveOfTheResetHoldsTheNewRun) {
  LaunchAt(100);
  spawnboss::coins = 1e9;
  // The summoned mob and the helm give the save something to lose, so the zeros and the empty item
  // list below are the work of the reset.
  se->SpawnMob(1);
  Inventory::AddItem("helm", 1);
  Frames(2);
  ASSERT_TRUE(Open());
  Artifacts::howmuchrelics = 40;
  ASSERT_TRUE(Click("RebirthYesButton"));
  // Stop right after the reset's own save, before any later pass or save.
  ASSERT_TRUE(FramesUntil([] { return spawnenemy::prestigecount == 1; }));
  const auto saved = partytest::SavedStore();
  // A missing key reads as "<absent>", so the comparison fails with a clear message and the
  // remaining keys are still checked.
  auto at = [&](const std::string& k) {
    auto it = saved.find(k);
    return it == saved.end() ? std::string("<absent>") : it->second;
  };
  EXPECT_EQ(at("coins"), "100");
  EXPECT_EQ(at("addcoins"), "10");
  EXPECT_EQ(at("deathnum"), "1");
  EXPECT_EQ(at("relics"), "40");
  EXPECT_EQ(at("talpoint"), "1");
  EXPECT_EQ(at("talneedstage"), "150");
  EXPECT_EQ(at("prestigecount"), "1");
  EXPECT_EQ(at("countitem"), "0");
  EXPECT_EQ(at("nummobs"), "0");
  EXPECT_EQ(at("activemobMob1 (GameObject)"), "0");
  EXPECT_EQ(at("lvlmobMob1 (GameObject)"), "0");
  // The boss timer must be saved at its full length: the stored cooldown if the save has one,
  // otherwise 15.
  EXPECT_EQ(at("TimerBoss"), at("coolDownBoss") == "<absent>" ? "15" : at("coolDownBoss"));
  // Compared as a number, since the stored text need not spell it the same way. The first boss has
  // 150 health times the factor.
  EXPECT_DOUBLE_EQ(std::stod(at("curhealth")), static_cast<double>(spawnboss::healthfactor * 150.0f));
  // The inventory is kept as JSON text inside a single value of the save, so it is parsed a second
  // time.
  const auto record = nlohmann::json::parse(at("Inventory"));
  EXPECT_TRUE(record.at("items").empty());
}

TEST_F(RebirthTest, RebirthDuringTheSpawnWaitGivesAFirstSpawn) {
  LaunchAt(100);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Click("RebirthYesButton"));
  // Kill the boss so that the reset lands while no boss is alive.
  HealthEnergyBar::_currentHealth = 0;
  // The order matters: the boss has to be dead before the reset arrives, so that no living boss is
  // there to react to it.
  ASSERT_TRUE(FramesUntil([] { return !BossController::isactiveboss; }));
  ASSERT_TRUE(FramesUntil([] { return spawnenemy::prestigecount == 1; }));
  // A boss at stage 1 must still turn up within 300 frames, although the reset came during the
  // wait for a spawn.
  ASSERT_TRUE(FramesUntil([] { return BossController::isactiveboss && BossController::deathnum == 1; }, 60 * 5));
  EXPECT_EQ(spawnboss::countdeath, 0) << "the first spawn of a run skips the count";
  EXPECT_EQ(spawnboss::coins, 100) << "and pays nothing";
}

TEST_F(RebirthTest, LeftoverJobPressSellsNothingAfterRebirth) {
  LaunchAt(100);
  spawnboss::coins = 1e12;
  // The two presses leave the bulk strip open with prices from the old run, and the rebirth has to
  // make that strip harmless.
  quests->QuestButton(0);
  quests->QuestButton(0);  // opens the bulk strip with its prices
  ASSERT_TRUE(Open());
  Confirm();
  // Read after the reset, so the checks below measure only what the leftover presses do.
  const int level = Quests::intlvlquest[0];
  spawnboss::coins = 100;
  quests->XUpgrade(true);
  quests->XUpgrade(false);
  EXPECT_EQ(Quests::intlvlquest[0], level);
  EXPECT_EQ(spawnboss::coins, 100);
}

// Stores no game writes: a stage whose stones pass the int range and stocks
// or counters at the int limit. The rebirth grants and counts without
// overflowing, and its save holds what the game then shows.
struct Extremes {
  const char* name;
  int32_t stage;
  // Saved keys and values written before the launch, which loads them in place of the fixture's
  // defaults.
  std::vector<std::pair<std::string, int32_t>> store;
  // Kept apart from the relics field, which is the stock afterwards: with 5 stones in store the
  // two are not simply equal by addition.
  int32_t granted;  // stones the rebirth grants
  int32_t relics, points, achivpoint, talachiev, prestigecount, needstage;
};
// gtest finds this by argument lookup, so it must stay in the namespace of Extremes. Failures then
// show the case's name instead of its raw bytes.
void PrintTo(const Extremes& e, std::ostream* os) { *os << e.name; }

class RebirthExtremesTest : public RebirthTest, public ::testing::WithParamInterface<Extremes> {};

// 2147483647, where adding one more would overflow.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST_P(RebirthExtremesTest, StocksAndCountersStopAtTheIntLimit) {
  const Extremes& e = GetParam();
  // Written before LaunchAt, which adds the stage and then starts the game from this save.
  for (const auto& [key, value] : e.store) GameGPS::SetInt(key, value);
  LaunchAt(e.stage);
  EXPECT_EQ(Artifacts::howmuchrelics, e.granted);
  ASSERT_TRUE(Open());
  Confirm();
  EXPECT_EQ(PrestigePanel::doneRelics, e.granted);
  EXPECT_EQ(Artifacts::relics, e.relics);
  EXPECT_EQ(RunesScript::point, e.points);
  EXPECT_EQ(RunesScript::achivpoint, e.achivpoint);
  EXPECT_EQ(spawnenemy::talachiev, e.talachiev);
  EXPECT_EQ(spawnenemy::prestigecount, e.prestigecount);
  EXPECT_EQ(RunesScript::needstage, e.needstage);
  // The save must hold the limited values too, or a relaunch would bring back other numbers than
  // the ones just shown.
  const auto saved = partytest::SavedStore();
  EXPECT_EQ(saved.at("relics"), std::to_string(e.relics));
  EXPECT_EQ(saved.at("talpoint"), std::to_string(e.points));
  EXPECT_EQ(saved.at("prestigecount"), std::to_string(e.prestigecount));
  EXPECT_EQ(saved.at("talneedstage"), std::to_string(e.needstage));
}

// A stock of 5 plus a full grant stays at the limit instead of wrapping to a negative number. Even
// the largest stage gives only 3 points and a threshold of 250. In the last case the stage is just
// 10 past the threshold, which gives 1 point; adding 50 would overflow, so the threshold stops at
// the limit.
INSTANTIATE_TEST_SUITE_P(
    Stores, RebirthExtremesTest,
    ::testing::Values(
        Extremes{"the largest stage", kMax, {{"relics", 5}}, kMax, kMax, 3, 3, 3, 1, 250},
        Extremes{"a stage of two billion", 2000000000, {}, kMax, kMax, 3, 3, 3, 1, 250},
        Extremes{"stocks and counters at the limit",
                 100,
                 {{"relics", kMax}, {"talpoint", kMax}, {"achivpoint", kMax}, {"talachiev", kMax},
                  {"prestigecount", kMax}},
                 105, kMax, kMax, kMax, kMax, kMax, 150},
        Extremes{"a threshold near the limit", kMax, {{"talneedstage", kMax - 10}}, kMax, kMax, 1, 1, 1, 1, kMax}));

}  // namespace
}  // namespace progresstest
