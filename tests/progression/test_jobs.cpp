// The income jobs: purchases, bulk purchases, the strip, the ticks and
// payouts, the income rate and the panel's captions.
#include <cmath>
#include <limits>

#include "progression_fixture.h"

namespace progresstest {
namespace {

// Drives the jobs both by clicks on the panel and by direct calls to QuestButton and XUpgrade,
// which skip the button's enabled state. XUpgrade takes no job number and acts on the job pressed
// last, so a test presses a job before it buys in bulk. Buttons and captions are refreshed by a
// frame, which is why a frame runs between setting the gold and clicking or reading a text.
class JobsTest : public ProgressionTest {
 protected:
  // No boss falls and no boss clock runs out, so gold moves only by the jobs.
  void Launch() {
    // The fixture's Launch is not virtual; this one hides it and has to call it first, as it
    // returns with the boss already active.
    ProgressionTest::Launch();
    HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = 1e300;
    spawnboss::TimerBoss = spawnboss::coolDownBoss = 1e9f;
  }
  void Buy(int job, int times = 1) {
    for (int k = 0; k < times; ++k) {
      // Sets the gold to the exact price before each press, since the price can grow between
      // presses. Whatever gold was held is overwritten.
      spawnboss::coins = Quests::upgquest[static_cast<size_t>(job)];
      quests->QuestButton(job);
    }
  }
};

TEST_F(JobsTest, FirstPressBuysTheSecondLevelsUpAndOpensTheStrip) {
  Launch();
  Tab("Jobs");
  spawnboss::coins = 1000;
  Frames(1);
  ASSERT_TRUE(Click("QuestButton0"));
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Quests::intlvlquest[0], 1);
  EXPECT_EQ(Quests::upgquest[0], 1000);
  EXPECT_EQ(Quests::incomequest[0], 100);
  // A first press leaves price, income and bulk prices at their starting state; 0 here means that
  // no bulk offer exists yet.
  EXPECT_EQ(quests->x10upgrade[0], 0);
  EXPECT_EQ(quests->x100upgrade[0], 0);
  Frames(1);
  EXPECT_FALSE(Shown("QuestStrip0"));

  spawnboss::coins = 1000;
  Frames(1);
  ASSERT_TRUE(Click("QuestButton0"));
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Quests::upgquest[0], 2000);
  EXPECT_EQ(Quests::incomequest[0], 200);
  // Ten times the current price plus 55 steps of 1000 (1 + 2 + ... + 10): 20000 + 55000. For a
  // hundred levels it is 200000 + 5050 * 1000.
  EXPECT_EQ(quests->x10upgrade[0], 75000);
  EXPECT_EQ(quests->x100upgrade[0], 5250000);
  EXPECT_EQ(Quests::questcount, 2);
  EXPECT_EQ(Stored("upgquest0"), "2000");
  EXPECT_EQ(Stored("questcount"), "2");
  Frames(1);
  EXPECT_TRUE(Shown("QuestStrip0"));
  // The two waits bracket the strip's life of about three seconds, counted from the last purchase.
  Seconds(2.9f);
  EXPECT_TRUE(Shown("QuestStrip0"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("QuestStrip0"));
}

// Counters stored at the int limit: single and bulk purchases keep them
// there, and what is stored is what the game holds.
TEST_F(JobsTest, CountersAtTheIntLimitStayThere) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const char* keys[] = {"questcount", "questoncount", "intlvlquest0"};
  // Written before Launch so that the game loads the counters already at the limit.
  for (const char* key : keys) GameGPS::SetInt(key, kMax);
  Launch();
  Buy(0, 2);
  // Enough for both bulk purchases, so a lack of gold is not what keeps the counters still.
  spawnboss::coins = 1e300;
  quests->XUpgrade(true);
  quests->XUpgrade(false);
  EXPECT_EQ(Quests::questcount, kMax);
  EXPECT_EQ(Quests::questoncount, kMax);
  EXPECT_EQ(Quests::intlvlquest[0], kMax);
  for (const char* key : keys) EXPECT_EQ(Stored(key), "2147483647") << key;
}

