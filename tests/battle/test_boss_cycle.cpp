// The boss cycle end to end: spawns, kills, stage scaling, the boss clock,
// the instant kill, a rebirth between two bosses and the late-game overflow.
#include <cmath>
#include <limits>

#include "battle_fixture.h"
#include "platform/culture.h"
#include "screens/ask_review.h"

namespace battletest {
namespace {

using BC = BossController;
using HB = HealthEnergyBar;

// The first spawn of a launch skips the health formula: stage 1 would give 150 x 3.5 = 525, yet
// the bars keep 300. It also pays nothing and leaves Timer at 0, which is why the second boss can
// come without a wait.
TEST_F(BattleTest, FreshGameFirstSpawnKeepsTheBarDefaultsAndPaysNothing) {
  Launch();
  EXPECT_DOUBLE_EQ(spawnboss::coins, 100.0);  // the load default of a new game
  Frames(1);
  ASSERT_NE(LiveBoss(), nullptr) << "the first boss comes in the first frame";
  EXPECT_FALSE(BC::isactiveboss) << "it starts in the next frame";
  EXPECT_EQ(BC::deathnum, 1);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 300.0);
  EXPECT_DOUBLE_EQ(HB::maxHealth, 300.0);
  EXPECT_DOUBLE_EQ(spawnboss::coins, 100.0);
  EXPECT_DOUBLE_EQ(spawnboss::addcoins, 10.0);
  EXPECT_EQ(spawnboss::countdeath, 0);
  EXPECT_FLOAT_EQ(battle.spawner->Timer, 0.f);
  EXPECT_TRUE(InventoryEmpty());
  Frames(1);
  EXPECT_TRUE(BC::isactiveboss);
  EXPECT_EQ(BC::deathnum, 1);
  EXPECT_EQ(Artifacts::howmuchrelics, 1);
  EXPECT_EQ(engine.FindAllWithTag("boss").size(), 1u);
}

TEST_F(BattleTest, AKillPaysThePendingGoldAtTheNextSpawnAndRaisesTheStage) {
  Launch();
  UntilBossAlive();
  // Forced numbers are handed out in the order they are queued, one per draw, so each must be
  // queued before the step that draws it. This one is drawn inside KillBoss and turns up in
  // chanceinstdeath below.
  plat::Random::ForceInt(50);  // instant-kill roll drawn at the death
  KillBoss();
  EXPECT_EQ(BC::deathnum, 2);
  EXPECT_EQ(BC::stagecount, 1);
  EXPECT_FALSE(BC::isactiveboss);
  EXPECT_EQ(GameGPS::GetInt("deathnum", 0), 2);
  EXPECT_EQ(GameGPS::GetInt("stagecount", 0), 1);
  EXPECT_EQ(BC::chanceinstdeath, 50);
  EXPECT_DOUBLE_EQ(spawnboss::coins, 100.0) << "shown now, paid at the next spawn";
  EXPECT_EQ(CountShown("+ 10 gold"), 1);

  // A spawn draws twice, first for double damage and then for loot, so the order of these two
  // lines decides which roll gets which number.
  plat::Random::ForceInt(100);  // no double damage
  plat::Random::ForceInt(100);  // no loot
  Frames(1);                    // no delay after a stage-1 spawn
  ASSERT_NE(LiveBoss(), nullptr);
  // The gold pending since the first spawn is paid here: 100 + 10 = 110. Only then is the next
  // reward set, 10 x 1.104 = 11.04, so a spawn pays for the boss before it and not for the one it
  // brings.
  EXPECT_DOUBLE_EQ(spawnboss::coins, 110.0);
  // Stage 2 with the default health factor: 1.10745 x 150 x 3.5 = 581.41125. Current health must
  // start at the same value.
  EXPECT_NEAR(HB::maxHealth, 581.41125, 1e-9);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, HB::maxHealth);
  EXPECT_NEAR(spawnboss::addcoins, 11.04, 1e-12);
  EXPECT_NEAR(GameGPS::GetDouble("addcoins", 0), 11.04, 1e-12);
  EXPECT_FLOAT_EQ(battle.spawner->Timer, 0.6f);
  EXPECT_EQ(spawnboss::countdeath, 1);

