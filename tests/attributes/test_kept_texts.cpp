// The attribute tree's texts are kept with the node, language and numbers
// that made them: each must still follow every one of those, and a text
// someone else rewrote is put back by the next frame.
#include <gtest/gtest.h>

#include <string>

#include "stones/bonus_fixture.h"

namespace {

using bonustest::BonusTest;

class KeptRuneTextsTest : public BonusTest {
 protected:
  void Select(int node) {
    if (!engine.FindIncludingInactive("RunePanel")->activeSelf()) {
      ASSERT_TRUE(Click("RunesButton"));
    }
    ASSERT_TRUE(Click("RuneNode" + std::to_string(node)));
  }
  struct Shown {
    std::string description, price, points, level0, level1;
    bool operator==(const Shown&) const = default;
  };
  Shown Next() {
    Frames(1);
    return {TextOf("RunesDescription"), TextOf("RunesPrice"), TextOf("RunesPoints"), TextOf("RuneLevel0"),
            TextOf("RuneLevel1")};
  }
};

TEST_F(KeptRuneTextsTest, TextsFollowLevelsPricesPointsLanguageAndTheSelectedNode) {
  Launch();
  Select(0);
  RunesScript::point = 3;
  const Shown first = Next();
  EXPECT_EQ(first.points, "Attribute Point: 3");
  EXPECT_EQ(first.price, "Required Points: 1");
  EXPECT_EQ(first.level0, "0");

  // Changed elsewhere: the level (and so the next level's numbers), the
  // price, the points.
  RunesScript::lvl[0] = 2;
  tree->needpoint[0] = 4;
  RunesScript::point = 12;
  const Shown changed = Next();
  EXPECT_EQ(changed.level0, "2");
  EXPECT_EQ(changed.price, "Required Points: 4");
  EXPECT_EQ(changed.points, "Attribute Point: 12");
  EXPECT_NE(changed.description, first.description);
  EXPECT_NE(changed.description.find("2/3"), std::string::npos) << changed.description;

  // At the cap the price line is the maximum-level text.
  RunesScript::lvl[0] = 3;
  const Shown capped = Next();
  EXPECT_NE(capped.price, changed.price);
  EXPECT_NE(capped.description, changed.description);

  // Back to the first numbers: the first texts again.
  RunesScript::lvl[0] = 0;
  tree->needpoint[0] = 1;
  RunesScript::point = 3;
  EXPECT_EQ(Next(), first);

  // Another node, then the first one again.
  Select(1);
  const Shown other = Next();
  EXPECT_NE(other.description, first.description);
  Select(0);
  EXPECT_EQ(Next(), first);

  // Another language and back.
  SettingOpen::language = "ge";
  const Shown german = Next();
  EXPECT_EQ(german.points, "Attributpunkt: 3");
  EXPECT_EQ(german.price, "Erforderliche Punkte: 1");
  EXPECT_NE(german.description, first.description);
  SettingOpen::language = "en";
  EXPECT_EQ(Next(), first);

  // Rewritten from outside: put back.
  for (const char* name : {"RunesDescription", "RunesPrice", "RunesPoints", "RuneLevel0", "RuneLevel1"})
    engine.FindIncludingInactive(name)->GetComponent<plat::Text>()->SetText("x");
  EXPECT_EQ(Next(), first);
}

}  // namespace
