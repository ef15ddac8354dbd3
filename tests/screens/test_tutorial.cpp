// The first-run tutorial: when it opens, what each page switches, shows and
// counts, and how it closes.
#include <gtest/gtest.h>

#include <vector>

#include "save/gamegps.h"
#include "screens/tutorial_script.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

// Drives the tutorial through the built scene. Tut() looks the script up at each call instead of
// keeping a pointer, so a test that launches more than once does not hold one from the earlier
// launch.
class TutorialTest : public ScreensTest {
 protected:
  TutorialScript* Tut() const { return engine.FindObjectOfType<TutorialScript>(); }
  // Indexes come out in ascending order, so a test can compare them with a literal list: page 3
  // gives {1, 4}.
  std::vector<int> ShownArrows() const {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i)
      if (Shown("TutorialArrow" + std::to_string(i))) out.push_back(i);
    return out;
  }
};

// No frame runs between the launch and the checks, so the page has to be up as soon as the scene
// is loaded. The counter already reads 1 because page zero counts as shown.
TEST_F(TutorialTest, AnEmptyStoreOpensPageZeroBeforeTheFirstFrame) {
  Launch();
  EXPECT_TRUE(Shown("TutorialPanel"));
  EXPECT_EQ(Tut()->numtut, 0);
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_TRUE(ShownArrows().empty());
  EXPECT_EQ(GameGPS::GetInt("tutnumenter"), 1);
  EXPECT_EQ(TextOf("TutorialText"),
            "I finally learned the ultimate secret technique that only bosses can summon! The sickest mobs are over!");
  EXPECT_EQ(TextOf("TutorialNextText"), "Next");
  EXPECT_EQ(TextOf("TutorialSkipText"), "Skip");
}

// A closed tutorial counts nothing: after two frames the counter still holds what was stored. The
// -1 shows that a value below zero also keeps it closed.
TEST_F(TutorialTest, AStoredCounterKeepsItClosed) {
  for (int stored : {5, -1}) {
    SCOPED_TRACE(stored);
    GameGPS::SetInt("tutnumenter", stored);
    Launch();
    Frames(2);
    EXPECT_FALSE(Shown("TutorialPanel"));
    EXPECT_EQ(GameGPS::GetInt("tutnumenter"), stored);
  }
}

TEST_F(TutorialTest, PagingSwitchesTabsShowsArrowsAndCountsEveryPage) {
  Launch();
  struct Page {
    int tab;
    std::vector<int> arrows;
  };
  // Pages 1 to 7 after Next; page 1 keeps the tab page 0 left.
  const Page pages[] = {{1, {}}, {1, {0}}, {3, {1, 4}}, {4, {}}, {5, {}}, {6, {}}, {1, {}}};
  // Tab 5 is chosen first so that page 1, which switches no tab, can be told from one that selects
  // tab 1. That is why the tab check below expects 5 for page 1 and not the table's 1.
  Tabs()->EnablePanelFive();
  for (int p = 1; p <= 7; ++p) {
    SCOPED_TRACE(p);
    if (p == 2) Tabs()->EnablePanelSix();  // the player may wander off; page 2 brings tab 1 back
    ASSERT_TRUE(engine.Click("TutorialNext"));
    const Page& want = pages[p - 1];
    EXPECT_EQ(Tut()->numtut, p);
    EXPECT_EQ(ShownTab(), p == 1 ? 5 : want.tab);
    EXPECT_EQ(ShownArrows(), want.arrows);
    // Page zero was counted at the launch, so page p is number p + 1: page 7 leaves 8.
    EXPECT_EQ(GameGPS::GetInt("tutnumenter"), p + 1);
  }
  EXPECT_EQ(TextOf("TutorialText"),
            "If you raise it as the strongest party and keep defeating the boss, you will be able to meet the "
            "<color=red> 'Last Breath Death Wing'!</color> Good luck!");
  // Page 7 left tab 1 selected. Moving to tab 4 first shows that the closing click switches no
  // tab, and the counter staying at 8 shows that it counts no page.
  Tabs()->EnablePanelFour();
  ASSERT_TRUE(engine.Click("TutorialNext"));  // on the last page: only closes
  EXPECT_FALSE(Shown("TutorialPanel"));
  EXPECT_EQ(Tut()->numtut, 7);
  EXPECT_EQ(ShownTab(), 4);
  EXPECT_EQ(GameGPS::GetInt("tutnumenter"), 8);
}

TEST_F(TutorialTest, SkipClosesOnTabOneAndTheSettingsRestartAtPageZero) {
  Launch();
  // Calls the method directly to reach page 5, whose tab 5 differs from the tab 1 that Skip must
  // select.
  for (int i = 0; i < 5; ++i) Tut()->NextTut();
  ASSERT_EQ(ShownTab(), 5);
  ASSERT_TRUE(engine.Click("TutorialSkip"));
  EXPECT_FALSE(Shown("TutorialPanel"));
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_EQ(Tut()->numtut, 5);
  Tut()->TutorialFromSettings();
  EXPECT_TRUE(Shown("TutorialPanel"));
  EXPECT_EQ(Tut()->numtut, 0);
  // The counter counts pages shown, not the page number: 1 at the launch, 6 after five steps, 7
  // when page zero is shown again.
  EXPECT_EQ(GameGPS::GetInt("tutnumenter"), 7);
}

TEST_F(TutorialTest, MessagesAndCaptionsFollowTheLanguage) {
  struct Case {
    const char* code;
    const char* next;
    const char* skip;
    const char* page3;
  };
  const Case cases[] = {
      {"ru", "следующий", "пропускать",
       "<size=28>Экипируйте предметы и усиливайте боссов, чтобы сделать их сильнее и создать самую сильную "
       "группу.</size>"},
      {"en", "Next", "Skip",
       "Equip items and power up the bosses to make them stronger and build the strongest party!"},
      {"kr", "다음", "스킵", "아이템을 장착하고, 모르반 단장을 강화하여 더욱 강해져서 최강의 파티를 만들자"},
      {"jp", "次", "スキップ", "アイテムを装備してボスを強化し、最強のパーティを編成しましょう。"},
      {"tw", "下一個", "跳過", "裝備物品，強化BOSS，讓BOSS變得更強大，打造最強隊伍。"},
      {"sp", "próximo", "saltar",
       "Equipa elementos y fortalece a los jefes para hacerlos más fuertes y crear el grupo más fuerte."},
      {"ge", "nächste", "überspringen",
       "Rüste Gegenstände aus und stärke Bosse, um sie stärker zu machen und die stärkste Gruppe zu bilden."},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SettingOpen::language = c.code;
    // TutorialStart shows the page numtut names, so page 3 can be redrawn in each language without
    // paging there.
    Tut()->numtut = 3;
    Tut()->TutorialStart();
    EXPECT_EQ(TextOf("TutorialText"), c.page3);
    EXPECT_EQ(TextOf("TutorialNextText"), c.next);
    EXPECT_EQ(TextOf("TutorialSkipText"), c.skip);
  }
  // A code none of the seven reads English; the page still acts.
  SettingOpen::language = "fr";
  // Steps from page 3 to page 4, whose tab is 4. The rfind from position 0 below is a test for the
  // beginning of the text.
  Tut()->NextTut();
  EXPECT_EQ(TextOf("TutorialText").rfind("Don't forget to take a good skill", 0), 0u) << TextOf("TutorialText");
  EXPECT_EQ(TextOf("TutorialNextText"), "Next");
  EXPECT_EQ(ShownTab(), 4);
}

}  // namespace
}  // namespace screentest