  // The next kill waits 0.6 s before its boss.
  UntilBossAlive();
  KillBoss();
  int frames = 0;
  // The comma operator counts one frame per check before testing for the boss, so the count
  // includes the frame in which it appears.
  ASSERT_TRUE(FramesUntil([&] { return ++frames, LiveBoss() != nullptr; }, 120));
  // 0.6 s is 36 frames at 60 frames a second, and one more sees the timer run out. The tolerance
  // of one frame absorbs rounding in the summed frame times.
  EXPECT_NEAR(frames, 37, 1);
  // The reward set at the second spawn is paid at the third: 110 + 11.04 = 121.04.
  EXPECT_NEAR(spawnboss::coins, 121.04, 1e-9);
}

// The log is captured before Launch because the first lines checked are written while the scene
// loads. One "maxValue15" line is expected per spawn, so the count goes from 1 to 2 over the two
// bosses.
TEST_F(BattleTest, StageLabelsTrailTheStageAndTheSpawnsAreLogged) {
  plat::LogCapture log;
  Launch();
  EXPECT_EQ(log.Count("AAAAAAAAAAA300"), 2) << "the bars' stored health and maximum";
  Frames(1);
  spawnboss* sb = battle.spawner;
  EXPECT_EQ(log.Count("maxValue15"), 1);
  EXPECT_EQ(sb->PrevLV->text(), "") << "no stage before the first";
  EXPECT_EQ(sb->MyText->text(), "1");
  EXPECT_EQ(sb->NextLV->text(), "2");
  EXPECT_EQ(sb->countgems->text(), "10");
  UntilBossAlive();
  KillBoss();
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);
  EXPECT_EQ(log.Count("maxValue15"), 2);
  EXPECT_EQ(sb->MyText->text(), "2");
  EXPECT_EQ(sb->NextLV->text(), "3");
  EXPECT_EQ(sb->PrevLV->text(), "") << "the previous stage label lags one frame";
  // MyText and NextLV change in the spawn frame itself, while PrevLV needs this extra frame to go
  // from empty to 1. Checking all three in one frame would fail.
  Frames(1);
  EXPECT_EQ(sb->PrevLV->text(), "1");
}

// One row of the table test: the stage whose boss is measured, the three factors in force, and the
// maximum health and pending reward expected once that boss has spawned. The last row shows the
// factors at work on stage 100: health is 2.5/3.5 of the plain row, and the reward is 179447.85 x
// 1.5 x 2 = 538343.56.
struct StageRow {
  int stage;
  float healthfactor, coinfactor, golddrop;
  double health, reward;
};

// Boss health 1.10745^(d-1) x 150 x health factor; reward 1.104^(d-1) x 10 x
// reward factor x passive gold factor.
const StageRow kStages[] = {
    {2, 3.5f, 1.0f, 1.0f, 581.41125, 11.04},
    {3, 3.5f, 1.0f, 1.0f, 643.8838888125, 12.18816},
    {10, 3.5f, 1.0f, 1.0f, 1315.456377206267, 24.36248925259511},
    {51, 3.5f, 1.0f, 1.0f, 86370.54844041518, 1407.5170670619514},
    {100, 3.5f, 1.0f, 1.0f, 12830628.29950075, 179447.85272379324},
    {500, 3.5f, 1.0f, 1.0f, 6.884920264838708e+24, 2.764188292350156e+22},
    {100, 2.5f, 1.5f, 2.0f, 9164734.499643393, 538343.5581713797},
};

TEST_F(BattleTest, StageTableOfBossHealthAndReward) {
  for (const StageRow& row : kStages) {
    SCOPED_TRACE("stage " + std::to_string(row.stage));
    // Rows share one process, so the engine and the static game values are reset for each. The
    // reset also empties the store and therefore has to come before the Set calls below.
    engine.Reset();
    ResetBattleStatics();
    // The run is stored one stage early because the first spawn of a launch keeps the default
    // bars. One kill then leads to a spawn that uses the formula: for the row of stage 51 the game
    // loads stage 50.
    GameGPS::SetInt("deathnum", row.stage - 1);
    GameGPS::SetDouble("addcoins", 7.0);
    GameGPS::SetFloat("healthfactor", row.healthfactor);
    GameGPS::SetFloat("coinfactor", row.coinfactor);
    PassiveBonus::addgolddrop = row.golddrop;
    Launch();
    UntilBossAlive();
    ASSERT_EQ(BC::deathnum, row.stage - 1) << "the boss loads the saved stage";
    KillBoss();
    plat::Random::ForceInt(100);
    plat::Random::ForceInt(100);
    Frames(1);
    // The tolerance is relative, since the expected values run from about 11 to almost 7e24. A
    // fixed tolerance would be too loose for the first rows or impossible for the row of stage
    // 500.
    EXPECT_NEAR(HB::maxHealth, row.health, row.health * 1e-13);
    EXPECT_NEAR(spawnboss::addcoins, row.reward, row.reward * 1e-13);
    EXPECT_DOUBLE_EQ(spawnboss::coins, 107.0) << "the saved pending gold is paid";
    EXPECT_EQ(spawnboss::countdeath, 1);
  }
}

