// The passive buff: a milestone every 100 party levels, its floors, one
// milestone per level-up action, its panel and the boss reward it raises.
#include <cmath>

#include "progression_fixture.h"

namespace progresstest {
namespace {

using PassiveTest = ProgressionTest;

// Rows and labels share one order: gold, leader power, attack speed, mana, work income. The
// expected values in the panel test are indexed the same way.
const char* const kRowNames[5] = {"PassiveRow0", "PassiveRow1", "PassiveRow2", "PassiveRow3", "PassiveRow4"};
const char* const kLabels[5] = {"<color=white>Increased gold when defeating boss </color> ",
                                "<color=white>Increase leader power </color> ",
                                "<color=white>Increase leader attack speed </color> ",
                                "<color=white>Increase mana recovery</color> ",
                                "<color=white>Increase extra work income </color> "};

TEST_F(PassiveTest, ASummonThatReachesTheMilestoneGrantsIt) {
  Launch();
  // One level short, so the single summon below brings the party to 100 and must grant the
  // milestone by itself.
  PassiveBonus::curlvl = 99;
  spawnboss::coins = 36;
  Frames(1);
  ASSERT_TRUE(Click("PartyButton1"));
  EXPECT_EQ(PassiveBonus::curlvl, 100);
  EXPECT_FLOAT_EQ(PassiveBonus::addgolddrop, 1.03f);
  // The factor is a float widened to double, which gives 1.9500000477. Written as a plain double,
  // 0.975 would give 1.95 and miss the tolerance.
  EXPECT_DOUBLE_EQ(MobController::coolDown[0], 2.0 * static_cast<double>(0.975f));  // 1.9500000477
  EXPECT_FLOAT_EQ(MobController::manaRate, 9.75f);
  EXPECT_DOUBLE_EQ(MobController::powermob[0], 104);
  EXPECT_DOUBLE_EQ(Quests::incomequest[0], 100 * static_cast<double>(1.03f));  // 102.999997
  EXPECT_EQ(PassiveBonus::nextlvl, 200);
  EXPECT_EQ(Stored("nextlvl"), "200");
  EXPECT_EQ(Stored("addgolddrop"), "1.03");
  EXPECT_EQ(Stored("curlvl"), "100");
}

TEST_F(PassiveTest, IntervalsAtTheirFloorsAreLeftAlone) {
  struct Case {
    double interval;
    float mana;
    bool faster, manaFaster;
  };
  // The floors are 1.0 for the attack interval and 5.0 for mana. The rows put one, the other and
  // then both at the floor; the remaining three shares are granted in all of them.
  const Case cases[] = {{1.0, 10, false, true}, {2.0, 5.0f, true, false}, {1.0, 5.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    // The shares add up in statics, so each case has to start from zero.
    battletest::ResetBattleStatics();
    ResetProgressionStatics();
    MobController::coolDown[0] = c.interval;
    MobController::manaRate = c.mana;
    PassiveBonus::curlvl = 100;
    PassiveBonus p;
    p.AddValue();
    // At the floor the share stays 0 as well, so the panel never promises a gain that was not
    // applied.
    EXPECT_EQ(PassiveBonus::addspeednecr, c.faster ? 0.025f : 0);
    EXPECT_EQ(MobController::coolDown[0] < c.interval, c.faster);
    EXPECT_EQ(PassiveBonus::addmanarate, c.manaFaster ? 0.25f : 0);
    EXPECT_EQ(MobController::manaRate < c.mana, c.manaFaster);
    EXPECT_FLOAT_EQ(PassiveBonus::addgolddrop, 1.03f);
    EXPECT_FLOAT_EQ(PassiveBonus::addpowernecr, 0.04f);
    EXPECT_EQ(PassiveBonus::addincomequest, 3);
  }
}

TEST_F(PassiveTest, OneCallGrantsAtMostOneMilestone) {
  Launch();
  PassiveBonus::curlvl = 350;
  PassiveBonus::nextlvl = 100;
  // Level 350 has passed 100, 200 and 300. Three calls grant one each, and the fourth leaves the
  // threshold at 400, which 350 does not reach.
  for (int expected : {200, 300, 400, 400}) {
    passive->AddValue();
    EXPECT_EQ(PassiveBonus::nextlvl, expected);
  }
  // Shares add up and do not compound: three times 3 % is 1.09, not 1.03 cubed, about 1.0927.
  EXPECT_FLOAT_EQ(PassiveBonus::addgolddrop, 1.09f);
}

TEST_F(PassiveTest, PanelRowsReadZeroUntilTheFirstMilestone) {
  Launch();
  Tab("Spells");
  ASSERT_TRUE(Click("SkillPassiveButton"));
  PassiveBonus::curlvl = 42;
  Frames(1);
  EXPECT_EQ(TextOf("PassiveTitle"), "Passiave Buff");
  EXPECT_EQ(TextOf("PassiveProgress"), "Total level of party: 42/100");
  EXPECT_EQ(TextOf("PassiveNext"), "100 <color=white>Level to Bounus Power</color>");
  EXPECT_EQ(HealthEnergyBar::_currentPass, 42);
  EXPECT_EQ(HealthEnergyBar::maxPass, 100);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(TextOf(kRowNames[r]), std::string(kLabels[r]) + "0 %");

  PassiveBonus::curlvl = 100;
  passive->AddValue();
  Frames(1);
  // The attack speed share is 0.025, so 2.5 % shows as 3 %. The mana share of 0.25 is printed as
  // it is, not multiplied by 100.
  const char* after[5] = {"3 %", "4 %", "3 %", "0.25 %", "3 %"};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(TextOf(kRowNames[r]), std::string(kLabels[r]) + after[r]);

  // A share that is still zero after a milestone prints as nothing.
  PassiveBonus::addspeednecr = 0;
  Frames(1);
  EXPECT_EQ(TextOf(kRowNames[2]), std::string(kLabels[2]) + " %");

  ASSERT_TRUE(Click("PassiveClose"));
  EXPECT_FALSE(Shown("PassivePanel"));
  // The leader panel's tab opens it too.
  Tab("Leader");
  ASSERT_TRUE(Click("LeaderTabPassive"));
  EXPECT_TRUE(Shown("PassivePanel"));

  // Takes back the level and the shares together, so the rows read "0 %" again, as before the
  // first milestone.
  PassiveBonus::ResetPass();
  Frames(1);
  EXPECT_EQ(TextOf("PassiveProgress"), "Total level of party: 0/100");
  EXPECT_EQ(TextOf(kRowNames[0]), std::string(kLabels[0]) + "0 %");
}

TEST_F(PassiveTest, TheNextBossRewardCarriesTheMilestone) {
  Launch();
  PassiveBonus::curlvl = 100;
  passive->AddValue();
  const int before = BossController::stagecount;
  HealthEnergyBar::_currentHealth = 0;
  // Two waits: first for the kill to be counted, then for the next boss to stand. Each stops after
  // 120 frames, so a stuck fight fails the checks below and does not hang the run.
  for (int i = 0; i < 120 && BossController::stagecount == before; ++i) Frames(1);
  for (int i = 0; i < 120 && !BossController::isactiveboss; ++i) Frames(1);
  const int d = BossController::deathnum;
  ASSERT_GT(d, 1);
  // The base reward is 10, growing by 1.104 per stage, times the milestone's 1.03. At stage 2 that
  // is 10 * 1.104 * 1.03, about 11.37.
  EXPECT_DOUBLE_EQ(spawnboss::addcoins, std::pow(1.104, d - 1) * 10.0 * static_cast<double>(1.03f));
}

}  // namespace
}  // namespace progresstest
