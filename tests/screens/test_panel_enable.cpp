// The main-screen tabs: which panel each switch shows and which button it
// marks, the spell strip and the all-buttons panel, and the captions the
// tabs rewrite every frame in each language.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens_fixture.h"

namespace screentest {
namespace {

using Op = void (PanelEnable::*)();

bool Interactable(PanelEnable* p, size_t i) { return p->MainButtons[i]->interactable; }

TEST_F(ScreensTest, EachTabSwitchShowsItsPanelAndMarksItsButton) {
  Launch();
  PanelEnable* tabs = Tabs();
  ASSERT_NE(tabs, nullptr);
  // At creation: tab 1, its button marked, the spare panels hidden.
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_EQ(tabs->curbutton, 0);
  EXPECT_FALSE(Interactable(tabs, 0));
  struct Case {
    Op op;
    int panel;
    int button;
  };
  const Case cases[] = {
      {&PanelEnable::EnablePanelTwo, 2, 3},  {&PanelEnable::EnablePanelThree, 3, 1},
      {&PanelEnable::EnablePanelFour, 4, 2}, {&PanelEnable::EnablePanelFive, 5, 4},
      {&PanelEnable::EnablePanelSix, 6, 5},  {&PanelEnable::EnablePanelOne, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Obj("Panel8")->SetActive(true);  // a spare panel left shown is hidden again
    (tabs->*c.op)();
    EXPECT_EQ(ShownTab(), c.panel);
    EXPECT_EQ(tabs->curbutton, c.button);
    for (size_t j = 0; j < tabs->MainButtons.size(); ++j)
      EXPECT_EQ(Interactable(tabs, j), static_cast<int>(j) != c.button) << "button " << j;
  }
}

TEST_F(ScreensTest, TheBarAndTheMissionsEntrySwitchTabsByPointer) {
  Launch();
  Frames(1);
  const std::pair<const char*, int> presses[] = {{"TabButton2", 3}, {"TabButton3", 4}, {"TabButton4", 5},
                                                 {"TabButton5", 6}, {"TabButton1", 1}};
  for (const auto& [button, tab] : presses) {
    plat::Vec2 at = Obj(button)->CanvasRect().Center();
    engine.PointerDown(at);
    engine.PointerUp(at);
    Frames(1);
    EXPECT_EQ(ShownTab(), tab) << button;
  }
  // The current tab's button is the disabled one, so pressing it again does nothing.
  EXPECT_FALSE(engine.Click("TabButton1"));
  ASSERT_TRUE(engine.Click("AllButtonsButton"));
  Frames(1);
  ASSERT_TRUE(Shown("PanelAllButtons"));
  ASSERT_TRUE(engine.Click("AchievementsEntry"));
  EXPECT_EQ(ShownTab(), 2);
  EXPECT_FALSE(Shown("PanelAllButtons")) << "an entry closes the panel it sits in";
  // Tab 2 is the missions: the entry opened them, leaving them returns to the party.
  EXPECT_TRUE(Shown("MissionsPanel"));
  ASSERT_TRUE(engine.Click("MissionsExitButton"));
  EXPECT_EQ(ShownTab(), 1);
  // The entries replaced the stop-gap open buttons.
  EXPECT_FALSE(Obj("MissionsOpenButton")->activeSelf());
  EXPECT_FALSE(Obj("CalendarOpenButton")->activeSelf());
  EXPECT_EQ(Obj("MissionsExPoint")->parent(), Obj("AllButtonsButton"));
  EXPECT_FALSE(Obj("InventoryButton")->activeSelf());
  // The inventory entry opens the leader tab with the inventory over it.
  ASSERT_TRUE(engine.Click("AllButtonsButton"));
  ASSERT_TRUE(engine.Click("InventoryEntry"));
  EXPECT_EQ(ShownTab(), 3);
  EXPECT_TRUE(Shown("InventoryWindow"));
}

TEST_F(ScreensTest, SpellStripAndAllButtonsPanelToggle) {
  Launch();
  PanelEnable* tabs = Tabs();
  // Hidden before the first frame, shown from it: the scene's false was inverted.
  EXPECT_TRUE(tabs->ispanelspell);
  EXPECT_FALSE(Obj("PanelSpell")->activeSelf());
  EXPECT_FALSE(Obj("PanelAllButtons")->activeSelf());
  Frames(1);
  EXPECT_TRUE(Obj("PanelSpell")->activeSelf());
  // Two presses in one frame leave it as it was; one folds it.
  tabs->PanelSpellOpen();
  tabs->PanelSpellOpen();
  Frames(1);
  EXPECT_TRUE(Obj("PanelSpell")->activeSelf());
  const bool learned = Obj("SpellIcon0")->activeSelf();
  ASSERT_TRUE(engine.Click("SpellFoldButton"));
  Frames(1);
  EXPECT_FALSE(Obj("PanelSpell")->activeSelf());
  EXPECT_FALSE(Obj("SpellIcon0")->activeInHierarchy());
  EXPECT_EQ(Obj("SpellIcon0")->activeSelf(), learned) << "folding hides the strip, not the learned icons";

  tabs->OpenAllButtons();
  EXPECT_TRUE(Obj("PanelAllButtons")->activeSelf());
  tabs->EnablePanelFive();  // tab switches leave the side panels alone
  EXPECT_TRUE(Obj("PanelAllButtons")->activeSelf());
  EXPECT_FALSE(Obj("PanelSpell")->activeSelf());
  tabs->OpenAllButtons();
  EXPECT_FALSE(Obj("PanelAllButtons")->activeSelf());
  EXPECT_EQ(ShownTab(), 5);
}

TEST_F(ScreensTest, TheSameButtonAtTwoIndicesIsCurrentAtBoth) {
  Launch();
  PanelEnable* tabs = Tabs();
  tabs->MainButtons[4] = tabs->MainButtons[0].get();
  tabs->EnablePanelOne();
  EXPECT_FALSE(Interactable(tabs, 0));
  EXPECT_FALSE(Interactable(tabs, 4));
  tabs->EnablePanelThree();
  EXPECT_TRUE(Interactable(tabs, 0));
  EXPECT_FALSE(Interactable(tabs, 1));
}

struct CaptionCase {
  const char* code;
  std::array<const char*, 5> bar;
  const char *level, *stage, *option;
};

TEST_F(ScreensTest, CaptionsFollowTheLanguageEveryFrame) {
  const CaptionCase cases[] = {
      {"ru", {"Партия", "Лидер", "Навык", "Работа", "Магазин"}, "Уровень", "стадия", "стадия"},
      {"en", {"Party", "Leader", "Skill", "Extra Work", "Shop"}, "Level", "Stage", "Option"},
      {"kr", {"파티", "단장", "스킬", "N잡", "상점"}, "레벨", "스테이지", "옵션"},
      {"jp", {"パーティ", "リーダー", "スキル", "残業", "店"}, "レベル", "ステージ", "ステージ"},
      {"tw", {"聚會", "領導者", "技能", "額外的工作", "店鋪"}, "等級", "階段", "階段"},
      {"sp", {"Fiesta", "Líder", "Habilidad", "Trabajo extra", "Comercio"}, "Nivel", "Escenario", "Escenario"},
      {"ge", {"Party", "Führer", "Können", "Extra Arbeit", "Geschäft"}, "Eben", "Bühne", "Bühne"},
  };
  Launch();
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.code);
    SettingOpen::language = c.code;
    Frames(1);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(TextOf("TabButton" + std::to_string(k + 1) + "Text"), c.bar[k]);
    EXPECT_EQ(TextOf("PlayerLevelCaption"), c.level);
    EXPECT_EQ(TextOf("PlayerStageCaption"), c.stage);
    EXPECT_EQ(TextOf("SettingsButtonCaption"), c.option);
  }
}

TEST_F(ScreensTest, TheEntryCaptionsAreWrittenForRussianAndEnglishOnly) {
  // A French device sets no code: the scene's own texts stay, and tabs still switch.
  plat::Os::SetLanguageOverride("fr_FR");
  SettingOpen::language = "";
  Launch();
  Frames(1);
  ASSERT_EQ(SettingOpen::language, "");
  EXPECT_EQ(TextOf("TabButton4Text"), "Extra Work");
  EXPECT_EQ(TextOf("RewardsEntryText"), "Rewards");
  Tabs()->EnablePanelFour();
  EXPECT_EQ(ShownTab(), 4);

  SettingOpen::language = "ru";
  Frames(1);
  EXPECT_EQ(TextOf("RewardsEntryText"), "Награды");
  EXPECT_EQ(TextOf("AchievementsEntryText"), "Достижения");
  EXPECT_EQ(TextOf("InventoryEntryText"), "Инвентарь");
  // Korean rewrites the bar but none of the entries, which keep Russian.
  SettingOpen::language = "kr";
  Frames(1);
  EXPECT_EQ(TextOf("TabButton1Text"), "파티");
  EXPECT_EQ(TextOf("AchievementsEntryText"), "Достижения");
  // The "en" code reads English.
  SettingOpen::language = "en";
  Frames(1);
  EXPECT_EQ(TextOf("RewardsEntryText"), "Rewards");
  EXPECT_EQ(TextOf("AchievementsEntryText"), "Achievements");
  EXPECT_EQ(TextOf("InventoryEntryText"), "Inventory");
  EXPECT_EQ(TextOf("CalendarTitle"), "Daily Reward");
  EXPECT_EQ(TextOf("OfflineCollectButtonText"), "Collect");
  EXPECT_EQ(TextOf("OfflineDoubleButtonText"), "Collect x2");
  EXPECT_EQ(TextOf("PlayerLevelCaption"), "Level");
}

TEST_F(ScreensTest, PanelRootsLiveInTheirTabsAndEmptyTabsShowTheirTitle) {
  Launch();
  SettingOpen::language = "ge";
  Frames(1);
  plat::GameObject* party = Obj("PartyPanel");
  EXPECT_EQ(party->parent(), Obj("Panel1"));
  EXPECT_FALSE(Obj("TabPlaceholder1")->activeSelf());
  // Filled tabs hide their title; an empty one shows it in the language.
  for (int tab = 1; tab <= 6; ++tab) EXPECT_FALSE(Obj("TabPlaceholder" + std::to_string(tab))->activeSelf()) << tab;
  Tabs()->EnablePanelSix();
  EXPECT_TRUE(Shown("GemShopPanel"));
  Obj("GemShopPanel")->SetActive(false);
  Obj("TabPlaceholder6")->SetActive(true);
  Frames(1);
  EXPECT_FALSE(party->activeInHierarchy());
  EXPECT_EQ(TextOf("TabPlaceholderTitle6"), "Geschäft");
  // Moving into a tab kept each panel's place on the canvas, above the bar.
  for (const char* name : {"PartyPanel", "SkillsPanel", "QuestsPanel", "LeaderPanel", "GemShopPanel"}) {
    plat::Rect r = Obj(name)->CanvasRect();
    EXPECT_FLOAT_EQ(r.y, kBattleAreaBottom) << name;
    EXPECT_LE(r.y + r.h, kTabBarTop) << name;
  }
}

}  // namespace
}  // namespace screentest

