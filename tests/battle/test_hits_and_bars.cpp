// Floating texts (the pool of 30) and the battle bars.
#include <cmath>
#include <string>

#include "battle_fixture.h"

namespace battletest {
namespace {

using HB = HealthEnergyBar;

// Fixture for the text pool. It launches the game and keeps the leader from striking, so the pool
// holds just the texts a test asks for. Text(i) and Busy(i) look at the pool by index, which lets
// tests check which text was taken and not only what is shown.
class HitsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Launch();
    Frames(1);
    battle.leader->attackTimer = 1e9;  // no hit numbers of its own
    where = engine.Find("SpawnBoss")->position();
  }
  // Places a text at the boss's spawn point with size 40, leaving the text, lifetime and colour to
  // the test.
  void Show(const std::string& text, float life = 1.5f, plat::Color c = {1, 1, 1, 1}) {
    Hits::AddSmth(where, text, c, 40, life);
  }
  HitsComponent* Text(size_t i) const { return Hits::sample[i]; }
  bool Busy(size_t i) const { return Text(i)->gameObject()->activeSelf(); }
  plat::Vec3 where;
};

TEST_F(HitsTest, ThePoolHoldsThirtyTextsAndDropsTheThirtyFirst) {
  ASSERT_EQ(Hits::sample.size(), 30u);
  // Text 7 alone lives 0.5 s, the other 29 live 1.5 s. After 0.55 s it is therefore the one free
  // place, and a request that lands anywhere else fails the test.
  for (int i = 0; i < 30; ++i) Show("t" + std::to_string(i), i == 7 ? 0.5f : 1.5f);
  Show("dropped");
  EXPECT_EQ(CountShown("dropped"), 0);
  EXPECT_EQ(ShownTexts().size(), 30u);
  // The shortest-lived text frees first and the next request takes it.
  Seconds(0.55f);
  EXPECT_FALSE(Busy(7));
  Show("reused");
  EXPECT_EQ(Text(7)->getText()->text(), "reused");
}

// The pool may not rely on remembering that it was full: texts are freed here directly, with no
// frame in between, and the very next request has to find them. The refused requests before each
// step make sure that any such memory is set.
TEST_F(HitsTest, AFullPoolTakesATextFreedAnyWayAtTheNextRequest) {
  for (int i = 0; i < 30; ++i) Show("t" + std::to_string(i));
  Show("dropped");
  Show("dropped");  // asked again with nothing changed
  EXPECT_EQ(CountShown("dropped"), 0);
  // Freed from outside the pool within the same frame: hidden, or disabled.
  Text(3)->gameObject()->SetActive(false);
  Show("hidden one reused");
  EXPECT_EQ(Text(3)->getText()->text(), "hidden one reused");
  Show("dropped");
  // Here the object stays active and only the component is switched off, a second way for a text
  // to count as free.
  Text(5)->SetEnabled(false);
  Show("disabled one reused");
  EXPECT_EQ(Text(5)->getText()->text(), "disabled one reused");
  Show("again");  // a disabled text stays free
  EXPECT_EQ(Text(5)->getText()->text(), "again");
  // Enabled again, the text counts as busy, since its object was active all along. That fills the
  // pool, and the next request is dropped.
  Text(5)->SetEnabled(true);
  Show("dropped");
  EXPECT_EQ(CountShown("dropped"), 0);
}

TEST_F(HitsTest, TheLowestFreeTextIsTakenFirst) {
  Show("a");
  Show("b", 0.2f);
  Show("c");
  // 0.3 s is past b's 0.2 s but well inside the 1.5 s of a and c. Index 1 is then free along with
  // everything from 3 up, and d must take 1.
  Seconds(0.3f);
  ASSERT_FALSE(Busy(1));
  Show("d");
  EXPECT_EQ(Text(1)->getText()->text(), "d");
  EXPECT_TRUE(Busy(0) && Busy(2));
}

