// The battle and party captions are made again only when what they show
// changed: they must still follow a culture or language change with the
// same numbers, and win back a widget that something else wrote over.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "text/caption_memo.h"
#include "battle/party_scene.h"
#include "battle_fixture.h"
#include "platform/culture.h"

namespace battletest {
namespace {

class RememberedCaptions : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    plat::Os::SetCultureOverride("en-US");
    extraBuilder = [this](plat::Scene& s) { party = BuildParty(s); };
  }
  void TearDown() override {
    plat::Os::SetCultureOverride("");  // back to the environment's culture
    BattleTest::TearDown();
    ResetBattleStatics();  // the party list's tests start from the statics as they are
  }

  // A game whose numbers stay put: a boss that outlives the test, fractional
  // thousands everywhere.
  void LaunchSteadyGame() {
    Launch();
    UntilBossAlive();
    HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = 1.5e9;
    spawnboss::coins = 1500;
    spawnboss::gems = 12;
    spawnenemy::needcoins[0] = 1234;
    MobController::lvlmob[0] = 1;
    MobController::powermob[0] = 2600;  // 1.3K a second at 2 s
    MobController::pluspower[0] = 2600;
    Frames(2);
  }

  plat::Text* TextNamed(const std::string& name) const {
    plat::GameObject* o = engine.FindIncludingInactive(name);
    return o ? o->GetComponent<plat::Text>() : nullptr;
  }
  std::string TextOf(const std::string& name) const {
    const plat::Text* t = TextNamed(name);
    return t ? t->text() : "<missing " + name + ">";
  }
  std::vector<std::string> TextsOf(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(TextOf(n));
    return out;
  }

  PartyScene party;
};

// Number captions of the battle area and the party list that hold still in
// a steady game (the boss's clock runs on).
const std::vector<std::string> kNumberCaptions = {
    "GoldText",        "GemText",        "PartyTotal",   "PartyLeader", "PartyLeaderLine",
    "PartyDamageLine", "PartyDps0",      "PartyGain0",   "PartyPrice0", "PartyPrice2",
    "PartyDps2",       "BossHealthText", "StageCurrent", "StageNext",   "ManaText",
    "ManaMaxText",     "ManaRateText"};

TEST_F(RememberedCaptions, NumbersFollowACultureChangeAndComeBackWithIt) {
  LaunchSteadyGame();
  EXPECT_EQ(TextOf("GoldText"), "1.5K");
  EXPECT_EQ(TextOf("PartyLeader"), "1.3K");
  EXPECT_EQ(TextOf("PartyPrice0"), "1.2K");
  EXPECT_EQ(TextOf("BossHealthText"), "1.5B/1.5B");
  const std::vector<std::string> english = TextsOf(kNumberCaptions);

  plat::Os::SetCultureOverride("ru-RU");
  Frames(1);
  EXPECT_EQ(TextOf("GoldText"), "1,5K");
  EXPECT_EQ(TextOf("PartyLeader"), "1,3K");
  EXPECT_EQ(TextOf("PartyLeaderLine"), "Damage: 1,3K");
  EXPECT_EQ(TextOf("PartyDps0"), "\nDPS: 1,3K\nLevel: 1");
  EXPECT_EQ(TextOf("PartyPrice0"), "1,2K");
  EXPECT_EQ(TextOf("BossHealthText"), "1,5B/1,5B");

  plat::Os::SetCultureOverride("en-US");
  Frames(1);
  // The same numbers as before the change, so the same texts as then.
  EXPECT_EQ(TextsOf(kNumberCaptions), english);
}

TEST_F(RememberedCaptions, CaptionsFollowEveryLanguageAndComeBackWithIt) {
  struct Case {
    const char* code;
    const char* title;
    const char* leaderGain;  // 1300 a second of the leader's next level at 2 s
    const char* mana;
  };
  const Case cases[] = {
      {"ru", "Партия", "+1,3K ур/сек", "Мана: "},
      {"kr", "파티원", "+1.3K 공격력", "마나: "},
      {"ge", "Party", "+1.3K Attacke", "Mana: "},
      {"en", "Party", "+1.3K Attack", "Mana: "},
  };
  LaunchSteadyGame();
  for (const Case& c : cases) {
    SettingOpen::language = c.code;
    // Russian numbers use the decimal comma only in a Russian culture.
    plat::Os::SetCultureOverride(std::string(c.code) == "ru" ? "ru-RU" : "en-US");
    Frames(1);
    EXPECT_EQ(TextOf("PartyTitle"), c.title) << c.code;
    EXPECT_EQ(TextOf("PartyGain0"), c.leaderGain) << c.code;
    EXPECT_EQ(TextOf("ManaText").rfind(c.mana, 0), 0u) << c.code << ": " << TextOf("ManaText");
  }
  // No language: the captions keep the last language's texts.
  SettingOpen::language.clear();
  Frames(1);
  EXPECT_EQ(TextOf("PartyTitle"), "Party");
  EXPECT_EQ(TextOf("PartyGain0"), "+1.3K Attack");
}

TEST_F(RememberedCaptions, ACaptionWrittenOverElsewhereIsBackTheNextFrame) {
  LaunchSteadyGame();
  std::vector<std::string> names = kNumberCaptions;
  for (const char* fixed : {"PartyTitle", "PartyName5", "PartyTotalLabel", "BossCaption", "BossFailed"})
    names.push_back(fixed);
  const std::vector<std::string> shown = TextsOf(names);
  for (size_t i = 0; i < names.size(); ++i) {
    plat::Text* t = TextNamed(names[i]);
    ASSERT_NE(t, nullptr) << names[i];
    t->SetText("written over");
    Frames(1);
    EXPECT_EQ(t->text(), shown[i]) << names[i];
    // Written over with the very text it shows: nothing to restore, and the
    // next write over is still seen.
    t->SetText(shown[i]);
    Frames(1);
    t->SetText("");
    Frames(1);
    EXPECT_EQ(t->text(), shown[i]) << names[i];
  }
}