// A billion health outlasts the fight: the leader takes 100 about every two seconds, well under a
// thousand before the clock ends.
TEST_F(BattleTest, TheBossClockFailsAFightAndHealsTheBoss) {
  GameGPS::SetDouble("curhealth", 1e9);
  GameGPS::SetDouble("maxhealth", 1e9);
  Launch();
  UntilBossAlive();
  plat::GameObject* failed = battle.spawner->FailedText;
  ASSERT_FALSE(failed->activeSelf());
  // The limit is 16 s of frames, one second more than the boss clock of 15 s, so a clock that
  // never ends fails the test instead of hanging it.
  ASSERT_TRUE(FramesUntil([&] { return failed->activeSelf(); }, 60 * 16));
  EXPECT_NEAR(plat::Time::time, 15.0, 0.05);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e9) << "the leader's hits are undone";
  // A failed fight restarts the clock at its full 15 s and keeps the stage. A boss is still there,
  // so the fight goes on without a new spawn.
  EXPECT_FLOAT_EQ(spawnboss::TimerBoss, 15.f);
  EXPECT_FLOAT_EQ(battle.spawner->slidertimer->value(), 15.f);
  EXPECT_EQ(BC::deathnum, 1);
  EXPECT_NE(LiveBoss(), nullptr);
  EXPECT_EQ(battle.bars->bossfail->text(), "boss kill failed");
  // The caption's animation hides it again.
  Seconds(2.1f);
  EXPECT_FALSE(failed->activeSelf());
}

TEST_F(BattleTest, ABossAtZeroHealthNeverFails) {
  Launch();
  UntilBossAlive();
  // 0.01 s is shorter than one frame of about 0.017 s, so the clock is due within the three frames
  // below. A failed fight would show the caption and refill the health; neither may happen at zero
  // health.
  spawnboss::TimerBoss = 0.01f;
  HB::_currentHealth = 0;
  Frames(3);
  EXPECT_FALSE(battle.spawner->FailedText->activeSelf());
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 0);
}

// The roll that decides about a boss is drawn at the death of the boss before it. The first boss
// of a launch has no predecessor and so survives even a chance of 100.
TEST_F(BattleTest, TheInstantKillTakesEveryBossButTheFirstOfALaunch) {
  BC::instdeath = 100;
  Launch();
  UntilBossAlive();
  Frames(5);
  EXPECT_GT(HB::_currentHealth, 0) << "no roll yet for the first boss";
  // This roll is drawn at the first death and belongs to the second boss. With the chance at 100,
  // a 64 is a hit.
  plat::Random::ForceInt(64);
  KillBoss();
  EXPECT_EQ(CountShown("Instant Death"), 0) << "the first kill was an ordinary one";
  // The second boss draws for double damage and loot at its spawn, and its own death draws the
  // third number. The three have to be queued in this order.
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(40);  // the roll for the boss after the next
  ASSERT_TRUE(FramesUntil([] { return BC::stagecount == 2; }, 120));
  EXPECT_EQ(CountShown("Instant Death"), 1);
  // The && makes the check pass when no boss lives, which is the normal case here because the 0.6
  // s wait has just begun. If one does live, it must not be marked for an instant kill yet.
  EXPECT_FALSE(LiveBoss() && LiveBoss()->GetComponent<BossController>()->typedeath);
}

TEST_F(BattleTest, ARollAboveTheChanceKillsNothing) {
  BC::instdeath = 10;
  Launch();
  UntilBossAlive();
  // 11 is just one above the chance of 10, so a comparison that lets one roll too many through
  // would kill the next boss within the ten frames below.
  plat::Random::ForceInt(11);
  KillBoss();
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  UntilBossAlive();
  Frames(10);
  EXPECT_GT(HB::_currentHealth, 0);
}