TEST_F(HitsTest, ATextClimbsFadesAndVanishesAfterItsLifetime) {
  Show("fade", 1.5f, {1, 0, 0, 0.5f});
  HitsComponent* h = Text(0);
  Frames(1);
  EXPECT_FLOAT_EQ(h->getText()->color.a, 1.f) << "opaque first, whatever alpha the caller gave";
  EXPECT_FLOAT_EQ(h->getText()->color.r, 1.f);
  plat::Vec2 screen = plat::Camera::main->WorldToScreenPoint(where);
  EXPECT_NEAR(h->getTransform()->rect.anchoredPosition.x, screen.x, 1e-3);
  // Screen y falls as the text climbs, while upPosition counts the distance climbed as a positive
  // number.
  EXPECT_LT(h->getTransform()->rect.anchoredPosition.y, screen.y) << "climbs up the canvas";
  Seconds(0.75f);
  // Half of the 1.5 s lifetime has passed, so the alpha is about 1 - 0.75 / 1.5 = 0.5. Each frame
  // takes off about 0.011, and the tolerance covers the extra frame run above.
  EXPECT_NEAR(h->getText()->color.a, 0.5f, 0.03f);
  int frames = 0;
  ASSERT_TRUE(FramesUntil([&] { return ++frames, !h->gameObject()->activeSelf(); }, 120));
  EXPECT_NEAR(h->upPosition.y, 0.f, 1e-6) << "reset when freed";
  EXPECT_NEAR(plat::Time::time, 1.5f + 2 * kDt, 2 * kDt);
  EXPECT_FLOAT_EQ(h->curTime, 0.f);
}

TEST_F(HitsTest, ClimbIsAboutOneHundredFiftyUnitsOverOneAndAHalfSeconds) {
  Show("climb", 1.5f);
  HitsComponent* h = Text(0);
  float last = 0;
  // upPosition is set back to 0 when the text is freed, so the last value has to be kept while the
  // text is still active. 150 units in 1.5 s is a climb of 100 units a second.
  FramesUntil([&] {
    if (h->gameObject()->activeSelf()) last = h->upPosition.y;
    return !h->gameObject()->activeSelf();
  });
  EXPECT_NEAR(last, 150.f, 3.f);
}

// A fade that divides the elapsed time by the lifetime meets 0 / 0 here, which would put NaN into
// the alpha. The text must end at alpha 0 and be free after a single frame.
TEST_F(HitsTest, ZeroLifetimeDrawsNothingAndFreesTheText) {
  Show("flash", 0.f);
  Frames(1);
  HitsComponent* h = Text(0);
  EXPECT_FALSE(h->gameObject()->activeSelf());
  EXPECT_FALSE(std::isnan(h->getText()->color.a));
  EXPECT_FLOAT_EQ(h->getText()->color.a, 0.f);
}

TEST_F(HitsTest, APointBehindTheCameraShowsNothing) {
  // The camera stands at z = -10 and looks towards larger z, so z = -20 lies behind it. Projected
  // anyway, such a point could land on the screen at a wrong place.
  Hits::AddSmth({0, 5, -20}, "behind", {1, 1, 1, 1}, 40, 1.f);
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_TRUE(Hits::IsBehind({0, 0, -10.5f}));
  EXPECT_FALSE(Hits::IsBehind({0, 0, -10.f})) << "the camera's own plane is not behind";
}

TEST_F(HitsTest, TheShowOperationsFormTheirTexts) {
  Hits::AddHit(where, "1.5K", {1, 1, 1, 1}, 40, 1);
  Hits::AddGold(where, "250", {1, 1, 1, 1}, 40, 1);
  // The language is read when a text is requested. The gold text made before this line stays
  // English while the same call after it gives the Russian one.
  SettingOpen::language = "ru";
  Hits::AddGold(where, "250", {1, 1, 1, 1}, 40, 1);
  Hits::AddString(where, "helm", {1, 1, 1, 1}, 40, 1);
  auto shown = ShownTexts();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "-1.5K");
  EXPECT_EQ(shown[1], "+ 250 gold");
  EXPECT_EQ(shown[2], "+ 250 золота");
  EXPECT_EQ(shown[3], "<color=green>Получено:</color> helm");
  EXPECT_EQ(Text(0)->getText()->fontSize, 40);
  EXPECT_GT(Text(0)->getTransform()->rect.sizeDelta.x, 0);
}

