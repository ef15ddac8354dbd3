// Whole runs of the game scene: what a fresh run saves, what a save brings
// back after a relaunch, and what a saved spell or job does in play.
#include <algorithm>
#include <cmath>

#include "progression_fixture.h"

namespace progresstest {
namespace {

// Doubles are stored with 15 significant digits.
void ExpectStored(double back, double before) { EXPECT_NEAR(back, before, std::abs(before) * 1e-14); }

// Adds to the shared fixture a relaunch within one process and a way to ask in which order the
// save keeps its keys.
class RelaunchTest : public ProgressionTest {
 protected:
  // Quits as a player closing the game, then reads the save back as the
  // next launch does, with every static at its starting value.
  void QuitAndRelaunch() {
    // The quit has to be announced while the scene and the statics still hold the run; after the
    // resets below the values to be saved would be gone.
    engine.NotifyQuit();
    engine.Reset();
    battletest::ResetBattleStatics();
    ResetProgressionStatics();
    // Opening the same directory again and loading from it makes the next launch depend on what
    // was written, not on what stayed in memory. Both steps must come before Launch.
    plat::Prefs::Open(tmp_.str());
    GameGPS::LoadLocal();
    RegisterGameScenes();
    Launch();
  }
  // Index of the key in the save's own order. A key that is not there gives items.size(), which is
  // larger than any real index, so presence has to be checked separately through Stored.
  size_t Position(const std::string& key) const {
    const auto& items = GameGPS::data.items;
    auto it = std::find_if(items.begin(), items.end(), [&](const SaveData& d) { return d.Key == key; });
    return static_cast<size_t>(it - items.begin());
  }
};

TEST_F(RelaunchTest, AFreshRunSavesFiveUnlearnedSpellsAndCastsNothing) {
  Launch();
  Seconds(150);
  QuitAndRelaunch();
  const char* costs[] = {"400", "10000", "100000", "1000000", "10000000"};
  size_t last = 0;
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    const std::pair<std::string, std::string> keys[] = {{"upgfactor" + n, "1"},
                                                        {"skillcost" + n, costs[i]},
                                                        {"isopen" + n, "0"},
                                                        {"savestr" + n, ""},
                                                        {"skilllvl" + n, "0"}};
    for (const auto& [key, value] : keys) {
      EXPECT_EQ(Stored(key), value) << key;
      const size_t at = Position(key);
      // Strictly rising positions demand that the keys lie spell by spell, and within a spell in
      // the order of the table above. The very first key must be above 0, so some other entry has
      // to precede it.
      EXPECT_GT(at, i == 0 && key == "upgfactor0" ? 0 : last) << key;
      last = at;
    }
  }
  EXPECT_EQ(Stored("useskillcount"), "0");
  for (const auto& [key, value] : {std::pair{"lightdps", "10"}, {"cddrop", "1.5"}, {"addgoldpunch", "0.1"},
                                   {"dpsmobsadd", "1.5"}})
    EXPECT_EQ(Stored(key), value) << key;
  EXPECT_LE(GameGPS::GetInt("deathnum", 0), 10);
}

TEST_F(RelaunchTest, ALearnedLightningFromTheSaveIsShownAndCast) {
  GameGPS::SetInt("skilllvl0", 1);
  GameGPS::SetBool("isopen0", true);
  GameGPS::SetString("savestr0", "+150% Damage");
  Launch();
  // Full energy after the launch, so that the cast below does not have to wait for it.
  HealthEnergyBar::_currentEnergy = 100;
  Seconds(0.5f);
  EXPECT_TRUE(leader->skills[0]->activeSelf());
  EXPECT_TRUE(FramesUntilCast());
  EXPECT_EQ(Stored("skilllvl0"), "1");
  EXPECT_EQ(Stored("isopen0"), "1");
  EXPECT_EQ(Stored("savestr0"), "+150% Damage");
}

TEST_F(RelaunchTest, ASavedJobPaysAHundredPerSixTicks) {
  // Each run builds and tears down the fixture itself, so the two differ only in the saved job,
  // and the difference in gold is what the job paid.
  auto run = [this](bool withJob, int* ticks) {
    SetUp();
    if (withJob) {
      GameGPS::SetBool("quest0", true);
      GameGPS::SetInt("intlvlquest0", 1);
    }
    Launch();
    float last = HealthEnergyBar::_currentQuest[0];
    *ticks = static_cast<int>(last);  // ticks of the launch frames
    for (int i = 0; i < 60 * 60; ++i) {
      engine.Frame(kDt);
      const float now = HealthEnergyBar::_currentQuest[0];
      // Any change of the value counts as a tick, so the drop back at the end of a cycle is
      // counted as well.
      if (now != last) ++*ticks;
      last = now;
    }
    const double gold = spawnboss::coins;
    EXPECT_EQ(GameGPS::HasKey("floattimerquest0"), withJob);
    TearDown();
    return gold;
  };
  int ticks = 0, none = 0;
  const double with = run(true, &ticks);
  const double without = run(false, &none);
  // Without a lower bound a job that never ticked would pass the next check with 0 gold against 0
  // expected.
  EXPECT_GT(ticks, 50);
  // The integer division counts only full cycles: 62 ticks would give 62 / 6 = 10 payments, so
  // 1000 gold.
  EXPECT_NEAR(with - without, 100.0 * (ticks / 6), 1e-6);
}

TEST_F(RelaunchTest, SpellsPricesJobsAndPassiveValuesComeBack) {
  Launch();
  Stage(100);
  spawnboss::coins = 1e12;
  // The first call learns the spell and the second upgrades it; slot 3 is only learned. Slots 0
  // and 3 are therefore the open ones after the relaunch.
  skills->Upgrade(0);
  skills->Upgrade(0);
  skills->Upgrade(3);
  Skills::TalentUpgrade(0.15f, 4);
  Skills::CostUpgrade(0.15f);
  Skills::curchance = 7;
  quests->QuestButton(0);
  quests->QuestButton(0);
  quests->QuestButton(2);
  Quests::UpgradeQuestFactor(0.1f);
  Quests::IncomeQuestFactor(0.1f, true);
  PassiveBonus::curlvl = 130;
  // Has to follow IncomeQuestFactor, because the value expected for incfct at the end is the one
  // set by the later call.
  passive->AddValue();
  Tab("Spells");
  Seconds(3);  // the autosave pass and the panel's captions
  // Copies, because the relaunch puts the statics back to their starting values before they are
  // compared.
  const auto lvl = Skills::lvl;
  const auto cost = Skills::skillcost;
  const auto upg = Skills::upgfactor;
  const auto savestr = Skills::savestr;
  const float lightning = MobController::lightdps, cry = MobController::dpsmobsadd;
  const auto jobLevels = Quests::intlvlquest;
  const auto prices = Quests::upgquest;
  const auto incomes = Quests::incomequest;
  const double oversum = Quests::oversum;

  QuitAndRelaunch();
  EXPECT_EQ(Skills::lvl, lvl);
  EXPECT_EQ(Skills::isopen, (std::array<bool, 5>{true, false, false, true, false}));
  for (size_t i = 0; i < 5; ++i) ExpectStored(Skills::skillcost[i], cost[i]);
  EXPECT_EQ(Skills::upgfactor, upg);
  EXPECT_EQ(Skills::savestr, savestr);
  EXPECT_EQ(Skills::savestr[0], "+150% Damage");
  EXPECT_EQ(Skills::costfactor, 0.85f);
  EXPECT_EQ(Skills::curchance, 7);
  EXPECT_FLOAT_EQ(MobController::lightdps, lightning);
  EXPECT_FLOAT_EQ(MobController::dpsmobsadd, cry);
  EXPECT_EQ(Quests::intlvlquest, jobLevels);
  EXPECT_TRUE(Quests::quest[0] && Quests::quest[2] && !Quests::quest[1]);
  for (size_t i = 0; i < 11; ++i) {
    ExpectStored(Quests::upgquest[i], prices[i]);
    ExpectStored(Quests::incomequest[i], incomes[i]);
  }
  ExpectStored(Quests::oversum, oversum);
  // Three presses on two jobs give 3, so the count follows the presses and not the jobs that are
  // open.
  EXPECT_EQ(Quests::questcount, 3);
  EXPECT_EQ(Quests::upgfct, 0.9f);
  EXPECT_EQ(Quests::incfct, 1.03f);  // the milestone's call came last
  EXPECT_EQ(Quests::incomequestfactor, 1.1f);
  EXPECT_EQ(Quests::upgquestfactor, 0.9f);
  EXPECT_FLOAT_EQ(PassiveBonus::addgolddrop, 1.03f);
  EXPECT_FLOAT_EQ(PassiveBonus::addpowernecr, 0.04f);
  EXPECT_EQ(PassiveBonus::addincomequest, 3);
  EXPECT_EQ(PassiveBonus::curlvl, 130);
  EXPECT_EQ(PassiveBonus::nextlvl, 200);
  EXPECT_EQ(TextOf("SkillGain0"), "+150% Damage");
}

}  // namespace
}  // namespace progresstest
