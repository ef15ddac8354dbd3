// The progression panels keep each caption's last text with what it was
// built from and skip rebuilding and rewriting it while nothing moved. These
// tests change each thing a remembered caption depends on (the language, the
// number culture, the shown value, the widget itself) and expect the caption
// to follow on the next frame.
#include "platform/os.h"
#include "progression_fixture.h"

namespace progresstest {
namespace {

// Puts the process culture back however a test ends.
struct CultureGuard {
  ~CultureGuard() { plat::Os::SetCultureOverride("en-US"); }
};

class CaptionsTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    plat::Os::SetCultureOverride("en-US");
  }
  // No boss falls and no boss clock runs out, as in the jobs tests.
  void Launch() {
    ProgressionTest::Launch();
    HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = 1e300;
    spawnboss::TimerBoss = spawnboss::coolDownBoss = 1e9f;
  }
  // Shows a tab (a pressed tab's button is off) or the passive panel over
  // the spells tab.
  void Open(const std::string& tab) {
    if (tab == open_) return;
    if (open_ == "Passive") {
      ASSERT_TRUE(Click("PassiveClose"));
      open_ = "Spells";
    }
    if (tab == "Passive") {
      if (open_ != "Spells") Tab("Spells");
      ASSERT_TRUE(Click("SkillPassiveButton"));
    } else if (tab != open_) {
      Tab(tab);
    }
    open_ = tab;
  }
  std::string open_ = "Party";
  plat::Text* TextObject(const std::string& name) const {
    plat::GameObject* o = engine.FindIncludingInactive(name);
    return o ? o->GetComponent<plat::Text>() : nullptr;
  }
};

TEST_F(CaptionsTest, CaptionsFollowTheLanguageThereAndBack) {
  struct Case {
    const char* tab;
    const char* object;
    const char* en;
    const char* ru;
  };
  const Case cases[] = {
      {"Jobs", "QuestsTitle", "Extra Work", "Дополнительная работа"},
      {"Jobs", "QuestName2", "<b>Selling Mana Stone</b>", "<b>Продажа камня маны</b>"},
      {"Jobs", "QuestsTotal", "<color=white>Total Income:</color>  /Sec",
       "<color=white>Суммарный доход:</color>  /Sec"},
      {"Leader", "LeaderTabLeaderText", "Leader", "Лидер"},
      {"Leader", "LeaderAttack", "<color=white>Attack:</color> 100", "<color=white>Атака:</color> 100"},
      {"Spells", "SkillRebirthText", "<size=26><color=yellow>Rebirth</color></size>\nTry to be stronger and restart",
       "<size=26><color=yellow>Реинкарнация</color></size>\nСтань сильнее и начни заново"},
      {"Spells", "SkillButton1Text", "30 <size=26><b>Stage Unlock</b></size>",
       "30 <size=26><b>Разблокировка</b></size>"},
      {"Passive", "PassiveNext", "100 <color=white>Level to Bounus Power</color>",
       "<color=white>Уровень бонусной силы</color> 100 <color=white>уровень партии</color>"},
  };
  Launch();
  MobController::powermob[0] = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    SettingOpen::language = "en";
    Open(c.tab);
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.en);
    SettingOpen::language = "ru";
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.ru);
    SettingOpen::language = "en";
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.en);
  }
}

TEST_F(CaptionsTest, NumbersFollowTheCultureThereAndBack) {
  CultureGuard guard;
  struct Case {
    const char* tab;
    const char* object;
    const char* enUs;
    const char* ruRu;
  };
  const Case cases[] = {
      {"Jobs", "QuestButton4Text", "1.2M", "1,2M"},
      {"Jobs", "QuestIncome4", "4.8M", "4,8M"},
      {"Jobs", "QuestTimer0", "00:02.5", "00:02,5"},
      {"Leader", "LeaderDps", "<color=white>DPS:</color> 1.3K", "<color=white>DPS:</color> 1,3K"},
  };
  Launch();
  MobController::powermob[0] = 2500;
  MobController::coolDown[0] = 2.0;
  HealthEnergyBar::maxQuest[0] = 2.5f;  // an unbought job shows its duration
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    Open(c.tab);
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.enUs);
    plat::Os::SetCultureOverride("ru-RU");
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.ruRu);
    plat::Os::SetCultureOverride("en-US");
    Frames(1);
    EXPECT_EQ(TextOf(c.object), c.enUs);
  }
}