TEST_F(JobsTest, BulkPurchaseBuysTenOrAHundredLevelsAtTheStripPrice) {
  Launch();
  Tab("Jobs");
  Buy(0, 2);
  Frames(1);
  spawnboss::coins = 75000;
  Frames(1);
  ASSERT_TRUE(Click("QuestX10_0"));
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Quests::intlvlquest[0], 12);
  // Ten levels add ten steps: price 2000 + 10 * 1000 and income 200 + 10 * 100.
  EXPECT_EQ(Quests::upgquest[0], 12000);
  EXPECT_EQ(Quests::incomequest[0], 1200);
  EXPECT_EQ(quests->x10upgrade[0], 10 * 12000 + 55 * 1000);
  EXPECT_EQ(quests->x100upgrade[0], 100 * 12000 + 5050 * 1000);
  // Short of the hundred: the button is disabled and the action refuses.
  spawnboss::coins = quests->x100upgrade[0] - 1;
  Frames(1);
  EXPECT_FALSE(Enabled("QuestX100_0"));
  // The direct call gets past the disabled button, so the method has to check the gold itself.
  quests->XUpgrade(false);
  EXPECT_EQ(Quests::intlvlquest[0], 12);
}

TEST_F(JobsTest, TheLastJobGrowsByPowersOfItsLevelAndHasNoStrip) {
  Launch();
  Buy(10, 2);
  EXPECT_DOUBLE_EQ(Quests::upgquest[10], 6.5e18);
  // The second level adds its own power to the income instead of replacing it: 2^5.85 is about
  // 57.7, which gives roughly 2.8e18.
  EXPECT_DOUBLE_EQ(Quests::incomequest[10], 4.8e16 + 4.8e16 * std::pow(2.0, 5.85));
  EXPECT_EQ(quests->x10upgrade[10], 0);
  Frames(2);
  EXPECT_EQ(quests->PanelX[10], nullptr);
  // More than enough gold, so the refusal comes from the job having no bulk offer.
  spawnboss::coins = 1e30;
  quests->XUpgrade(true);
  EXPECT_EQ(Quests::intlvlquest[10], 2);
  EXPECT_EQ(spawnboss::coins, 1e30);
}

TEST_F(JobsTest, APressLeftFromBeforeARebirthSellsNothingForFree) {
  Launch();
  Buy(0);  // one press: level 1, bulk prices 0
  Quests::ResetQuest();
  Buy(0);  // the first press of the new run
  Frames(2);
  EXPECT_FALSE(Shown("QuestStrip0"));
  // Any gold covers a bulk price of 0, so comparing gold with price would not stop this purchase.
  const double gold = spawnboss::coins = 500;
  quests->XUpgrade(true);
  quests->XUpgrade(false);
  EXPECT_EQ(Quests::intlvlquest[0], 1);
  EXPECT_EQ(spawnboss::coins, gold);
}

TEST_F(JobsTest, TwoClicksInOneFrameBuyOnce) {
  Launch();
  Tab("Jobs");
  spawnboss::coins = 1000;
  Frames(1);
  EXPECT_TRUE(Click("QuestButton0"));
  // The button has not been refreshed since the click, but the gold is gone and the price is still
  // 1000, so the second press must be refused.
  quests->QuestButton(0);
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Quests::intlvlquest[0], 1);
  plat::LogCapture log;
  // Valid jobs run from 0 to 10; the nearest number on either side logs one line each.
  quests->QuestButton(11);
  quests->QuestButton(-1);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(JobsTest, ABoughtJobPaysEveryDurationPlusOneTicks) {
  for (float fps : {60.f, 15.f}) {
    SCOPED_TRACE(fps);
    // Each frame rate needs its own start, so the fixture is set up and torn down inside the loop.
    SetUp();
    Launch();
    Buy(0);
    const float dt = 1.f / fps;
    int ticks = 0, payouts = 0;
    float last = HealthEnergyBar::_currentQuest[0];
    double gold = spawnboss::coins;
    for (int i = 0; i < static_cast<int>(40 * fps); ++i) {
      engine.Frame(dt);
      const float now = HealthEnergyBar::_currentQuest[0];
      // A tick raises the bar by exactly 1. With a duration of 5 the bar climbs from 0 to 5 in
      // five ticks, and the sixth pays and empties it.
      if (now == last + 1) ++ticks;
      if (spawnboss::coins != gold) {
        EXPECT_EQ(spawnboss::coins - gold, 100);
        ++ticks;  // the paying tick takes the bar back to 0
        EXPECT_EQ(ticks % 6, 0) << "payout after " << ticks << " ticks";
        ++payouts;
        EXPECT_EQ(now, 0);
        EXPECT_EQ(Quests::floattimerquest[0], 5);
      }
      last = now;
      gold = spawnboss::coins;
    }
    // Five payouts of six ticks each are at least 30 ticks within the 40 simulated seconds.
    EXPECT_GE(payouts, 5);
    EXPECT_TRUE(GameGPS::HasKey("floattimerquest0"));
    TearDown();
  }
}

