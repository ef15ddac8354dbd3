// The leader's spells and the gold-per-hit spell: casts with and without
// mana, durations, refills, the free path and the skeleton.
#include <limits>
#include <string>

#include "battle_fixture.h"

namespace battletest {
namespace {

using MC = MobController;
using HB = HealthEnergyBar;

class SpellTest : public BattleTest {
 protected:
  // A scene with no spell shown, past the leader's first frame (which gains
  // a mana point at once), with the boss alive.
  void SetUp() override {
    BattleTest::SetUp();
    Launch();
    UntilBossAlive();
    leader = battle.leader;
    HB::_currentHealth = HB::maxHealth = 1e12;
    // As after the leader's first hit: the notes take its size and lifetime.
    leader->fontSize = 40;
    leader->duration = 1.0f;
  }
  MobController* leader = nullptr;
};

TEST_F(SpellTest, LightningNeeds25ManaAndShowsTheNoteEveryFrameWithout) {
  HB::_currentEnergy = 24;
  ShowSpell(0);
  Frames(3);
  EXPECT_FLOAT_EQ(leader->Lightning->fillAmount(), 1.f);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e12);
  EXPECT_EQ(CountShown("Not Enough Mana"), 3);
  EXPECT_EQ(MC::useskillcount, 0);

  HB::_currentEnergy = 25;
  Frames(1);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 23.f);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e12 - 1000.0);
  EXPECT_FLOAT_EQ(leader->Lightning->fillAmount(), 0.f);
  EXPECT_EQ(MC::useskillcount, 1);
  EXPECT_EQ(CountShown("-1000"), 1);
  EXPECT_EQ(CountShown("Not Enough Mana"), 3) << "no new note once cast";

  // Ready again ten seconds later, and cast at once.
  HB::_currentEnergy = 100;
  Seconds(10.05f);
  EXPECT_EQ(MC::useskillcount, 2);
}

// The cast counter as a damaged save may hold it, at the int limit: every
// spell shown casts at once with full mana and the count stays there.
TEST_F(SpellTest, CastsKeepAStoredCountAtTheIntLimit) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  MC::useskillcount = kMax;
  HB::_currentEnergy = HB::maxEnergy = 1000;
  ShowSpells(true);
  Frames(2);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 1000 - 5 * 2) << "five casts of 2 mana each";
  EXPECT_EQ(MC::useskillcount, kMax);
}

TEST_F(SpellTest, LightningDamageIsSinglePrecision) {
  MC::powermob[0] = 1e38;
  HB::_currentEnergy = 50;
  ShowSpell(0);
  Frames(1);
  EXPECT_EQ(CountShown("-\u221e"), 1);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 0) << "the bar clamps it in the same frame";
  double stored = GameGPS::GetDouble("curhealth", 0);
  EXPECT_TRUE(std::isinf(stored) && stored < 0) << "written before the clamp";
}

TEST_F(SpellTest, SkeletonNeedsTwoManaFightsThirtySecondsAndLeaves) {
  HB::_currentEnergy = 1;
  ShowSpell(3);
  Frames(1);
  EXPECT_EQ(CountShown("Not Enough Mana"), 1);
  EXPECT_EQ(engine.FindWithTag("skeleton"), nullptr);

  HB::_currentEnergy = 2;
  Frames(1);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 0.f);
  EXPECT_FLOAT_EQ(leader->SkeletIm->fillAmount(), 1.f / 30.f * 0.f + leader->SkeletIm->fillAmount());
  EXPECT_LT(leader->SkeletIm->fillAmount(), 0.01f);
  EXPECT_EQ(CountShown("Not Enough Mana"), 1);
  // The summoning animation's event brings it.
  Seconds(0.5f);
  plat::GameObject* skeleton = engine.FindWithTag("skeleton");
  ASSERT_NE(skeleton, nullptr);
  Frames(1);
  EXPECT_DOUBLE_EQ(MC::ppower, 100.0);
  MC::powermob[0] = 300;
  Frames(1);
  EXPECT_DOUBLE_EQ(MC::ppower, 300.0) << "it follows the leader's power";

  // It hits the boss on the leader's interval.
  double before = HB::_currentHealth;
  Seconds(2.1f);
  EXPECT_LT(HB::_currentHealth, before);

  // A second cast while it lives does nothing, paid or free.
  leader->SkeletIm->SetFill(1);
  HB::_currentEnergy = 50;
  leader->AnimSpawn(true);
  Frames(1);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 50.f);
  EXPECT_FLOAT_EQ(leader->SkeletIm->fillAmount(), 1.f);
  ShowSpells(false);

  ASSERT_TRUE(FramesUntil([] { return plat::Engine::Get().FindWithTag("skeleton") == nullptr; }, 60 * 31));
  EXPECT_NEAR(Skeleton::TimerSkeleton, 0.f, 0.6f);
  EXPECT_NEAR(plat::Time::time, 0.55 + 30.5, 1.0);
}