namespace screentest {
namespace {

TEST_F(ScreensTest, TheAttributeTreeAndTheStonesOpenFromTheirTabs) {
  Launch();
  EXPECT_FALSE(Obj("RunePanel")->activeSelf()) << "hidden before the first frame";
  Frames(1);
  EXPECT_FALSE(Obj("RunesButton")->activeSelf());
  EXPECT_FALSE(Obj("StonesButton")->activeSelf());
  Tabs()->EnablePanelFour();
  ASSERT_TRUE(engine.Click("SkillTreeButton"));
  EXPECT_TRUE(Shown("RunePanel"));
  Tabs()->EnablePanelTwo();  // tab switches leave the tree alone
  EXPECT_TRUE(Shown("RunePanel"));
  ASSERT_TRUE(engine.Click("RunesClose"));
  EXPECT_FALSE(Shown("RunePanel"));
  Tabs()->EnablePanelThree();
  ASSERT_TRUE(engine.Click("LeaderTabAttribute"));
  EXPECT_TRUE(Shown("RunePanel"));
  Tabs()->CloseSkillPanel();
  ASSERT_TRUE(engine.Click("LeaderTabStone"));
  EXPECT_TRUE(Shown("StonesPanel"));
  Tabs()->EnablePanelOne();
  EXPECT_FALSE(Shown("StonesPanel")) << "the stones belong to the leader tab";
  // From the skill tab the stones' button leads to the leader tab.
  Tabs()->EnablePanelFour();
  ASSERT_TRUE(engine.Click("SkillStonesButton"));
  EXPECT_EQ(ShownTab(), 3);
  EXPECT_TRUE(Shown("StonesPanel"));
  // The leader's inventory button opens the window over the tab.
  ASSERT_TRUE(engine.Click("LeaderTabInventory"));
  EXPECT_TRUE(Shown("InventoryWindow"));
}

}  // namespace
}  // namespace screentest