TEST_F(HitsTest, LoadingTheGameSceneAgainRefillsThePool) {
  Show("old");
  // The pool is static and outlives the scene, while its texts do not. A reload has to replace the
  // entries: 60 would mean the old ones were kept, and a request could then reach a destroyed
  // text.
  engine.LoadScene("SampleScene");
  ASSERT_EQ(Hits::sample.size(), 30u);
  for (HitsComponent* h : Hits::sample) EXPECT_FALSE(h->gameObject()->activeSelf());
  Frames(1);
  Show("new");
  EXPECT_EQ(CountShown("new"), 1);
  EXPECT_EQ(CountShown("old"), 0);
}

TEST_F(BattleTest, HitNumbersShowEveryHitOfALiveBoss) {
  Launch();
  UntilBossAlive();
  // A large health lets the boss survive the hit, and equal current and maximum values make the
  // first drop below 1e6 the sign that it landed.
  HB::_currentHealth = HB::maxHealth = 1e6;
  // A hit draws the font size of its number as an int and its duration as a float; both forced
  // values are read back from the leader below.
  plat::Random::ForceInt(60);
  plat::Random::ForceFloat(2.0f);
  // 200 frames are more than 3 s, enough for the leader's 2 s between hits to run out.
  ASSERT_TRUE(FramesUntil([] { return HB::_currentHealth < 1e6; }, 200));
  EXPECT_EQ(CountShown("-100"), 1);
  EXPECT_EQ(battle.leader->fontSize, 60);
  EXPECT_FLOAT_EQ(battle.leader->duration, 2.0f);
  EXPECT_DOUBLE_EQ(battle.leader->attackTimer, 2.0);
  ASSERT_NE(engine.Find("CharSkill"), nullptr);
  ASSERT_NE(engine.Find("CharSkill2"), nullptr);
  ASSERT_NE(engine.Find("CharSkill3"), nullptr);
  auto* audio = plat::Audio::Recorder();
  ASSERT_NE(audio, nullptr);
  ASSERT_EQ(audio->played.size(), 1u);
  EXPECT_EQ(audio->played[0].clip, battle.leader->punchaudio);
  EXPECT_FLOAT_EQ(audio->played[0].volume, 0.6f);
}

TEST_F(BattleTest, WithTheSoundOffHitsPlayNothingButStillLand) {
  CustomToggle::TogleSound = false;
  Launch();
  UntilBossAlive();
  HB::_currentHealth = HB::maxHealth = 1e6;
  battle.leader->attackTimer = 0;
  Frames(1);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 1e6 - 100);
  EXPECT_EQ(CountShown("-100"), 1);
  EXPECT_TRUE(plat::Audio::Recorder()->played.empty());
}

TEST_F(BattleTest, TheReviewButtonOpensTheConfiguredStorePage) {
  plat::Config::Set("urls.gamePage", "https://store.example.invalid/game");
  // The recorder is static, so it is switched on before the click to keep the address and off
  // again at the end, before other tests run.
  plat::Os::SetUrlRecorder(true);
  Launch();
  battle.spawner->GiveReview();
  EXPECT_EQ(plat::Os::LastOpenedUrl(), "https://store.example.invalid/game");
  plat::Os::SetUrlRecorder(false);
}

TEST_F(BattleTest, WithNoBossAliveTimersStandAndALateHitIsSilent) {
  Launch();
  UntilBossAlive();
  HB::_currentHealth = HB::maxHealth = 1e6;
  // This holds back the leader's own hits, so the only ones in this test are those made by setting
  // the timer by hand.
  battle.leader->attackTimer = 1e9;
  KillBoss();
  // A unit whose timer ran out hits once more: silently, on the boss that
  // appears in this very frame.
  battle.leader->attackTimer = 0;
  // Numbers from earlier hits may still be floating, so the check compares with this count instead
  // of expecting none.
  int numbers = CountShown("-100");
  plat::Random::ForceInt(100);
  plat::Random::ForceInt(100);
  Frames(1);
  // The boss spawns before the leader acts in the same frame, so the hit comes off the new health:
  // 581.41125 - 100 = 481.41125. In the other order the spawn would overwrite the damage.
  EXPECT_NEAR(HB::_currentHealth, 581.41125 - 100, 1e-9);
  EXPECT_EQ(CountShown("-100"), numbers);
  EXPECT_DOUBLE_EQ(battle.leader->attackTimer, 2.0);
  // Between a kill and the next boss no timer runs.
  UntilBossAlive();
  KillBoss();
  battle.leader->attackTimer = 0.5;
  // 0.4 s stays inside the 0.6 s wait for the next boss, so none is alive throughout and the
  // attack timer must still read exactly 0.5.
  Seconds(0.4f);
  EXPECT_EQ(LiveBoss(), nullptr);
  EXPECT_DOUBLE_EQ(battle.leader->attackTimer, 0.5);
}