// Spells whose icon refills only while they run, with their running flag.
struct TimedSpell {
  const char* name;
  int slot;
  float seconds;
  std::function<bool(BattleScene&)> running;
  std::function<plat::Image*(BattleScene&)> icon;
};

const TimedSpell kTimedSpells[] = {
    {"leader attack speed", 1, 11.f, [](BattleScene& b) { return b.leader->isactivedrop; },
     [](BattleScene& b) { return b.leader->DropCD; }},
    {"party attack speed", 4, 10.f, [](BattleScene&) { return MC::isactivedpsmobs; },
     [](BattleScene& b) { return b.leader->plusdpsimg; }},
    {"gold per hit", 2, 10.f, [](BattleScene&) { return spawnboss::isgoldpunch; },
     [](BattleScene& b) { return b.spawner->goldp; }},
};

TEST_F(SpellTest, EverySpellThatRefillsWhileRunningCastsAgainAtSixtyFrames) {
  for (const TimedSpell& spell : kTimedSpells) {
    SCOPED_TRACE(spell.name);
    ShowSpells(false);
    ShowSpell(spell.slot);
    HB::_currentEnergy = 100;
    int casts = MC::useskillcount;
    Frames(1);
    ASSERT_TRUE(spell.running(battle));
    EXPECT_EQ(MC::useskillcount, casts + 1);
    EXPECT_FLOAT_EQ(spell.icon(battle)->fillAmount(), 0.f);
    // Ready again when the spell ends, and cast again in that very frame.
    Seconds(spell.seconds - 0.1f);
    EXPECT_EQ(MC::useskillcount, casts + 1);
    EXPECT_GT(spell.icon(battle)->fillAmount(), 0.98f);
    Seconds(0.2f);
    EXPECT_EQ(MC::useskillcount, casts + 2) << "the refilled icon must count as full";
    EXPECT_TRUE(spell.running(battle));
    EXPECT_LT(spell.icon(battle)->fillAmount(), 0.05f);
    // Let it run out before the next spell.
    ShowSpells(false);
    ASSERT_TRUE(FramesUntil([&] { return !spell.running(battle); }, 60 * 12));
  }
}

TEST_F(SpellTest, LeaderAttackSpeedDividesTheIntervalButStoresTheWholeOne) {
  HB::_currentEnergy = 25;
  ShowSpell(1);
  Frames(1);
  EXPECT_TRUE(leader->isactivedrop);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 23.f);
  EXPECT_NEAR(MC::coolDown[0], 2.0 / 1.5, 1e-6);
  EXPECT_NE(engine.Find("CharSkill6"), nullptr);
  Frames(1);
  EXPECT_NEAR(GameGPS::GetDouble("cooldown0", 0), 2.0, 1e-6)
      << "quitting during the spell must not keep the short interval";
  ShowSpells(false);
  ASSERT_TRUE(FramesUntil([&] { return !leader->isactivedrop; }, 60 * 12));
  EXPECT_NEAR(MC::coolDown[0], 2.0, 1e-6);
  Frames(1);
  EXPECT_NEAR(GameGPS::GetDouble("cooldown0", 0), 2.0, 1e-6);
}