TEST_F(RememberedCaptions, AnUnchangedCaptionLeavesItsWidgetUntouched) {
  LaunchSteadyGame();
  std::vector<uint64_t> versions;
  for (const auto& n : kNumberCaptions) {
    ASSERT_NE(TextNamed(n), nullptr) << n;
    versions.push_back(TextNamed(n)->version());
  }
  Frames(5);
  for (size_t i = 0; i < kNumberCaptions.size(); ++i)
    EXPECT_EQ(TextNamed(kNumberCaptions[i])->version(), versions[i]) << kNumberCaptions[i];
}

TEST_F(RememberedCaptions, PowerChangedOutsideTheUnitsReachesTheTotalsAtOnce) {
  Launch();
  Frames(1);
  MobController::curpower = {};
  Frames(1);
  EXPECT_DOUBLE_EQ(MobController::dpsnew, 0);
  MobController::curpower[4] = 10;
  MobController::curpower[7] = 30;
  Frames(1);
  EXPECT_DOUBLE_EQ(MobController::dpsnew, 20);
  MobController::curpower[7] = -0.0;
  Frames(1);
  EXPECT_DOUBLE_EQ(MobController::dpsnew, 5);
}

TEST_F(RememberedCaptions, TheMemberPanelFollowsCultureMemberAndWritesFromElsewhere) {
  LaunchSteadyGame();
  ASSERT_TRUE(engine.Click("PartyInfo0"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoCost"), "<color=white>Upgrade cost:</color> 1.2K");
  EXPECT_EQ(TextOf("MemberInfoDamage"), "<color=white>Current Damage:</color> 1.3K");
  const std::vector<std::string> names = {"MemberInfoTitle",     "MemberInfoLevelOf", "MemberInfoMilestone",
                                          "MemberInfoNextLevel", "MemberInfoDamage",  "MemberInfoCost",
                                          "MemberInfoLevel",     "MemberInfoLevelBig", "MemberInfoName3"};
  const std::vector<std::string> leader = TextsOf(names);

  plat::Os::SetCultureOverride("ru-RU");
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoCost"), "<color=white>Upgrade cost:</color> 1,2K");
  EXPECT_EQ(TextOf("MemberInfoDamage"), "<color=white>Current Damage:</color> 1,3K");
  plat::Os::SetCultureOverride("en-US");

  ASSERT_TRUE(engine.Click("PartyInfo2"));
  Frames(1);
  EXPECT_EQ(TextOf("MemberInfoTitle"), "Knights Tomi");
  EXPECT_EQ(TextOf("MemberInfoDamage"), "<color=white>Current Damage:</color> <color=yellow>0</color> ");
  ASSERT_TRUE(engine.Click("PartyInfo0"));
  Frames(1);
  EXPECT_EQ(TextsOf(names), leader);

  for (const auto& n : names) {
    TextNamed(n)->SetText("written over");
    Frames(1);
    EXPECT_EQ(TextOf(n), leader[&n - names.data()]) << n;
  }
}

// The boss's clock is kept by the value in tenths: every float of one key
// must show one text, in a point and in a comma culture, at the rounding
// boundaries above all.
TEST(TenthsKey, FloatsOfOneKeyShowOneClockText) {
  std::vector<float> values;
  for (int k = 10; k < 10000; ++k) {  // the boundaries k.5 tenths, from 1 to 1000
    const float b = static_cast<float>((k + 0.5) / 10);
    for (float v : {std::nextafter(b, 0.f), b, std::nextafter(b, 2000.f), static_cast<float>(k / 10.0)})
      values.push_back(v);
  }
  for (float v = 1.f; v < 1000.f; v = std::nextafter(v + v / 65536, 2000.f)) values.push_back(v);
  for (float v : {0.04f, 0.05f, 0.96f, 1.f, 999.94f, 999.95f, 1000.f, 1e7f, 0.f, INFINITY, NAN}) values.push_back(v);
  const size_t positives = values.size();
  for (size_t i = 0; i < positives; ++i) values.push_back(-values[i]);

  for (const char* culture : {"en-US", "ru-RU"}) {
    plat::Os::SetCultureOverride(culture);
    std::map<uint64_t, std::pair<float, std::string>> first;
    for (float v : values) {
      const std::string text = plat::Culture::Format(v, "#.#");
      auto [it, fresh] = first.try_emplace(uikit::TenthsKey(v), v, text);
      if (!fresh) {
        ASSERT_EQ(text, it->second.second) << culture << ": " << v << " and " << it->second.first;
      }
    }
    EXPECT_GT(first.size(), 19000u);  // neighbouring tenths stay apart
  }
  plat::Os::SetCultureOverride("");
}

TEST_F(RememberedCaptions, TheBossClockShowsTheTimeLeftAtEveryFrame) {
  LaunchSteadyGame();
  for (float left : {12.35f, 12.25f, 12.2499f, 9.95f, 9.9499f, 0.95f, 0.05f, 0.04f, 15.f}) {
    spawnboss::TimerBoss = left;
    Frames(1);  // shown first, then counted down
    EXPECT_EQ(TextOf("BossClockText"), plat::Culture::Format(left, "#.#")) << left;
  }
  plat::Os::SetCultureOverride("ru-RU");
  spawnboss::TimerBoss = 12.25f;
  Frames(1);
  EXPECT_EQ(TextOf("BossClockText"), "12,3");
}

}  // namespace
}  // namespace battletest
