// The stone panel's number captions are kept with the numbers, language and
// culture that made them: each must still follow every one of those, and a
// caption someone else rewrote is put back by the next frame.
#include <gtest/gtest.h>

#include <string>

#include "stones/bonus_fixture.h"

namespace {

using bonustest::BonusTest;

class KeptStoneCaptionsTest : public BonusTest {
 protected:
  struct Shown {
    std::string stock, summonPrice, enchantPrice;
    bool operator==(const Shown&) const = default;
  };
  Shown Next() {
    Frames(1);
    return {TextOf("StonesStock"), TextOf("StonesPrice"), TextOf("StonesEnchantPrice")};
  }
  static plat::Text* TextNamed(plat::Engine& e, const std::string& name) {
    return e.FindIncludingInactive(name)->GetComponent<plat::Text>();
  }
};

TEST_F(KeptStoneCaptionsTest, NumberCaptionsFollowValuesLanguageCultureAndRewrites) {
  Launch();
  ASSERT_TRUE(Click("StonesButton"));
  ASSERT_TRUE(Click("StoneSlot2"));
  struct Step {
    const char* language;
    const char* culture;
    int32_t relics, needrelics, enchant;
    Shown shown;
  };
  const Step steps[] = {
      {"en", "en-US", 1500, 2500, 1234567, {"Rebirth Stone : 1.5K", "2.5K", "1234567"}},
      // Another value, then the first again: nothing is kept past a change.
      {"en", "en-US", 0, 100, 54, {"Rebirth Stone : 0", "100", "54"}},
      {"en", "en-US", 1500, 2500, 1234567, {"Rebirth Stone : 1.5K", "2.5K", "1234567"}},
      {"en", "ru-RU", 1500, 2500, 1234567, {"Rebirth Stone : 1,5K", "2,5K", "1234567"}},
      {"ru", "ru-RU", 1500, 2500, 1234567, {"Камень возрождения: 1,5K", "2,5K", "1234567"}},
      {"ru", "ru-RU", 0, 2500, 1234567, {"Волшебный камень: 0", "2,5K", "1234567"}},
      {"en", "en-US", 1500, 2500, 1234567, {"Rebirth Stone : 1.5K", "2.5K", "1234567"}},
  };
  for (const Step& s : steps) {
    SettingOpen::language = s.language;
    plat::Os::SetCultureOverride(s.culture);
    Artifacts::relics = s.relics;
    Artifacts::needrelics = s.needrelics;
    stones->costupgradeart[2] = s.enchant;
    EXPECT_EQ(Next(), s.shown) << s.language << " " << s.culture << " " << s.relics;
  }

  // Rewritten from outside with the same inputs: the kept text goes back.
  const Shown before = Next();
  for (const char* name : {"StonesStock", "StonesPrice", "StonesEnchantPrice"}) TextNamed(engine, name)->SetText("x");
  EXPECT_EQ(Next(), before);

  // Choosing another stone shows that stone's price.
  stones->costupgradeart[5] = 777;
  ASSERT_TRUE(Click("StoneSlot5"));
  EXPECT_EQ(Next().enchantPrice, "777");
}

TEST_F(KeptStoneCaptionsTest, TheStoreStillGetsEveryKeyEveryFrame) {
  Launch();
  Frames(1);
  // Values changed behind the panel's back, in the store and in the panel.
  GameGPS::SetInt("relics", 5);
  GameGPS::SetInt("lvlart3", 9);
  Artifacts::relics = 40;
  stones->strlvl[15] = 0.6f;
  Frames(1);
  EXPECT_EQ(Stored("relics"), "40");
  EXPECT_EQ(Stored("lvlart3"), "0");
  EXPECT_EQ(Stored("strlvl15"), "0.6");
  plat::Os::SetCultureOverride("ru-RU");
  Frames(1);
  EXPECT_EQ(Stored("strlvl15"), "0,6") << "a culture change writes the number again";
}

}  // namespace
