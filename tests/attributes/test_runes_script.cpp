// The attribute tree on the headless game scene: buying node levels with
// points, prerequisites and caps, the nodes' bonuses, the description and
// price line of the selected node in seven languages, and what reaches the
// store and comes back at the next launch.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "stones/bonus_fixture.h"

namespace {

using bonus::Call;
using bonus::Hook;
using bonustest::BonusTest;

// Drives the tree mostly as a player would, by clicking objects found by name, and reads the
// outcome from texts, button states, static fields and the recorded bonus calls. Levels and points
// are statics of RunesScript while prices belong to the tree object. Tests may write them
// directly, but the panel shows the change only after a frame has run.
class RunesTest : public BonusTest {
 protected:
  // Clicks only while the panel is hidden, so it can be called repeatedly. A failed ASSERT leaves
  // just this helper, not the calling test.
  void Open() {
    if (!engine.FindIncludingInactive("RunePanel")->activeSelf()) {
      ASSERT_TRUE(Click("RunesButton"));
    }
  }
  // Nodes 0 to 9 lie on tab 0, 10 to 17 on tab 1 and the rest on tab 2, so node 17 gives 1 and
  // node 18 gives 2. Select builds object names from the result.
  static int TabOf(int node) { return node < 10 ? 0 : node < 18 ? 1 : 2; }
  // Opens the node's tab and selects it.
  void Select(int node) {
    Open();
    const std::string tab = "RuneContent" + std::to_string(TabOf(node));
    // Switching tabs clears the selection, so the tab is clicked only when it is not already open.
    if (!engine.FindIncludingInactive(tab)->activeSelf()) {
      ASSERT_TRUE(Click("RuneTab" + std::to_string(TabOf(node))));
    }
    ASSERT_TRUE(Click("RuneNode" + std::to_string(node)));
  }
  // Buys one level of `node` with exactly its price in points.
  void Buy(int node) {
    // The order matters: prerequisites are tested on selection, and the upgrade button is enabled
    // by the frame that follows the points. Clicking without that frame would meet the old button
    // state.
    Select(node);
    // Assigned, not added, so points left over from an earlier step are lost and a successful
    // purchase ends at 0.
    RunesScript::point = tree->needpoint[static_cast<size_t>(node)];
    Frames(1);
    ASSERT_TRUE(Click("RunesUpgrade")) << "node " << node;
  }
  bool UpgradeEnabled() const { return ButtonOf("RunesUpgrade")->interactable; }
  // The texts of `node` at `level` in `language`, as the next frame shows them.
  std::pair<std::string, std::string> TextsAt(int node, int level, const char* language, int price = 1) {
    // Level and price are written directly, so no purchase runs and no bonus is applied. The
    // level, price and language all stay set afterwards; a test that goes on must set whatever it
    // depends on.
    Select(node);
    RunesScript::lvl[static_cast<size_t>(node)] = level;
    tree->needpoint[static_cast<size_t>(node)] = price;
    SettingOpen::language = language;
    Frames(1);
    return {TextOf("RunesDescription"), TextOf("RunesPrice")};
  }
};

TEST_F(RunesTest, AFreshTreeBuysNodeZeroWithOnePoint) {
  Launch();
  Open();
  Frames(1);
  // Checked before any click on a node, so these are the launch values: level 0 and a price of 1
  // everywhere.
  for (int i = 0; i < RunesScript::kNodes; ++i) {
    EXPECT_EQ(RunesScript::lvl[static_cast<size_t>(i)], 0);
    EXPECT_EQ(tree->needpoint[static_cast<size_t>(i)], 1);
    EXPECT_EQ(TextOf("RuneLevel" + std::to_string(i)), "0");
  }
  EXPECT_EQ(TextOf("RunesDescription"), "Attribute selection");
  EXPECT_EQ(TextOf("RunesPrice"), "");
  EXPECT_FALSE(engine.FindIncludingInactive("RunesUpgrade")->activeSelf()) << "nothing selected";
  EXPECT_EQ(TextOf("RunesPoints"), "Attribute Point: 0");

  Select(0);
  Frames(1);
  EXPECT_FALSE(UpgradeEnabled()) << "no points";
  RunesScript::point = 1;
  Frames(1);
  ASSERT_TRUE(Click("RunesUpgrade"));
  EXPECT_EQ(RunesScript::point, 0);
  EXPECT_EQ(RunesScript::lvl[0], 1);
  // The price rises by one with the purchase: 1 point bought level 1, and level 2 costs 2. That is
  // why the button is disabled again below with 0 points.
  EXPECT_EQ(tree->needpoint[0], 2);
  Frames(1);
  EXPECT_EQ(TextOf("RuneLevel0"), "1");
  EXPECT_EQ(TextOf("RunesPrice"), "Required Points: 2");
  EXPECT_EQ(TextOf("RunesPoints"), "Attribute Point: 0");
  EXPECT_FALSE(UpgradeEnabled());
}

TEST_F(RunesTest, ThePriceInPointsEnablesTheButtonAndOneLessDoesNot) {
  Launch();
  Buy(10);
  Buy(10);  // price now 3
  Select(10);
  struct Case {
    int32_t points;
    bool enabled;
  };
  // The rows go from enabled to disabled and back, which shows that the button is worked out anew
  // from the current points and does not stick in either state. 3 points meet the price of 3
  // exactly.
  for (const Case& c : {Case{3, true}, Case{2, false}, Case{0, false}, Case{100, true}}) {
    RunesScript::point = c.points;
    Frames(1);
    EXPECT_EQ(UpgradeEnabled(), c.enabled) << c.points << " points";
  }
}

TEST_F(RunesTest, NodesStopAtTheirCaps) {
  Launch();
  struct Case {
    int node;
    int cap;
  };
  // The rows share one game and their order counts: node 8 needs nodes 2 and 5 plus 6 or 7, and it
  // finds them bought by the row for node 6.
  for (const Case& c : {Case{0, 3}, Case{18, 3}, Case{6, 3}, Case{8, 1}, Case{9, 1}}) {
    if (c.node == 6) {
      Buy(2);
      Buy(5);
    }
    for (int i = 0; i < c.cap; ++i) Buy(c.node);
    EXPECT_EQ(RunesScript::lvl[static_cast<size_t>(c.node)], c.cap);
    // Far above the price, so that only the cap can be what disables the button.
    RunesScript::point = 1000;
    Frames(1);
    EXPECT_FALSE(UpgradeEnabled()) << "node " << c.node << " at its cap";
    // Calls the action past the disabled button: the cap has to hold in OnSkill itself and not
    // just in the button's state.
    tree->OnSkill();
    EXPECT_EQ(RunesScript::lvl[static_cast<size_t>(c.node)], c.cap);
    EXPECT_EQ(TextOf("RunesPrice"), "<size=27>Reach max level</size>");
  }
}

// The icon takes over the upgrade button's state with one frame of delay. With 1 point, the first
// frame enables the button and the second the icon; the same delay applies when the points go. The
// purchase therefore has to check the points itself at the click.
TEST_F(RunesTest, TheIconButtonFollowsTheUpgradeButtonOneFrameLater) {
  Launch();
  Select(1);
  RunesScript::point = 1;
  Frames(1);
  EXPECT_TRUE(UpgradeEnabled());
  EXPECT_FALSE(ButtonOf("RunesIcon")->interactable);
  Frames(1);
  EXPECT_TRUE(ButtonOf("RunesIcon")->interactable);
  // The icon still shows enabled in the frame after the points went, but a
  // click on it buys nothing.
  RunesScript::point = 0;
  Frames(1);
  EXPECT_FALSE(UpgradeEnabled());
  EXPECT_TRUE(ButtonOf("RunesIcon")->interactable);
  // The click succeeds as a click, because the icon is still enabled; the unchanged level and
  // points below show that the purchase was refused.
  EXPECT_TRUE(Click("RunesIcon"));
  EXPECT_EQ(RunesScript::lvl[1], 0);
  EXPECT_EQ(RunesScript::point, 0);
  // With the points, a click on the icon buys as the upgrade button does.
  RunesScript::point = 1;
  // Two frames are needed, one for the upgrade button and one for the icon that follows it.
  Frames(2);
  EXPECT_TRUE(Click("RunesIcon"));
  EXPECT_EQ(RunesScript::lvl[1], 1);
}

TEST_F(RunesTest, PrerequisitesAreTestedWhenTheNodeIsSelected) {
  Launch();
  struct Case {
    int node;
    std::vector<int> bought;  // bought in this order before the node is selected again
    bool open;
  };
  // Each row starts from a fresh tree. Node 3 needs two levels of node 0, not one. Node 21 opens
  // with 18, 20, 19 and 22 together but with neither pair alone. Node 8 needs 2 and 5 plus either
  // 6 or 7, and node 16 opens through 10 and 14 or through 11 and 15.
  const std::vector<Case> cases = {
      {3, {0}, false},  {3, {0, 0}, true},     // node 0 at level 2
      {21, {18, 20}, false}, {21, {19, 22}, false}, {21, {18, 20, 19, 22}, true},
      {8, {2, 5, 6}, true}, {8, {2, 5, 7}, true}, {8, {2, 5}, false},
      {16, {10, 14}, true}, {16, {11, 15}, true}, {16, {10, 11}, false},
  };
  // Prices and isevdone belong to the tree object, so they are put back apart from the statics.
  // Otherwise prices raised by one row would carry over into the next.
  auto fresh = [this] {
    bonustest::ResetPanelStatics();
    tree->isevdone = {};
    tree->needpoint.fill(1);
  };
  for (const Case& c : cases) {
    fresh();
    for (int n : c.bought) Buy(n);
    // 100 points cover the price, so a disabled button can only mean a missing prerequisite. Set
    // after the purchases, because Buy overwrites the points.
    RunesScript::point = 100;
    // Selected only after the purchases, since a selection made earlier would keep the older
    // verdict.
    Select(c.node);
    Frames(1);
    std::string what = "node " + std::to_string(c.node) + " after";
    for (int n : c.bought) what += " " + std::to_string(n);
    EXPECT_EQ(UpgradeEnabled(), c.open) << what;
  }

  // A node selected while locked stays locked until it is selected again.
  fresh();
  RunesScript::point = 100;
  Select(4);
  Frames(1);
  EXPECT_FALSE(UpgradeEnabled());
  // Writes the level of node 1, which node 4 depends on, without a click, so node 4 stays selected
  // and its prerequisites are not tested again.
  RunesScript::lvl[1] = 1;
  Frames(1);
  EXPECT_FALSE(UpgradeEnabled()) << "not selected again yet";
  Select(4);
  Frames(1);
  EXPECT_TRUE(UpgradeEnabled());
}

TEST_F(RunesTest, EachLevelCallsItsBonusOnceWithItsAmount) {
  Launch();
  struct Case {
    int node;
    std::vector<int> before;  // prerequisites bought first
    Call call;
  };
  // The rows build on each other in one game. Node 21, bought for the last row, needs 18, 20, 19
  // and 22: the rows for 19 and 22 bought those two, and the row for node 20 bought 18 and 20.
  // Amounts are compared exactly, so the type of the literal matters: 0.1f widened to double is
  // about 0.1000000015, which is not equal to 0.1.
  const std::vector<Case> cases = {
      {0, {}, {Hook::kAddPowerNecr, 0.05, 0, true}},
      {1, {}, {Hook::kMaxEnergy, 5}},
      {2, {}, {Hook::kAddPowerInventory, static_cast<double>(0.1f), 0, true}},
      {5, {}, {Hook::kTalentUpgrade, static_cast<double>(0.15f), 0}},
      {7, {}, {Hook::kCostUpgrade, static_cast<double>(0.15f)}},
      {11, {}, {Hook::kDropUpgradeCostMob, 0.1, 0}},
      {15, {}, {Hook::kDropUpgradeCostMob, 0.2, 2}},
      {19, {}, {Hook::kIncomeQuestFactor, static_cast<double>(0.1f), 0, true}},
      {22, {}, {Hook::kUpgradeQuestFactor, static_cast<double>(0.1f)}},
      {20, {18}, {Hook::kHealthFactorMin, static_cast<double>(0.1f)}},
      {23, {20, 21}, {Hook::kOnChance, 3}},
  };
  for (const Case& c : cases) {
    for (int n : c.before) Buy(n);
    // Cleared after the prerequisites, so that the list holds only what this one purchase called.
    calls.clear();
    Buy(c.node);
    EXPECT_EQ(calls, std::vector<Call>{c.call}) << "node " << c.node;
  }
  // One level of node 1 added 5 to the initial 100.
  EXPECT_EQ(HealthEnergyBar::maxEnergy, 105.0f);
  EXPECT_EQ(spawnboss::onchance, 6);
  calls.clear();
  Buy(17 - 1);  // node 16 needs 14 or 15: 15 is bought
  Buy(17);
  EXPECT_EQ(calls, (std::vector<Call>{{Hook::kDropSpawnCost, static_cast<double>(0.2f)}})) << "node 17 calls nothing";
}

TEST_F(RunesTest, TheLeaderPerMemberNodeCountsTheMembersSummonedSinceTheRebirth) {
  Launch();
  Buy(2);
  Buy(5);
  Buy(6);
  calls.clear();
  Buy(8);
  EXPECT_TRUE(calls.empty()) << "no member summoned: no immediate boost";

  // Node 8 stops at level 1, so its level is put back to 0 to make it buyable again. Its price has
  // risen meanwhile, which Buy covers by reading the current one.
  RunesScript::lvl[8] = 0;
  spawnenemy::nummobs = 4;
  spawnenemy::vsp5 = 0.4f;
  calls.clear();
  Buy(8);
  // The expected amount is 0.4f widened to double, which equals both vsp5 and 4 times 0.1f. The
  // comparison is exact, so a plain 0.4 would not match.
  EXPECT_EQ(calls, (std::vector<Call>{{Hook::kAddPowerNecr, 0.40000000596046448, 0, false}}));
}

TEST_F(RunesTest, TheManaNodeShortensTheIntervalByItsRaisedLevel) {
  Launch();
  // Node 4 needs a level of node 1 before it can be bought.
  Buy(1);
  // Each level takes off about 1. The literals carry the rounding of float arithmetic, and
  // EXPECT_EQ compares floats exactly, so 8.0f in place of 7.9999995f would fail.
  const float expected[] = {9.0f, 7.9999995f, 6.9999995f};
  for (float rate : expected) {
    Buy(4);
    EXPECT_EQ(MobController::manaRate, rate) << "level " << RunesScript::lvl[4];
  }
}

TEST_F(RunesTest, DescriptionsAndPriceLinesMatchTheGamesTextsExactly) {
  Launch();
  struct Case {
    int node, level;
    const char* language;
    int price;
    const char* text;
    const char* priceLine;
  };
  // Texts are compared byte for byte, uneven spacing included, so tidying a space in a game text
  // breaks a row. Level and price are set independently, as in the row with node 12 at level 2 and
  // price 2. At the cap the next level's part disappears and the price line gives way to the
  // maximum-level text. Node 12 at level 4 of 3 also counts as capped and still computes its
  // number: 4 times 20 is 80%.
  const Case cases[] = {
      {0, 1, "en", 2,
       "<color=yellow><size=35>Leader power</size></color> \n\n<color=cyan>Current Level</color>: 1/3\nIncrease "
       "Leader Power5%\n<color=cyan>Next Level</color>: Increase Leader Damage10%",
       "Required Points: 2"},
      {1, 3, "en", 4,
       "<color=yellow><size=35>Leader Mana</size></color> \n\n<color=cyan>Current Level</color>: 3/3\nIncrease "
       "Leader Mana 15",
       "<size=27>Reach max level</size>"},
      {2, 0, "ru", 1,
       "<color=yellow><size=35>Улучшение предмета</size></color> \n\n<color=cyan>Текущий уровень</color>: "
       "0/3\nСила всех предметов0%\n<color=cyan>Следующий уровень</color>: Сила всех предметов10%",
       "Требуемые баллы:1"},
      {2, 3, "ru", 4,
       "<color=yellow><size=35>Улучшение предмета</size></color> \n\n<color=cyan>Текущий уровень</color>: 3/3\nВся "
       "сила предметов 30%",
       "<size=27>Достичь максимального уровня</size>"},
      {3, 0, "ru", 1,
       "<color=yellow><size=35>Скорость атаки лидера</size></color> \n\n<color=cyan>Текущий уровень</color>: "
       "0/3\nУвеличение скорости атаки лидера 0%\n<color=cyan>Следующий уровень</color>: Увеличение скорости атаки "
       "лидера 5%",
       "Требуемые баллы : 1\nпредыдущее обновление:2"},
      {4, 3, "en", 4,
       "<color=yellow><size=35>Mana speed </size></color> \n\n<color=cyan>Current Level</color>: 3/3\nIncrease Mana "
       "speed 30%",
       "<size=27>Reach max level</size>"},
      {5, 3, "kr", 4,
       "<color=yellow><size=35>스킬 데미지 강화</size></color> \n\n<color=cyan>현재 레벨</color>: 3/3\n스킬 데미지 45%",
       "<size=27>최대 레벨 도달</size>"},
      {8, 0, "en", 1,
       "<color=yellow><size=35>Party Buff</size></color> \n\n<color=cyan>Current Level</color>: 0/1\nIncrease leader "
       "damage per party0%\n<color=cyan>Next Level:</color>Increase leader damage per party 10%",
       "Required Points: 1\nprev upgrade : 1"},
      {8, 1, "en", 2,
       "<color=yellow><size=35>Party Buff</size></color> \n\n<color=cyan>Current Level</color>: 1/1\nIncrease leader "
       "damage per party 10%",
       "<size=27>Reach max level</size>"},
      {9, 0, "ru", 1,
       "<color=yellow><size=35>Увеличение урона</size></color> \n\n<color=cyan>Текущий уровень</color>: "
       "0/1\nУвеличение урона лидера x2 0★ + 1★",
       "Требуемые баллы :1\nпредыдущее обновление : 1"},
      {9, 1, "ru", 2,
       "<color=yellow><size=35>Увеличение урона</size></color> \n\n<color=cyan>Текущий уровень</color>: "
       "1/1\nУвеличение урона лидера x2 1★",
       "<size=27>Достичь максимального уровня</size>"},
      {9, 0, "jp", 1,
       "<color=yellow><size=35>ダメージ増加</size></color> \n\n<color=cyan>現在のレベル</color>: 0/1\nリーダーのダメージを2倍にする ",
       "必要ポイント: 1\n前のアップグレード: 1"},
      {9, 1, "jp", 2,
       "<color=yellow><size=35>ダメージ増加</size></color> \n\n<color=cyan>現在のレベル</color>: 1/1\nリーダーのダメージを2倍にする ",
       "<size=27>最大レベルに到達</size>"},
      {12, 0, "en", 1,
       "<color=yellow><size=35>Range Attack Damage</size></color> \n\n<color=cyan>Current Level</color>: "
       "0/3\nIncrease Range Attack 0%\n<color=cyan>Next Level: </color>Increase Range Attack 20%",
       "Required Points: 1\nprev upgrade : 1"},
      {12, 3, "en", 4,
       "<color=yellow><size=35>Range Attack</size></color> \n\n<color=cyan>Current Level</color>: 3/3\nIncrease Range "
       "Attack60%",
       "<size=27>Reach max level</size>"},
      {12, 4, "jp", 5,
       "<color=yellow><size=35>範囲攻撃</size></color> \n\n<color=cyan>現在のレベル</color>: 4/3\n範囲攻撃力アップ 80%",
       "<size=27>最大レベルに到達</size>"},
      {12, 2, "ru", 2,
       "<color=yellow><size=35>Урон от дальней атаки</size></color> \n\n<color=cyan>Текущий уровень</color>: "
       "2/3\nУвеличение дальности атаки40%\n<color=cyan>Следующий уровень</color>: Увеличение дальности атаки 60%",
       "Требуемые баллы :2\nпредыдущее обновление : 1"},
      {14, 1, "en", 2,
       "<color=yellow><size=35>Increase Melee Attack</size></color> \n\n<color=cyan>Current Level</color>: "
       "1/3\nIncrease Melee Attack 20%\n<color=cyan>Next Level: </color>Increase Melee Attack 40%",
       "Required Points: 2\nprev upgrade : 1"},
      {14, 1, "ru", 2,
       "<color=yellow><size=35>Увеличение атаки в ближнем бою</size></color> \n\n<color=cyan>Текущий "
       "уровень</color>: 1/3\nУвеличение атаки в ближнем бою 20%\n<color=cyan>Следующий уровень</color>: Увеличение "
       "атаки в ближнем бою40%",
       "Требуемые баллы : 2\nпредыдущее обновление : 1"},
      {17, 1, "en", 2,
       "<color=yellow><size=35>Ready for battle</size></color> \n\n<color=cyan>Current Level</color>: 1/3\nIncrease "
       "Party Initial Lv 2\n<color=cyan>Next Level: </color>Increase Party Initial Lv 4",
       "Required Points: 2\nprev upgrade : 1"},
      {18, 2, "en", 3,
       "<color=yellow><size=35>Boss Time</size></color> \n\n<color=cyan>Current Level</color>: 2/3\nIncrease Boss "
       "Time 2 Sec + 3 Sec",
       "Required Points: 3"},
      {18, 3, "en", 4,
       "<color=yellow><size=35>Boss Time</size></color> \n\n<color=cyan>Current Level</color>: 3/3\nIncrease Boss "
       "Time 3 Sec",
       "<size=27>Reach max level</size>"},
      {18, 1, "ru", 2,
       "<color=yellow><size=35>Время босса</size></color> \n\n<color=cyan>Текущий уровень</color>: 1/3\nУвеличение "
       "времени босса 1 Sec+ 2 Sec",
       "Требуемые баллы :2"},
      {18, 3, "kr", 4,
       "<color=yellow><size=35>시간 왜곡</size></color> \n\n<color=cyan>현재 레벨</color>: 3/3\n보스 처치 시간 증가 3 Sec",
       "<size=27>최대 레벨 도달</size>"},
      {21, 0, "ru", 1,
       "<color=yellow><size=35>Получить золото</size></color> \n\n<color=cyan>Текущий уровень</color>: 0/3\nУвеличение "
       "золота босса 0 %\n<color=cyan>Следующий уровень</color>: Увеличение золота босса 20%",
       "Требуемые баллы :1\n<size=19>предыдущее обновление : 1</size>"},
      {22, 3, "tw", 4,
       "<color=yellow><size=35>尋求</size></color> \n\n<color=cyan>當前水平</color>: 3/3\n降低任務升級成本 30 %",
       "<size=27>達到最高等級</size>"},
      {24, 2, "jp", 3,
       "<color=yellow><size=35>ランダム属性</size></color> \n\n<color=cyan>現在のレベル</color>: 2/3\nランダム属性を取得: "
       "10%\n<color=cyan>次のレベル</color>: ランダム属性を取得: 15%",
       "必要ポイント: 3\n<size=23>前のアップグレード: 1</size>"},
      {25, 3, "ge", 4,
       "<color=yellow><size=35>Kopfschuss</size></color> \n\n<color=cyan>Aktuelles Level</color>: 3/3\nOne-Shot-Boss-Kill: 9 %",
       "<size=27>Erreiche das maximale Level</size>"},
  };
  // No prerequisites are bought here: a locked node can still be selected and shows its texts, as
  // node 3 does in its row.
  for (const Case& c : cases) {
    auto [text, price] = TextsAt(c.node, c.level, c.language, c.price);
    EXPECT_EQ(text, c.text) << c.language << " node " << c.node << " level " << c.level;
    EXPECT_EQ(price, c.priceLine) << c.language << " node " << c.node << " level " << c.level;
  }

  // The Russian price lines of the nodes whose caption is their own.
  struct PriceCase {
    int node;
    const char* line;
  };
  // The spacing around the colons differs from node to node, and some nodes add a second line for
  // the prerequisite, so each line is pinned by itself.
  const PriceCase ruPrices[] = {
      {2, "Требуемые баллы:2"},
      {3, "Требуемые баллы : 2\nпредыдущее обновление:2"},
      {12, "Требуемые баллы :2\nпредыдущее обновление : 1"},
      {14, "Требуемые баллы : 2\nпредыдущее обновление : 1"},
      {18, "Требуемые баллы :2"},
      {21, "Требуемые баллы :2\n<size=19>предыдущее обновление : 1</size>"},
  };
  // Level 1 lies below the cap of these nodes, so the price of 2 is shown rather than the
  // maximum-level text.
  for (const PriceCase& c : ruPrices) EXPECT_EQ(TextsAt(c.node, 1, "ru", 2).second, c.line) << "node " << c.node;
}

TEST_F(RunesTest, CaptionsFollowTheLanguageAndAnUnknownCodeReadsEnglish) {
  Launch();
  Select(0);
  RunesScript::point = 7;
  Frames(1);
  EXPECT_EQ(TextOf("RunesTitle"), "Attribute");
  SettingOpen::language = "ge";
  Frames(1);
  EXPECT_EQ(TextOf("RunesTitle"), "Attribut");
  EXPECT_EQ(TextOf("RuneTab2Text"), "Parteimitglieder");
  EXPECT_EQ(TextOf("RunesUpgradeText"), "Aktualisierung");
  EXPECT_EQ(TextOf("RunesPoints"), "Attributpunkt: 7");
  EXPECT_EQ(TextOf("RunesPrice"), "Erforderliche Punkte: 1");
  const std::string description = TextOf("RunesDescription");
  // rfind with position 0 can match only at the start, which makes this a prefix test; the rest of
  // the description is left open.
  EXPECT_EQ(description.rfind("<color=yellow><size=35>Führungskraft", 0), 0u);
  // A code of none of the languages reads English.
  SettingOpen::language = "xx";
  // Points and level change together with the language, so neither a leftover German text nor one
  // with the old 7 could pass.
  RunesScript::point = 9;
  RunesScript::lvl[0] = 2;
  Frames(1);
  EXPECT_EQ(TextOf("RunesTitle"), "Attribute");
  EXPECT_EQ(TextOf("RunesPoints"), "Attribute Point: 9");
  EXPECT_EQ(TextOf("RunesDescription").rfind("<color=yellow><size=35>Leader power", 0), 0u);
  EXPECT_EQ(TextOf("RuneLevel0"), "2") << "levels are numbers in every language";
}

TEST_F(RunesTest, TabsSwitchAndClearTheSelection) {
  Launch();
  Open();
  Frames(1);
  // The button of the open tab is the disabled one, so the states of the tab buttons also tell
  // which content is showing.
  EXPECT_FALSE(ButtonOf("RuneTab0")->interactable) << "the open tab";
  EXPECT_TRUE(ButtonOf("RuneTab1")->interactable);
  Select(3);
  Frames(1);
  // Active is not the same as enabled: node 3 lacks its levels of node 0 here, yet the button
  // appears as soon as any node is selected.
  EXPECT_TRUE(engine.FindIncludingInactive("RunesUpgrade")->activeSelf());
  ASSERT_TRUE(Click("RuneTab2"));
  Frames(1);
  // Opening another tab drops the selection, which hides the upgrade button and brings back the
  // selection prompt and an empty price line.
  EXPECT_EQ(tree->curbutton, RunesScript::kNoNode);
  EXPECT_FALSE(engine.FindIncludingInactive("RunesUpgrade")->activeSelf());
  EXPECT_EQ(TextOf("RunesDescription"), "Attribute selection");
  EXPECT_EQ(TextOf("RunesPrice"), "");
  EXPECT_FALSE(engine.FindIncludingInactive("RuneContent0")->activeSelf());
  EXPECT_TRUE(engine.FindIncludingInactive("RuneContent2")->activeSelf());
  EXPECT_FALSE(ButtonOf("RuneTab2")->interactable);
  EXPECT_TRUE(ButtonOf("RuneTab0")->interactable);
  EXPECT_EQ(engine.FindIncludingInactive("RunesIcon")->GetComponent<plat::Image>()->sprite, "rune3")
      << "the icon keeps the last node";
}

TEST_F(RunesTest, OutOfRangeIndexesAndRepeatedClicksChangeNothing) {
  Launch();
  Select(1);
  // Called directly, since no button carries these numbers. 26 is the first index past the last
  // node, 25, and the maximum int would expose a check that does arithmetic on the index first.
  for (int m : {-1, 26, 999, std::numeric_limits<int>::max()}) tree->Skill(m);
  EXPECT_EQ(tree->curbutton, 1);
  // 3 is the first index past the last tab. A switch that was accepted would also have cleared the
  // selection, hence the second check on curbutton.
  for (int m : {-1, 3, 100}) tree->SwitchContent(m);
  EXPECT_TRUE(engine.FindIncludingInactive("RuneContent0")->activeSelf());
  EXPECT_EQ(tree->curbutton, 1);

  // Points for one level, two clicks in one frame.
  RunesScript::point = 1;
  Frames(1);
  // The position is taken once, and both clicks are sent without a frame between them, so the
  // button is still enabled from the last frame at the second click. The first click spends the
  // only point; the second has to be refused by the purchase's own check.
  const plat::Vec2 at = engine.FindIncludingInactive("RunesUpgrade")->CanvasRect().Center();
  for (int k = 0; k < 2; ++k) {
    engine.PointerDown(at);
    engine.PointerUp(at);
  }
  Frames(1);
  EXPECT_EQ(RunesScript::lvl[1], 1);
  EXPECT_EQ(RunesScript::point, 0);

  // No node selected: nothing to buy.
  ASSERT_TRUE(Click("RuneTab1"));
  RunesScript::point = 50;
  // With 50 points at hand, only the missing selection can stop this purchase, because opening the
  // tab has just cleared it.
  tree->OnSkill();
  EXPECT_EQ(RunesScript::point, 50);
}

TEST_F(RunesTest, APurchaseIsInTheStoreAtOnceAndComesBackAfterARelaunch) {
  Launch();
  Frames(2);
  // The order satisfies the prerequisites: 19, 22, 18 and 20 come before node 21, and 20 and 21
  // before node 23.
  Buy(1);
  Buy(1);
  Buy(19);
  Buy(22);
  Buy(18);
  Buy(20);
  Buy(21);
  Buy(23);
  RunesScript::point = 2;
  // OnSkill is called directly, because a click would need a frame to enable the button and the
  // check below depends on no frame having run. Of the 2 points the first call spends 1 and raises
  // the price to 2, so the second call leaves the remaining point alone.
  Select(0);
  tree->OnSkill();
  tree->OnSkill();  // the next level costs 2: not affordable
  // No frame has run since: the purchase wrote its keys itself.
  EXPECT_EQ(Stored("1"), "2");
  EXPECT_EQ(Stored("needpoint1"), "3");
  EXPECT_EQ(Stored("0"), "1");
  EXPECT_EQ(Stored("needpoint0"), "2");
  EXPECT_EQ(Stored("talpoint"), "1");
  // Two levels of node 1 add 5 each to the initial 100.
  EXPECT_EQ(Stored("maxenergy"), "110");
  EXPECT_EQ(Stored("onchance"), "6");
  EXPECT_EQ(Stored("coolDownBoss"), "16");

  // Copied before the relaunch, because the load fills the very same statics; comparing them later
  // without copies would prove nothing.
  const auto levels = RunesScript::lvl;
  const auto prices = tree->needpoint;
  const float coinfactor = spawnboss::coinfactor, healthfactor = spawnboss::healthfactor;
  const double leader = MobController::powermob[0];
  ASSERT_TRUE(GameGPS::Save());
  Relaunch();
  Frames(1);
  EXPECT_EQ(RunesScript::lvl, levels);
  EXPECT_EQ(tree->needpoint, prices);
  EXPECT_EQ(RunesScript::point, 1);
  EXPECT_EQ(HealthEnergyBar::maxEnergy, 110.0f) << "loaded, not applied again";
  EXPECT_EQ(spawnboss::onchance, 6);
  EXPECT_EQ(spawnboss::coolDownBoss, 16.0f);
  EXPECT_EQ(spawnboss::coinfactor, coinfactor);
  EXPECT_EQ(spawnboss::healthfactor, healthfactor);
  EXPECT_EQ(MobController::powermob[0], leader);
  // An empty list shows that the load ran no bonus hook. Applying the two levels of node 1 again
  // would lift the energy from 110 to 120.
  EXPECT_TRUE(calls.empty());
}

// Stores no game writes, one per row: a price below 1 point is repaired at
// the load with one line (it would pay points for a level), and a purchase
// at the largest numbers keeps them there.
TEST_F(RunesTest, StoredExtremesNeitherOverflowNorPayThePlayer) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> store;
    int32_t level, price, points;  // node 0 after a purchase was tried
    std::string repair;            // the load's repair line, or empty
  };
  const std::string repairs = "RunesScript: stored prices below 1 point are replaced by 1 (";
  // In the first row the price is repaired to 1, which 0 points cannot pay, so the level stays 0.
  // In the second, 1 point buys the level at the repaired price and the next one costs 2. In the
  // third, the purchase takes the whole stock, and the price stays at the maximum, where adding 1
  // would overflow.
  const Case cases[] = {
      {"the lowest price with no points", {{"needpoint0", kMin}, {"talpoint", 0}}, 0, 1, 0,
       repairs + "needpoint0 -2147483648)"},
      {"prices of 0 and below on two nodes", {{"needpoint0", 0}, {"needpoint25", -3}, {"talpoint", 1}}, 1, 2, 0,
       repairs + "needpoint0 0, needpoint25 -3)"},
      {"the largest price with the largest stock", {{"needpoint0", kMax}, {"talpoint", kMax}}, 1, kMax, 0, ""},
  };
  for (const Case& c : cases) {
    // Names the row in every failure message raised inside this pass of the loop.
    SCOPED_TRACE(c.name);
    LaunchOnStore(c.store, "below 1 point", c.repair);
    Select(0);
    Frames(1);
    tree->OnSkill();  // the action itself, whatever the button says: it checks again
    Frames(1);
    EXPECT_EQ(RunesScript::lvl[0], c.level);
    EXPECT_EQ(tree->needpoint[0], c.price);
    EXPECT_EQ(RunesScript::point, c.points);
    // Checked in the first row too, where nothing was bought: the store must hold the repaired 1
    // and no longer the lowest price.
    EXPECT_EQ(Stored("needpoint0"), std::to_string(c.price));
    EXPECT_EQ(Stored("talpoint"), std::to_string(c.points));
  }
}

}  // namespace