TEST_F(CaptionsTest, ValuesChangedElsewhereShowOnTheNextFrame) {
  Launch();
  Open("Jobs");
  Frames(2);
  Quests::intlvlquest[3] = 7;
  HealthEnergyBar::maxQuest[4] = 12;
  Quests::upgquest[0] = 2500;
  Quests::incomequest[0] = 0;  // zero prints as nothing
  Quests::oversum = 1500;
  Frames(1);
  EXPECT_EQ(TextOf("QuestLevel3"), "Lvl: 7");
  EXPECT_EQ(TextOf("QuestTimer4"), "00:12");
  EXPECT_EQ(TextOf("QuestButton0Text"), "2.5K");
  EXPECT_EQ(TextOf("QuestIncome0"), "");
  EXPECT_EQ(TextOf("QuestsTotal"), "<color=white>Total Income:</color> 1.5K /Sec");
  // Back to a value shown before: the caption is not stuck on the last one.
  Quests::intlvlquest[3] = 0;
  HealthEnergyBar::maxQuest[4] = 30;
  Frames(1);
  EXPECT_EQ(TextOf("QuestLevel3"), "Lvl: 0");
  EXPECT_EQ(TextOf("QuestTimer4"), "00:30");

  Open("Leader");
  MobController::lvlmob[0] = 3;
  Frames(1);
  EXPECT_EQ(TextOf("LeaderLevelBig"), "3");
  EXPECT_EQ(TextOf("LeaderLevel"), "<color=white>Level:</color> 3");
  MobController::lvlmob[0] = 0;
  Frames(1);
  EXPECT_EQ(TextOf("LeaderLevelBig"), "");

  Open("Spells");
  Stage(100);
  Skills::lvl[3] = 1;
  Skills::isopen[3] = true;
  Frames(1);
  EXPECT_EQ(TextOf("SkillGain3"), "+5% Power");
  EXPECT_EQ(TextOf("SkillButton3Text"), "<size=25>Upgrade</size>");
  Skills::upgfactor[3] = 2;
  Skills::isopen[3] = false;  // learnable again: the button says so
  Frames(1);
  EXPECT_EQ(TextOf("SkillGain3"), "+10% Power");
  EXPECT_EQ(TextOf("SkillButton3Text"), "<size=26>Upgrade</size>");
  EXPECT_EQ(Skills::savestr[3], "+10% Power");
  Stage(1);
  Frames(1);
  EXPECT_EQ(TextOf("SkillButton3Text"), "80 <size=26><b>Stage Unlock</b></size>");
}

TEST_F(CaptionsTest, ACaptionOverwrittenElsewhereIsPutBack) {
  struct Case {
    const char* tab;
    const char* object;
  };
  const Case cases[] = {
      {"Jobs", "QuestLevel3"},      {"Jobs", "QuestTimer3"},        {"Jobs", "QuestName3"},
      {"Jobs", "QuestsTitle"},      {"Jobs", "QuestButton3Text"},   {"Jobs", "QuestsTotal"},
      {"Leader", "LeaderLevel"},    {"Leader", "LeaderTabStoneText"}, {"Spells", "SkillPrice0"},
      {"Spells", "SkillButton2Text"}, {"Passive", "PassiveTitle"},  {"Passive", "PassiveRow1"},
  };
  Launch();
  Stage(100);  // every spell learnable, so each shows its price
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    Open(c.tab);
    Frames(2);
    plat::Text* t = TextObject(c.object);
    ASSERT_NE(t, nullptr);
    const std::string shown = t->text();
    ASSERT_FALSE(shown.empty());
    t->SetText("stale");
    Frames(1);
    EXPECT_EQ(t->text(), shown);
  }
}

}  // namespace
}  // namespace progresstest