TEST_F(BattleTest, TheDoubleDamageRollDoublesTheLeaderForTenSeconds) {
  Launch();
  UntilBossAlive();
  KillBoss();
  // A roll equal to the chance still wins, so the default onchance of 3 is tested at its edge. The
  // leader's power goes from 100 to 200 and must come back to exactly 100 when the time is up.
  plat::Random::ForceInt(3);    // = onchance
  plat::Random::ForceInt(100);  // no loot
  Frames(1);
  EXPECT_TRUE(MobController::isactivedps);
  EXPECT_DOUBLE_EQ(MobController::powermob[0], 200);
  EXPECT_EQ(CountShown("X2 Leader DPS"), 1);
  Seconds(10.1f);
  EXPECT_FALSE(MobController::isactivedps);
  EXPECT_DOUBLE_EQ(MobController::powermob[0], 100);
}

// Two kills are needed to get here: the second boss comes at once, and only the third has a wait
// of 0.6 s. That wait is the gap without a living boss in which the rebirth is placed; the five
// frames use up less than 0.1 s of it.
TEST_F(BattleTest, ARebirthBetweenTwoBossesMakesTheNextSpawnTheFirstOfARun) {
  Launch();
  UntilBossAlive();
  KillBoss();
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);  // stage 2
  UntilBossAlive();
  KillBoss();  // stage 3 is next, after the 0.6 s wait
  ASSERT_EQ(BC::deathnum, 3);
  Frames(5);
  ASSERT_EQ(LiveBoss(), nullptr);

  // The rebirth, as the rebirth panel performs it.
  spawnenemy::deathprestige = true;
  battle.leader->ResetMobs();
  spawnboss::countdeath = 0;
  spawnboss::addcoins = 10.0;
  spawnboss::TimerBoss = spawnboss::coolDownBoss;
  spawnboss::coins = 100.0;
  const double health = HB::_currentHealth;
  // 12.5 replaces the full clock set just above. Were it left at the full value, a spawn that
  // wrongly restarts the clock could not be told from one that leaves it alone.
  const float clock = spawnboss::TimerBoss = 12.5f;
  // Both numbers would win if the spawn used them, so the checks for no double damage and an empty
  // inventory prove that a spawn during a rebirth gives neither.
  plat::Random::ForceInt(1);  // would be double damage
  plat::Random::ForceInt(1);  // would be a helm
  ASSERT_TRUE(FramesUntil([&] { return LiveBoss() != nullptr; }, 60));
  EXPECT_DOUBLE_EQ(spawnboss::coins, 100.0);
  EXPECT_DOUBLE_EQ(spawnboss::addcoins, 10.0);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, health);
  EXPECT_FALSE(MobController::isactivedps);
  EXPECT_FLOAT_EQ(battle.spawner->Timer, 0.f);
  EXPECT_EQ(spawnboss::countdeath, 0);
  EXPECT_TRUE(InventoryEmpty());
  EXPECT_FLOAT_EQ(spawnboss::TimerBoss, clock - 0 * kDt) << "no clock restart";

  // The new boss leaves at its first frame and the run starts at stage 1.
  Frames(1);
  EXPECT_EQ(BC::deathnum, 1);
  EXPECT_FALSE(spawnenemy::deathprestige);
  // Unlike the first spawn of a launch, the first stage after a rebirth does use the formula:
  // 1.10745^0 x 150 x 3.5 = 525.
  EXPECT_DOUBLE_EQ(HB::maxHealth, 525.0);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, HB::maxEnergy);
  Frames(2);
  UntilBossAlive();
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 525.0);
  EXPECT_DOUBLE_EQ(spawnboss::coins, 100.0);
}

TEST_F(BattleTest, TheReviewPromptOpensOnceAtStage54) {
  extraBuilder = [](plat::Scene& s) { BuildAskReview(s); };
  GameGPS::SetInt("deathnum", 53);
  Launch();
  battle.spawner->ReviewObj = engine.Find("ReviewObj");
  // ReviewObj is assigned after Launch has already run the spawner's Start, so Start is called
  // again by hand. From the stored stage 53 one kill then leads to 54.
  battle.spawner->Start();  // picks the prompt up as the scene would
  UntilBossAlive();
  KillBoss();
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);
  auto* ask = engine.Find("ReviewObj")->GetComponent<AskReview>();
  EXPECT_TRUE(ask->Panel->activeSelf());
  EXPECT_TRUE(GameGPS::GetBool("isgetask", false));
}