TEST_F(SpellTest, PartyAttackSpeedRestoresTheSavedInterval) {
  HB::_currentEnergy = 2;
  ShowSpell(4);
  Frames(1);
  EXPECT_TRUE(MC::isactivedpsmobs);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 0.f);
  EXPECT_NEAR(MC::coolDown[1], 2.0 / 1.5, 1e-6);
  EXPECT_EQ(leader->x->text(), "X1.5!!");
  ShowSpells(false);
  Seconds(10.1f);
  EXPECT_FALSE(MC::isactivedpsmobs);
  EXPECT_DOUBLE_EQ(MC::coolDown[1], 2.0);
  EXPECT_EQ(leader->x->text(), "");
}

TEST_F(SpellTest, GoldPerHitPaysEveryHitWhileItRuns) {
  HB::_currentEnergy = 1;
  ShowSpell(2);
  Frames(2);
  EXPECT_EQ(CountShown("Not Enough Mana"), 2) << "the spawner's note, every frame";
  HB::_currentEnergy = 2;
  Frames(1);
  ASSERT_TRUE(spawnboss::isgoldpunch);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 0.f);
  EXPECT_NE(engine.Find("CharSkill7"), nullptr);
  // The leader's next hit pays a tenth of the boss reward.
  double coins = spawnboss::coins;
  leader->attackTimer = 0;
  Frames(1);
  const double perHit = 10.0 * static_cast<double>(0.1f);  // the float strength widened
  EXPECT_DOUBLE_EQ(spawnboss::goldpunch, perHit);
  EXPECT_DOUBLE_EQ(spawnboss::coins, coins + perHit);
  EXPECT_EQ(CountShown("+ 1 gold"), 1);
}

TEST_F(SpellTest, TheFreePathCostsNothingAndNeedsAReadyIcon) {
  HB::_currentEnergy = 0;
  leader->Lightning->SetFill(0.5f);
  leader->SpawnLight(true);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e12);
  leader->Lightning->SetFill(1);
  leader->SpawnLight(true);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e12 - 1000.0);

  leader->DropCoolDown(true);
  EXPECT_TRUE(leader->isactivedrop);
  const double shortened = MC::coolDown[0];
  leader->DropCD->SetFill(1);
  leader->DropCoolDown(true);
  EXPECT_DOUBLE_EQ(MC::coolDown[0], shortened) << "no stacking while it runs";

  leader->PlusDpsMobs(true);
  EXPECT_TRUE(MC::isactivedpsmobs);
  battle.spawner->GoldPunch(true);
  EXPECT_TRUE(spawnboss::isgoldpunch);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 0.f);
  EXPECT_EQ(MC::useskillcount, 0);
}

TEST_F(SpellTest, AfterARebirthResetThePartySpellEndsAtOnceAndItsIconStaysEmpty) {
  leader->ResetMobs();
  HB::_currentEnergy = 50;
  ShowSpell(4);
  Frames(1);  // cast with the timer the reset left at 0
  Frames(1);  // ends at once
  EXPECT_FALSE(MC::isactivedpsmobs);
  EXPECT_FLOAT_EQ(leader->plusdpsimg->fillAmount(), 0.f) << "no refill happened, none is faked";
  Seconds(2);
  EXPECT_FALSE(MC::isactivedpsmobs);
  // The free cast runs the full ten seconds and refills it.
  ShowSpells(false);
  leader->PlusDpsMobs(true);
  Seconds(10.1f);
  EXPECT_EQ(leader->plusdpsimg->fillAmount(), 1.f);
}

TEST_F(SpellTest, ManaGrowsOnePointEveryRateSecondsUpToTheMaximum) {
  HB::_currentEnergy = 50;
  Seconds(10.05f);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 51.f);
  EXPECT_EQ(leader->manatimer->text(), "10s per Recovery 1 Mana ");
  HB::_currentEnergy = 99.5f;
  Seconds(10.f);
  Frames(1);
  EXPECT_FLOAT_EQ(HB::_currentEnergy, 100.f) << "cut back to the maximum";
  SettingOpen::language = "ru";
  MC::manaRate = 7.25f;
  Frames(1);
  EXPECT_EQ(leader->manatimer->text(), "Скорость восстановления: + 1 за 7.3 сек");
}

}  // namespace
}  // namespace battletest