// ---- bars ----

TEST_F(BattleTest, ManaCaptionsFollowTheLanguageAndPrintZeroAsNothing) {
  Launch();
  Frames(1);
  HB::_currentEnergy = 0;
  // Puts the next mana gain out of reach, so the energy stays at the value the test sets and the
  // captions can be compared exactly.
  battle.leader->nextMana = 1e9;
  Frames(1);
  EXPECT_EQ(battle.bars->TextMana->text(), "Mana: /100");
  EXPECT_EQ(battle.bars->TextMana2->text(), "<color=white>Mana: </color>100");
  EXPECT_EQ(battle.bars->boss->text(), "Boss");
  SettingOpen::language = "ru";
  // A marker text: if the bars wrote this caption in Russian, the marker would be gone after the
  // frame.
  battle.bars->TextMana2->SetText("scene");
  HB::_currentEnergy = 42;
  Frames(1);
  EXPECT_EQ(battle.bars->TextMana->text(), "Мана: 42/100");
  EXPECT_EQ(battle.bars->TextMana2->text(), "scene") << "Russian leaves it as it is";
  EXPECT_EQ(battle.bars->bossfail->text(), "убийство босса не удалось");
  SettingOpen::language = "kr";
  Frames(1);
  EXPECT_EQ(battle.bars->TextMana2->text(), "<color=white>총마나: </color>100");
  // No language: English, whatever the caption was.
  SettingOpen::language = "";
  battle.bars->boss->SetText("kept");
  Frames(1);
  EXPECT_EQ(battle.bars->boss->text(), "Boss");
  EXPECT_EQ(battle.bars->TextMana->text(), "Mana: 42/100");
}

TEST_F(BattleTest, HealthBelowZeroIsStoredThenShownAsZero) {
  Launch();
  UntilBossAlive();
  Frames(1);
  HB::_currentHealth = -50;
  // Update is called directly to see one pass in isolation. It stores the health first and raises
  // it to 0 afterwards, so the store holds -50 while the bar and its text show 0.
  battle.bars->Update();
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("curhealth", 1), -50);
  EXPECT_DOUBLE_EQ(HB::_currentHealth, 0);
  EXPECT_EQ(battle.bars->TextHP->text(), "0/300");
}

TEST_F(BattleTest, JobBarsKeepTheirProgressUnderTheSlidersName) {
  plat::Slider* job = nullptr;
  // The slider has to be in questSlider before the bars start, because the load goes through that
  // list and builds each key from the slider's name. The stored 3.5 is likewise written before
  // Launch.
  extraBuilder = [&](plat::Scene& s) {
    auto* o = s.CreateUI("JobBar0");
    job = o->AddComponent<plat::Slider>();
    battle.bars->questSlider.push_back(job);
  };
  GameGPS::SetFloat("JobBar0 (Slider)", 3.5f);
  Launch();
  EXPECT_FLOAT_EQ(HB::maxQuest[0], 5.f);
  EXPECT_FLOAT_EQ(HB::_currentQuest[0], 3.5f);
  HB::_currentQuest[0] = 4.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(job->value(), 0.f) << "the value comes before the maximum: clamped by the old one once";
  // The first frame has raised the slider's maximum to 5, so on this second pass 4.25 fits and is
  // kept.
  Frames(1);
  EXPECT_FLOAT_EQ(job->value(), 4.25f);
  EXPECT_FLOAT_EQ(job->maxValue(), 5.f);
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("JobBar0 (Slider)", 0), 4.25f);
}

}  // namespace
}  // namespace battletest
