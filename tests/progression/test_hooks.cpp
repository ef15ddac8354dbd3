// The hooks through which the magic stones, the attribute tree and the
// passive buff change spells and jobs, and the resets the rebirth calls.
#include "progression_fixture.h"

namespace progresstest {
namespace {

using HookTest = ProgressionTest;

// Calls the static hooks and resets directly, then compares the static values with what was stored
// under their keys. Tests that need loaded values or live panels call Launch first; the others
// work on the statics that SetUp has reset. Expected values repeat the float-to-double widening of
// the game's arithmetic, because 0.85f and 0.85 differ as doubles.
float StrengthOf(int slot) { return Skills::Strength(slot); }

TEST_F(HookTest, SpellPowerHookRaisesTheTalentAndTheStrengthOfItsSlots) {
  struct Case {
    int type;
    std::array<float, 5> upgfactor;
    std::array<float, 5> strength;
  };
  // Type 0 raises all five slots and type n only slot n - 1. The strengths are the bases 10, 1.5,
  // 0.1, 1 and 1.5 times the slot's factor, so type 2 gives slot 1 1.5 * 1.15 = 1.725.
  const Case cases[] = {
      {0, {1.15f, 1.15f, 1.15f, 1.15f, 1.15f}, {11.5f, 1.725f, 0.115f, 1.15f, 1.725f}},
      {1, {1.15f, 1, 1, 1, 1}, {11.5f, 1.5f, 0.1f, 1.0f, 1.5f}},
      {2, {1, 1.15f, 1, 1, 1}, {10.0f, 1.725f, 0.1f, 1.0f, 1.5f}},
      {3, {1, 1, 1.15f, 1, 1}, {10.0f, 1.5f, 0.115f, 1.0f, 1.5f}},
      {4, {1, 1, 1, 1.15f, 1}, {10.0f, 1.5f, 0.1f, 1.15f, 1.5f}},
      {5, {1, 1, 1, 1, 1.15f}, {10.0f, 1.5f, 0.1f, 1.0f, 1.725f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // The factors are static and would carry over from one row to the next without this reset.
    battletest::ResetBattleStatics();
    ResetProgressionStatics();
    Skills::TalentUpgrade(0.15f, c.type);
    EXPECT_FLOAT_EQ(Skills::talentadd, 1.15f);
    for (int i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ(Skills::upgfactor[static_cast<size_t>(i)], c.upgfactor[static_cast<size_t>(i)]) << i;
      EXPECT_FLOAT_EQ(StrengthOf(i), c.strength[static_cast<size_t>(i)]) << i;
      // The default of -1 makes a key that was not written fail, so slots whose factor stayed 1
      // must be stored too.
      EXPECT_EQ(GameGPS::GetFloat("upgfactor" + std::to_string(i), -1), c.upgfactor[static_cast<size_t>(i)]);
      EXPECT_EQ(Stored("skilllvl" + std::to_string(i)), "0");
    }
  }
}

TEST_F(HookTest, SpellPowerHookWithAnUnknownTypeChangesNothingAndSaysSo) {
  // -1 and 6 are the nearest values outside the valid types 0 to 5.
  for (int type : {-1, 6}) {
    plat::LogCapture log;
    Skills::TalentUpgrade(0.15f, type);
    EXPECT_EQ(log.Lines().size(), 1u) << type;
    EXPECT_EQ(Skills::upgfactor, (std::array<float, 5>{1, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(MobController::lightdps, 10.0f);
    EXPECT_FALSE(GameGPS::HasKey("upgfactor0"));
  }
}

TEST_F(HookTest, SpellPriceHookMultipliesStoredPricesAndSubtractsFromTheFactor) {
  Launch();
  Skills::CostUpgrade(0.15f);
  Skills::CostUpgrade(0.15f);
  // The factor falls by subtraction, 1 - 0.15 - 0.15, to about 0.70, while the stored price is
  // multiplied twice, 400 * 0.85 * 0.85 = 289. The two therefore drift apart after the second
  // call.
  EXPECT_EQ(Skills::costfactor, 0.70000005f);
  EXPECT_DOUBLE_EQ(Skills::skillcost[0], 400.0 * static_cast<double>(0.85f) * static_cast<double>(0.85f));
  EXPECT_EQ(Skills::startskillcost[0], 400);
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("skillcost1", 0), Skills::skillcost[1]);

  // Learning still costs the unchanged price; the next price uses the factor.
  Stage(5);
  // Exactly the start price: ending at 0 shows that 400 was charged and not the reduced 289. The
  // next price is then 400 * 102 * 0.70, about 28560.
  spawnboss::coins = 400;
  skills->Upgrade(0);
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_DOUBLE_EQ(Skills::skillcost[0], 400.0 * 102 * static_cast<double>(0.70000005f));
}

TEST_F(HookTest, JobHooksCompoundIncomesAndPricesAndKeepPermanentFactorsApart) {
  Launch();
  // Only bought jobs count towards the income rate, so two are marked as bought before the hook
  // runs.
  Quests::quest[0] = Quests::quest[1] = true;
  Quests::IncomeQuestFactor(0.03f, false);
  EXPECT_EQ(Quests::incomequestfactor, 1.0f);
  // incfct holds the factor of the latest call, not a running product: 1.03 here and 1.1 after the
  // next call. incomequestfactor moves only when the second argument is true.
  EXPECT_EQ(Quests::incfct, 1.03f);
  EXPECT_DOUBLE_EQ(Quests::incomequest[0], 100 * static_cast<double>(1.03f));
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("incomequest10", 0), Quests::incomequest[10]);
  // Each income is divided by its job's duration: 103 / 5 + 4120 / 10 = 432.6. No frame runs in
  // between, so the hook itself has to refresh the sum.
  EXPECT_DOUBLE_EQ(Quests::oversum, Quests::incomequest[0] / 5 + Quests::incomequest[1] / 10);

  Quests::IncomeQuestFactor(0.1f, true);
  EXPECT_EQ(Quests::incomequestfactor, 1.1f);
  EXPECT_EQ(GameGPS::GetFloat("incomequestfactor", 0), 1.1f);
  EXPECT_EQ(Quests::incfct, 1.1f);
  EXPECT_DOUBLE_EQ(Quests::incomequest[0], 100 * static_cast<double>(1.03f) * static_cast<double>(1.1f));

  // This hook takes no permanent flag and sets both price factors: 1 - 0.1 = 0.9, which takes job
  // 3 from 95000 to 85500.
  Quests::UpgradeQuestFactor(0.1f);
  EXPECT_EQ(Quests::upgquestfactor, 0.9f);
  EXPECT_EQ(Quests::upgfct, 0.9f);
  EXPECT_EQ(GameGPS::GetFloat("upgfct", 0), 0.9f);
  EXPECT_EQ(GameGPS::GetFloat("upgquestfactor", 0), 0.9f);
  EXPECT_DOUBLE_EQ(Quests::upgquest[3], 95000 * static_cast<double>(0.9f));
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("upgquest3", 0), Quests::upgquest[3]);
}

TEST_F(HookTest, SpellResetRestoresBasesFromTheTalentsAndKeepsTheFactors) {
  Launch();
  Skills::TalentUpgrade(0.15f, 0);
  Skills::CostUpgrade(0.15f);
  Skills::curchance = 5;
  Skills::lvl = {3, 1, 0, 0, 2};
  Skills::isopen = {true, true, false, false, true};
  Skills::savestr = {"+173% Damage", "x", "", "", "y"};
  // A value no talent would give, so the check below passes only if the reset writes the strength
  // anew.
  MobController::lightdps = 99;

  Skills::ResetSkill();
  EXPECT_EQ(Skills::lvl, (std::array<int32_t, 5>{}));
  EXPECT_EQ(Skills::isopen, (std::array<bool, 5>{}));
  EXPECT_FLOAT_EQ(MobController::lightdps, 11.5f);
  EXPECT_FLOAT_EQ(MobController::cddrop, 1.725f);
  EXPECT_FLOAT_EQ(spawnboss::addgoldpunch, 0.115f);
  EXPECT_FLOAT_EQ(Skeleton::addpowerskelet, 1.15f);
  EXPECT_FLOAT_EQ(MobController::dpsmobsadd, 1.725f);
  // The price restarts at 400 * 0.85 = 340, since the price factor outlives the reset.
  EXPECT_DOUBLE_EQ(Skills::skillcost[0], 400 * static_cast<double>(0.85f));
  EXPECT_EQ(Skills::upgfactor[0], 1.15f);
  EXPECT_EQ(Skills::costfactor, 0.85f);
  EXPECT_EQ(Skills::curchance, 5);
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    // Stored answers "<absent>" for a missing key, so an empty string here means the cleared text
    // was really written.
    EXPECT_EQ(Stored("savestr" + n), "");
    EXPECT_EQ(Stored("skilllvl" + n), "0");
    EXPECT_EQ(Stored("isopen" + n), "0");
  }

  // Lightning is locked again until stage 5, at its learning price.
  Tab("Spells");
  Stage(1);
  Frames(1);
  EXPECT_EQ(TextOf("SkillButton0Text"), "5 <size=26><b>Stage Unlock</b></size>");
  EXPECT_EQ(TextOf("SkillGain0"), "");
  Stage(5);
  Frames(1);
  // The caption shows the full 400 although skillcost[0] is 340, because learning ignores the
  // price factor.
  EXPECT_EQ(TextOf("SkillPrice0"), "400");
}

TEST_F(HookTest, PassiveResetReturnsToTheZeroStateButKeepsTheNextManaValue) {
  // Stored before Launch so that the game loads it at start; the static itself was reset to 0 in
  // SetUp.
  GameGPS::SetFloat("addnextmana", 7.5f);
  Launch();
  PassiveBonus::curlvl = 250;
  PassiveBonus::nextlvl = 300;
  PassiveBonus::addgolddrop = 1.06f;
  PassiveBonus::addincomequest = 6;
  PassiveBonus::ResetPass();
  EXPECT_EQ(PassiveBonus::addgolddrop, 1.0f);
  EXPECT_EQ(PassiveBonus::addincomequest, 0);
  EXPECT_EQ(PassiveBonus::curlvl, 0);
  EXPECT_EQ(PassiveBonus::nextlvl, 100);
  EXPECT_EQ(PassiveBonus::addnextmana, 7.5f);
  EXPECT_EQ(Stored("addnextmana"), "7.5");
  EXPECT_EQ(Stored("nextlvl"), "100");
  EXPECT_EQ(Stored("addgolddrop"), "1");
}

TEST_F(HookTest, JobResetRestartsFromStartValuesTimesThePermanentFactors) {
  Launch();
  Quests::IncomeQuestFactor(0.1f, true);
  Quests::UpgradeQuestFactor(0.1f);
  spawnboss::coins = 1e6;
  quests->QuestButton(0);
  quests->QuestButton(0);
  HealthEnergyBar::_currentQuest[0] = 3;
  // Taken after both purchases: the reset must leave this total alone while questoncount goes back
  // to 0.
  const int lifetime = Quests::questcount;

  Quests::ResetQuest();
  EXPECT_EQ(Quests::oversum, 0);
  EXPECT_FALSE(Quests::quest[0]);
  EXPECT_EQ(Quests::intlvlquest[0], 0);
  EXPECT_EQ(HealthEnergyBar::_currentQuest[0], 0);
  // The start values are scaled again by the permanent factors: income 100 * 1.1 = 110 and price
  // 1000 * 0.9 = 900.
  EXPECT_DOUBLE_EQ(Quests::incomequest[0], 100 * static_cast<double>(1.1f));
  EXPECT_DOUBLE_EQ(Quests::upgquest[0], 1000 * static_cast<double>(0.9f));
  EXPECT_EQ(Quests::questcount, lifetime);
  EXPECT_EQ(Quests::questoncount, 0);
  EXPECT_EQ(Quests::incfct, 1.1f);
  EXPECT_EQ(Quests::upgfct, 0.9f);
  EXPECT_EQ(Stored("quest0"), "0");
  EXPECT_EQ(Stored("intlvlquest0"), "0");
  EXPECT_EQ(Stored("questoncount"), "0");
}

}  // namespace
}  // namespace progresstest