TEST_F(BattleTest, InfiniteHealthLateInTheGameNeitherCrashesNorLoops) {
  // The next stage is 6900. 1.10745^6899 is about 6e305 and still fits a double, but times 150 x
  // 3.5 it passes the limit of about 1.8e308 and becomes infinite.
  GameGPS::SetInt("deathnum", 6899);
  Launch();
  UntilBossAlive();
  KillBoss();
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);
  ASSERT_EQ(BC::deathnum, 6900);
  EXPECT_TRUE(std::isinf(HB::maxHealth));
  Seconds(31);  // two failed fights against an endless boss
  EXPECT_TRUE(std::isinf(HB::_currentHealth));
  EXPECT_EQ(battle.bars->TextHP->text(), "\u221e/\u221e");
  // Infinity divided by infinity is not a number, so the percentage needs its own answer for an
  // endless boss; a full bar is expected.
  EXPECT_FLOAT_EQ(HB::curhppercent, 100.f);
  EXPECT_TRUE(std::isinf(GameGPS::GetDouble("curhealth", 0))) << "the store reads back what it wrote";
  // Only the instant kill ends it.
  BC::instdeath = 100;
  // The roll for this boss was drawn at the previous death. Both the chance and the roll are
  // therefore overwritten, so that 1 against 100 takes the boss that is already alive.
  BC::chanceinstdeath = 1;
  ASSERT_TRUE(FramesUntil([] { return BC::deathnum == 6901; }, 120));
  EXPECT_EQ(battle.bars->TextHP->text(), "0/\u221e");
}

// Stored stages no game reaches: the stones of the pending rebirth stop at
// the int limit instead of leaving its range, the stage stops there too,
// and a stage below 1 is repaired at the load with one line.
TEST_F(BattleTest, StoredStagesBeyondTheRangeKeepTheirNumbersInIt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t stored;
    int32_t stones;          // at the boss's start
    int32_t next;            // the stage after a kill
    int32_t nextStones;      // at the next spawn
    std::string nextLabel;   // the stage label after the next stage
    bool repaired;
  };
  // The first row still has room to count: 2000000000 goes to 2000000001 and the label shows one
  // more. From the int maximum neither the stage nor the label may move, since adding 1 would
  // overflow. The two rows below 1 load as stage 1, so one kill leads to 2 and the label to 3.
  const Case cases[] = {
      {2000000000, kMax, 2000000001, kMax, "2000000002", false},
      {kMax, kMax, kMax, kMax, "2147483647", false},
      {std::numeric_limits<int32_t>::min(), 1, 2, 2, "3", true},
      {-5, 1, 2, 2, "3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine.Reset();
    ResetBattleStatics();
    GameGPS::SetInt("deathnum", c.stored);
    // The capture has to exist before Launch, because the repair line is logged during the load.
    // Sound stages must log none.
    plat::LogCapture log;
    Launch();
    UntilBossAlive();
    EXPECT_EQ(log.Count("BossController: stored stage " + std::to_string(c.stored) +
                        " is below 1: the game goes on at stage 1"),
              c.repaired ? 1 : 0);
    EXPECT_EQ(Artifacts::howmuchrelics, c.stones);
    KillBoss();
    EXPECT_EQ(BC::deathnum, c.next);
    EXPECT_EQ(GameGPS::GetInt("deathnum", 0), c.next);
    plat::Random::ForceInt(100);
    plat::Random::ForceInt(100);
    ASSERT_TRUE(FramesUntil([this] { return LiveBoss() != nullptr; }, 120));
    // The stones are worked out when the boss starts, one frame after it appears, so reading them
    // in the spawn frame would still give the old number.
    Frames(1);
    EXPECT_EQ(Artifacts::howmuchrelics, c.nextStones);
    EXPECT_EQ(battle.spawner->MyText->text(), std::to_string(c.next));
    EXPECT_EQ(battle.spawner->NextLV->text(), c.nextLabel);
  }
}

}  // namespace
}  // namespace battletest