TEST_F(JobsTest, TimerCaptionsShowTheProgressAndUnboughtJobsTheirDuration) {
  Launch();
  Tab("Jobs");
  Frames(1);
  EXPECT_EQ(TextOf("QuestTimer0"), "00:05");
  EXPECT_EQ(TextOf("QuestTimer4"), "00:30");
  Buy(0);
  // The caption shows last frame's value: one frame after a tick the progress
  // before it minus one.
  std::vector<std::string> seen;
  // Stepping frame by frame catches captions that may last for a single frame; repeats in a row
  // are dropped.
  for (int i = 0; i < 60 * 8; ++i) {
    Frames(1);
    if (seen.empty() || seen.back() != TextOf("QuestTimer0")) seen.push_back(TextOf("QuestTimer0"));
  }
  // A progress of 0 minus one is shown as 00:0-1.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "00:0-1"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "00:03"), seen.end());
  EXPECT_EQ(TextOf("QuestLevel0"), "Lvl: 1");
}

TEST_F(JobsTest, IncomeRateAndCaptionsFollowTheBoughtJobs) {
  Launch();
  Tab("Jobs");
  Buy(0);
  Buy(1);
  // Job 0 gives 100 / 5 = 20 a second and job 1 gives 4000 / 10 = 400.
  EXPECT_DOUBLE_EQ(Quests::oversum, 420);
  // Exactly the price of job 1: equal gold is enough to enable its button.
  spawnboss::coins = 25000;
  Frames(1);
  EXPECT_EQ(TextOf("QuestsTitle"), "Extra Work");
  EXPECT_EQ(TextOf("QuestName0"), "<b>Selling Item</b>");
  EXPECT_EQ(TextOf("QuestsTotal"), "<color=white>Total Income:</color> 420 /Sec");
  EXPECT_EQ(TextOf("QuestButton1Text"), "25K");
  EXPECT_EQ(TextOf("QuestIncome1"), "4K");
  EXPECT_TRUE(Enabled("QuestButton1"));
  EXPECT_FALSE(Enabled("QuestButton2"));

  // A price beyond the double range stays out of reach and prints as infinity.
  Quests::upgquest[9] = HUGE_VAL;
  // Close to the largest finite double, yet still below infinity, so the button stays off.
  spawnboss::coins = 1e308;
  Frames(1);
  EXPECT_FALSE(Enabled("QuestButton9"));
  EXPECT_EQ(TextOf("QuestButton9Text"), "\u221e");

  // Hidden, the panel leaves its prices and buttons as they were.
  Tab("Party");
  spawnboss::coins = 0;
  // A refresh would now show 1 and disable the button at 0 gold, so the old 25K and the enabled
  // state show that the hidden panel did no work.
  Quests::upgquest[1] = 1;
  Frames(1);
  EXPECT_EQ(TextOf("QuestButton1Text"), "25K");
  EXPECT_TRUE(ButtonOf("QuestButton1")->interactable);

  SettingOpen::language = "kr";
  Tab("Jobs");
  Frames(1);
  EXPECT_EQ(TextOf("QuestsTitle"), "N잡");
  EXPECT_EQ(TextOf("QuestsTotal"), "<color=white>총 수익:</color> 420 /초");
}

TEST_F(JobsTest, TheJobListStartsAtTheTopAndScrolls) {
  Launch();
  Tab("Jobs");
  auto* scroll = engine.Find("QuestsScroll")->GetComponent<plat::ScrollView>();
  EXPECT_EQ(scroll->scroll, 0);
  const plat::Rect r = engine.Find("QuestsScroll")->CanvasRect();
  // The point lies 50 units inside the list's corner so that the wheel step reaches it; -1 scrolls
  // down.
  engine.Scroll({r.x + 50, r.y + 50}, -1);
  Frames(1);
  EXPECT_GT(scroll->scroll, 0);
}

}  // namespace
}  // namespace progresstest
