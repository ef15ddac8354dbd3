// The leader info panel: the leader's numbers, the tab labels and the six
// equipment slot pictures.
#include "progression_fixture.h"

namespace progresstest {
namespace {

using LeaderInfoTest = ProgressionTest;

// The texts come from three leader values written straight into slot 0 of the mob arrays, and one
// frame is enough for the panel to show them.
TEST_F(LeaderInfoTest, ShowsTheLeadersNumbers) {
  Launch();
  Tab("Leader");
  struct Case {
    double power, interval;
    int level;
    const char* dps;
    const char* speed;
    const char* levelText;
    const char* levelBig;
  };
  // The first row gives 300 / 1.5 = 200, and its interval of 1.5 prints as 2. The second gives
  // 2500 / 2.0 = 1250, printed as 1.3K. Level 0 prints as nothing, so the big level text is empty.
  const Case cases[] = {
      {300, 1.5, 7, "<color=white>DPS:</color> 200", "<color=white>Attack Speed:</color> 2",
       "<color=white>Level:</color> 7", "7"},
      {2500, 2.0, 0, "<color=white>DPS:</color> 1.3K", "<color=white>Attack Speed:</color> 2",
       "<color=white>Level:</color> ", ""},
  };
  for (const Case& c : cases) {
    MobController::powermob[0] = c.power;
    MobController::coolDown[0] = c.interval;
    MobController::lvlmob[0] = c.level;
    Frames(1);
    // The stored figure keeps its full precision; only the texts are rounded, so 1250 here goes
    // with 1.3K on screen.
    EXPECT_DOUBLE_EQ(PersInfo::necrdps, c.power / c.interval);
    EXPECT_EQ(TextOf("LeaderDps"), c.dps);
    EXPECT_EQ(TextOf("LeaderInterval"), c.speed);
    EXPECT_EQ(TextOf("LeaderLevel"), c.levelText);
    EXPECT_EQ(TextOf("LeaderLevelBig"), c.levelBig);
  }
  EXPECT_EQ(TextOf("LeaderTabLeaderText"), "Leader");
  EXPECT_EQ(TextOf("LeaderTabPassiveText"), "Passive Buff");
  EXPECT_TRUE(Enabled("LeaderTabPassive"));
  EXPECT_TRUE(Enabled("LeaderTabInventory"));  // the inventory is in the scene
}

TEST_F(LeaderInfoTest, AnUnknownLanguageReadsEnglishAndTheNumbersMove) {
  Launch();
  Tab("Leader");
  SettingOpen::language = "jp";
  Frames(1);
  EXPECT_EQ(TextOf("LeaderTabLeaderText"), "リーダー");
  // Switching from Japanese to an unknown code shows that the label falls back to English instead
  // of keeping the last language's text.
  SettingOpen::language = "xx";
  MobController::lvlmob[0] = 12;
  MobController::powermob[0] = 999;
  InventoryShop::imageshophelm = "helm";
  Frames(1);
  EXPECT_EQ(TextOf("LeaderTabLeaderText"), "Leader");
  EXPECT_EQ(TextOf("LeaderAttack"), "<color=white>Attack:</color> 999");
  EXPECT_EQ(TextOf("LeaderLevelBig"), "12");
  EXPECT_EQ(info->ImageRendererhelm->sprite, "helm");
}

TEST_F(LeaderInfoTest, SlotHoldersShowOnlyWhileTheirSlotHasAPicture) {
  Launch();
  EXPECT_EQ(PersInfo::spriteStart, "slot_empty");
  Tab("Leader");
  // No sprite at all hides a holder (the equipment puts the empty picture in).
  for (std::string* pic : {&InventoryShop::imageshophelm, &InventoryShop::imageshopchest,
                           &InventoryShop::imageshopweapon, &InventoryShop::imageshopgloves,
                           &InventoryShop::imageshoppants, &InventoryShop::imageshopoffhand})
    pic->clear();
  Frames(1);
  // The slot name is streamed into the failure message because all six checks share one line.
  for (const char* slot : {"Helm", "Chest", "Weapon", "Gloves", "Pants", "Offhand"})
    EXPECT_FALSE(Shown(std::string("LeaderItem") + slot)) << slot;

  InventoryShop::imageshopweapon = "weapon3";
  // The empty-slot picture still counts as a picture: the holder stays visible and draws
  // slot_empty. Only an empty string hides it.
  InventoryShop::imageshopchest = PersInfo::spriteStart;  // an emptied slot
  Frames(1);
  EXPECT_TRUE(Shown("LeaderItemWeapon"));
  EXPECT_EQ(info->ImageRendererweapon->sprite, "weapon3");
  EXPECT_EQ(info->spriteweapon, "weapon3");
  EXPECT_TRUE(Shown("LeaderItemChest"));
  EXPECT_EQ(info->ImageRendererchest->sprite, "slot_empty");
  EXPECT_FALSE(Shown("LeaderItemHelm"));

  // Clearing a picture that was showing proves that the holder is hidden again, not just left
  // hidden from the start.
  InventoryShop::imageshopweapon.clear();
  Frames(1);
  EXPECT_FALSE(Shown("LeaderItemWeapon"));
}

}  // namespace
}  // namespace progresstest

namespace progresstest {
namespace {

// Each case needs a fresh scene, because three of the panels are reached from both tabs and would
// already be open. The loop therefore calls SetUp and TearDown itself, on top of gtest's own
// calls, so the fixture must bear both being run twice in a row.
TEST_F(LeaderInfoTest, SectionButtonsAndTabsOpenTheirPanels) {
  struct Case {
    const char* tab;
    const char* button;
    const char* opens;
  };
  const Case cases[] = {{"Spells", "SkillStonesButton", "StonesPanel"},
                        {"Spells", "SkillTreeButton", "RunePanel"},
                        {"Spells", "SkillPassiveButton", "PassivePanel"},
                        {"Leader", "LeaderTabStone", "StonesPanel"},
                        {"Leader", "LeaderTabAttribute", "RunePanel"},
                        {"Leader", "LeaderTabInventory", "InventoryWindow"},
                        {"Leader", "LeaderTabPassive", "PassivePanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SetUp();
    Launch();
    Tab(c.tab);
    // Checked before the click, so that the later check shows the click opened the panel.
    EXPECT_FALSE(Shown(c.opens));
    ASSERT_TRUE(Click(c.button));
    Frames(1);
    EXPECT_TRUE(Shown(c.opens));
    TearDown();
  }
}

}  // namespace
}  // namespace progresstest
