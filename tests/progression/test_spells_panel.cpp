// The spells panel: learning and upgrading with gold, the buttons' enabling,
// the captions, the free random spell, the rebirth gate and the battle icons
// of the learned spells.
#include "progression_fixture.h"

namespace progresstest {
namespace {

using SpellsTest = ProgressionTest;

// The price grows by a factor of 102 with each purchase: 400, 40800, 4161600, 424483200. Each
// upgrade after learning adds 1.5 to the strength of 10, a fixed step and not a compound one.
TEST_F(SpellsTest, LearningThenUpgradingFollowsThePriceLadder) {
  Launch();
  Tab("Spells");
  Stage(5);
  struct Step {
    double gold;      // gold before the click
    double price;     // price of the next upgrade after it
    float lightning;  // strength after it
  };
  // Learning costs the start price and leaves the strength alone.
  const Step steps[] = {{400, 40800, 10.0f}, {40801, 4161600, 11.5f}, {4161601, 424483200, 13.0f}};
  for (const Step& s : steps) {
    spawnboss::coins = s.gold;
    // The frame lets the panel see the new gold and enable the button before the click.
    Frames(1);
    ASSERT_TRUE(Click("SkillButton0")) << s.gold;
    // Learning accepts exactly the price, so 400 leaves 0. An upgrade needs more than the price,
    // which is why the later steps bring one coin extra and keep it.
    EXPECT_EQ(spawnboss::coins, s.gold == 400 ? 0 : 1);
    EXPECT_DOUBLE_EQ(Skills::skillcost[0], s.price);
    EXPECT_FLOAT_EQ(MobController::lightdps, s.lightning);
  }
  EXPECT_EQ(Skills::lvl[0], 3);
  EXPECT_TRUE(Skills::isopen[0]);
  EXPECT_EQ(Stored("skilllvl0"), "3");
  // The price is stored in plain digits, without an exponent, even when it has grown to nine
  // digits.
  EXPECT_EQ(Stored("skillcost0"), "424483200");

  // The other slots learn at their own price and stage.
  Stage(100);
  for (int i = 1; i < 5; ++i) {
    spawnboss::coins = Skills::startskillcost[static_cast<size_t>(i)];
    // Goes to the method directly, with exactly the start price, so the button plays no part here.
    skills->Upgrade(i);
    EXPECT_EQ(spawnboss::coins, 0) << i;
    EXPECT_DOUBLE_EQ(Skills::skillcost[static_cast<size_t>(i)], Skills::startskillcost[static_cast<size_t>(i)] * 102);
  }
}

TEST_F(SpellsTest, ButtonsAreEnabledOnlyWhenThePurchaseIsAllowed) {
  Launch();
  Tab("Spells");
  struct Case {
    const char* what;
    int stage;
    int level;
    double gold;
    bool enabled;
    const char* caption;
  };
  // The two price rules meet in these rows: learning is allowed at gold equal to the price, an
  // upgrade only above it. An unlearned spell has the caption in size 26, a learned one in size
  // 25, and below the stage the gold does not matter.
  const Case cases[] = {
      {"locked below its stage", 4, 0, 1e9, false, "5 <size=26><b>Stage Unlock</b></size>"},
      {"learnable with exactly the price", 5, 0, 400, true, "<size=26>Upgrade</size>"},
      {"learnable, short by one", 5, 0, 399, false, "<size=26>Upgrade</size>"},
      {"learned with exactly the price", 5, 1, 40800, false, "<size=25>Upgrade</size>"},
      {"learned, one more than the price", 5, 1, 40801, true, "<size=25>Upgrade</size>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage(c.stage);
    // Level, open flag and price are set together by hand, so that each row is a consistent state
    // without any purchase.
    Skills::lvl[0] = c.level;
    Skills::isopen[0] = c.level > 0;
    Skills::skillcost[0] = c.level > 0 ? 40800 : 400;
    spawnboss::coins = c.gold;
    Frames(1);
    EXPECT_EQ(Enabled("SkillButton0"), c.enabled);
    EXPECT_EQ(TextOf("SkillButton0Text"), c.caption);
    EXPECT_EQ(Shown("SkillCoin0"), c.stage >= 5);
  }
}

TEST_F(SpellsTest, PurchasesCheckAgainSoTwoClicksInOneFrameNeverOverspend) {
  Launch();
  Tab("Spells");
  Stage(5);
  spawnboss::coins = 400;
  Frames(1);
  EXPECT_TRUE(Click("SkillButton0"));
  // No frame has passed, so the button still has the state from before the first purchase. The
  // method has to compare again: 0 gold against a price of 40800 buys nothing.
  skills->Upgrade(0);  // a second click before the button is disabled again
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Skills::lvl[0], 1);

  // Learning below the stage is refused even when called directly.
  Stage(4);
  spawnboss::coins = 1e6;
  skills->Upgrade(1);
  EXPECT_EQ(Skills::lvl[1], 0);
  // Capturing starts only now, so the two lines counted below come from the two indices outside
  // 0..4, one line each.
  plat::LogCapture log;
  skills->Upgrade(5);
  skills->Upgrade(-1);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(spawnboss::coins, 1e6);
}

TEST_F(SpellsTest, GainCaptionsShowWhatTheNextUpgradeAdds) {
  Launch();
  Tab("Spells");
  Stage(100);
  Skills::lvl = {1, 1, 1, 1, 1};
  Skills::isopen = {true, true, true, true, true};
  Frames(1);
  const char* defaults[] = {"+150% Damage", "+5% Increase", "+2.5% Gold", "+5% Power", "+5% Increase"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf("SkillGain" + std::to_string(i)), defaults[i]);
  // The caption is also kept in savestr, the value that goes into the save.
  EXPECT_EQ(Skills::savestr[2], "+2.5% Gold");

  Skills::TalentUpgrade(0.15f, 0);
  Frames(1);
  // 150 * 1.15 = 172.5 is shown as 173 without decimals. 5 * 1.15 = 5.75 appears as 5.7 in slot 1
  // but as 5.75 in slot 3, so the captions differ in their number of decimals.
  EXPECT_EQ(TextOf("SkillGain0"), "+173% Damage");
  EXPECT_EQ(TextOf("SkillGain1"), "+5.7% Increase");
  // The next Lightning upgrade adds the raised step.
  spawnboss::coins = 1e9;
  skills->Upgrade(0);
  // Setting the level by hand added no strength, so 11.5 is the starting 10 raised by the talent's
  // 15%. The step grew likewise, from 1.5 to 1.725, which makes 13.225.
  EXPECT_FLOAT_EQ(MobController::lightdps, 11.5f + 1.725f);

  // Each language its own suffix; an unknown code reads English.
  SettingOpen::language = "ge";
  Frames(1);
  EXPECT_EQ(TextOf("SkillGain3"), "+5.75% Macht");
  SettingOpen::language = "xx";
  Frames(1);
  EXPECT_EQ(TextOf("SkillGain3"), "+5.75% Power");
}

TEST_F(SpellsTest, DescriptionsAndTheRebirthGateFollowTheTimer) {
  Launch();
  Stage(99);
  // These texts follow a timer and not each frame, so the test waits half a second after every
  // change of stage.
  Seconds(0.5f);
  EXPECT_EQ(TextOf("SkillDescription0"),
            "<size=25><color=yellow>Lightning</color></size>\nLightning strikes1000% of the leader's power");
  EXPECT_FALSE(Enabled("SkillRebirthButton"));
  EXPECT_EQ(TextOf("SkillRebirthButtonText"), "Reach 100 Stages");
  Stage(100);
  Seconds(0.5f);
  EXPECT_TRUE(Enabled("SkillRebirthButton"));
  EXPECT_EQ(TextOf("SkillRebirthButtonText"), "Rebirth");
}

// A spell fires when the roll is above 0 and not above the chance: 5 against 5 fires, 6 against 5
// does not, and 0 fails even against 100.
TEST_F(SpellsTest, FreeSpellRollsAgainstTheChanceAndCastsWhatItPicks) {
  struct Case {
    const char* what;
    const char* language;
    int chance;
    int roll;
    bool fires;
    const char* note;  // "" for none
  };
  const Case cases[] = {
      {"a roll of 0 never fires", "en", 100, 0, false, ""},
      {"no chance, no spell", "en", 0, 1, false, ""},
      {"a roll above the chance", "en", 5, 6, false, ""},
      {"a roll at the chance, English note", "en", 5, 5, true, "Triggered: Gold per hit"},
      {"Korean casts without a note", "kr", 5, 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Launch();
    SettingOpen::language = c.language;
    Skills::curchance = c.chance;
    // Removing the key first means that the value found at the end was written by the roll itself
    // and not by the launch.
    GameGPS::DeleteKey("skilllvl0");
    // The forced numbers are used in order: the first is the roll against the chance, the second
    // picks the spell.
    plat::Random::ForceInt(c.roll);
    plat::Random::ForceInt(2);  // the gold-per-hit spell, never learned
    skills->RandSkill();
    EXPECT_EQ(Skills::chanceskill, c.roll);
    EXPECT_EQ(spawnboss::isgoldpunch, c.fires);
    Frames(1);
    bool shown = false;
    // Only active entries count, since the pool also holds texts that are not on screen.
    for (HitsComponent* h : Hits::sample)
      if (h->gameObject()->activeSelf() && h->getText()->text() == "Triggered: Gold per hit") shown = true;
    // The search above uses one fixed text; the note column only says whether that text is
    // expected.
    EXPECT_EQ(shown, std::string(c.note) != "");
    EXPECT_EQ(Stored("skilllvl0"), "0");  // the spell keys are written on every roll
    TearDown();
  }
}

TEST_F(SpellsTest, StartLoadsTheAttributeLevelsAndShowsTheStoredGainAtOnce) {
  // The save is filled before the launch because the values are read when the scene starts. The
  // plain key "7" holds the level of attribute 7.
  GameGPS::SetInt("7", 3);
  GameGPS::SetString("savestr1", "+5.7% Increase");
  GameGPS::SetInt("skilllvl1", 1);
  GameGPS::SetBool("isopen1", true);
  Launch();
  EXPECT_FALSE(Shown("SkillsPanel"));
  EXPECT_EQ(RunesScript::lvl[7], 3);
  // The panel is still closed, yet its caption already has the stored gain.
  EXPECT_EQ(TextOf("SkillGain1"), "+5.7% Increase");
  EXPECT_EQ(TextOf("SkillButton2Text"), "50</size> <size=25>Stage Unlock</size>");
}

TEST_F(SpellsTest, AFreshGameShowsNoSpellAndCastsNothing) {
  Launch();
  // With energy at hand, only the lack of a learned spell can keep the cast away.
  HealthEnergyBar::_currentEnergy = 100;
  Seconds(30);
  for (plat::GameObject* icon : leader->skills) EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(MobController::useskillcount, 0);
  EXPECT_EQ(Stored("useskillcount"), "0");
}

TEST_F(SpellsTest, ALearnedSpellShowsItsIconWithinHalfASecondAndIsCast) {
  Launch();
  Tab("Spells");
  Stage(5);
  spawnboss::coins = 400;
  Frames(1);
  ASSERT_TRUE(Click("SkillButton0"));
  Seconds(0.5f);
  EXPECT_TRUE(leader->skills[0]->activeSelf());
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(leader->skills[i]->activeSelf());
  HealthEnergyBar::_currentEnergy = 100;
  ASSERT_TRUE(FramesUntilCast());
}

}  // namespace
}  // namespace progresstest
