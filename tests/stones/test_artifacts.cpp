// The magic-stone panel on the headless game scene: summons and enchants,
// their prices and bonuses, the captions and bonus texts in seven languages,
// and what reaches the store and comes back at the next launch.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/config.h"
#include "screens/game_scenes.h"
#include "stones/bonus_fixture.h"
#include "stones/stone_texts.h"

namespace {

using bonus::Call;
using bonus::Hook;
using bonustest::BonusTest;

// Plays the panel through its buttons where it can and reaches into the fields for states that
// would take long to buy. The ASSERTs in these helpers leave the helper, not the test that called
// it, so a failed click is reported while the test goes on.
class ArtifactsTest : public BonusTest {
 protected:
  // Clicks the open button only while the panel is hidden, so the other helpers can call this each
  // time without caring whether it is already open.
  void Open() {
    if (!engine.FindIncludingInactive("StonesPanel")->activeSelf()) {
      ASSERT_TRUE(Click("StonesButton"));
    }
  }
  // Summons stones until `n` are summoned, with just enough stock each time.
  void SummonUpTo(int n) {
    Open();
    while (Artifacts::sumart < n) {
      // Sets the stock to exactly the current price, so each summon leaves 0. The frame after it
      // lets the button see the new stock and become clickable. A failed click returns from the
      // helper, which also keeps this loop from running for ever.
      Artifacts::relics = Artifacts::needrelics;
      Frames(1);
      ASSERT_TRUE(Click("StonesSummon"));
    }
  }
  void Choose(int stone) {
    Open();
    ASSERT_TRUE(Click("StoneSlot" + std::to_string(stone)));
  }
  // Puts stone `m` at `level` as a save would hold it and shows its texts.
  std::string InfoAt(int m, int level) {
    // Writes the level straight into the array: nothing is paid and no hook is called. ArtInfo
    // writes the text at once, so no frame is needed before reading it.
    stones->lvlart[static_cast<size_t>(m)] = level;
    stones->ArtInfo(m);
    return TextOf("StonesInfo");
  }
};

TEST_F(ArtifactsTest, SixteenSummonsFollowThePriceListInIndexOrder) {
  // Signs in before the scene is built, because the end of this test counts the achievements that
  // the summons unlock.
  SignIn();
  Launch();
  Open();
  Frames(1);
  EXPECT_EQ(Artifacts::needrelics, 100);
  EXPECT_FALSE(ButtonOf("StonesSummon")->interactable) << "no stock";

  // The price of summon i + 1 with i stones already summoned. After the jump from 100 to 179, each
  // price is about 1.38 times the one before.
  const int32_t prices[] = {100, 179, 247, 341, 472, 651, 899, 1240, 1712, 2363, 3260, 4499, 6207, 8564, 11815, 16299};
  int32_t spent = 0;
  plat::LogCapture log;
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(Artifacts::needrelics, prices[i]) << "summon " << i + 1;
    Artifacts::relics = prices[i];
    Frames(1);
    if (i == 0) {
      EXPECT_EQ(TextOf("StonesPrice"), "100");
    }
    // The price caption shortens large numbers: 100 is written in full, 16299 as 16.3K.
    if (i == 15) {
      EXPECT_EQ(TextOf("StonesPrice"), "16.3K");
    }
    ASSERT_TRUE(Click("StonesSummon")) << "summon " << i + 1;
    spent += prices[i];
    EXPECT_EQ(Artifacts::relics, 0);
    EXPECT_EQ(Artifacts::sumart, i + 1);
    // Checks all sixteen after each summon: the stone just bought and those before it are visible
    // at level 1, the later ones are hidden at level 0.
    for (int s = 0; s < 16; ++s) {
      EXPECT_EQ(engine.FindIncludingInactive("Stone" + std::to_string(s))->activeSelf(), s <= i) << "after " << i + 1;
      EXPECT_EQ(stones->lvlart[static_cast<size_t>(s)], s <= i ? 1 : 0);
    }
  }
  EXPECT_EQ(spent, 58848);
  // The price still moves on after the sixteenth summon although there is nothing left to buy. The
  // button must therefore go by the number of stones, which the ample stock set below puts to the
  // test.
  EXPECT_EQ(Artifacts::needrelics, 22484);
  EXPECT_EQ(spawnenemy::artachiev, 16);
  Artifacts::relics = 1000000;
  Frames(1);
  EXPECT_FALSE(ButtonOf("StonesSummon")->interactable) << "all sixteen summoned";
  EXPECT_FALSE(Click("StonesSummon"));
  stones->ActivateArtifact();  // even called directly, nothing is taken
  EXPECT_EQ(Artifacts::relics, 1000000);
  EXPECT_EQ(Artifacts::sumart, 16);

  // Runs whatever is still queued, so that the counts below are final.
  plat::MainQueue::Drain();
  for (const char* id : {"ach3", "ach15", "ach16"})
    EXPECT_EQ(log.Count(std::string("(GPS) --> Unlock Achievement: ") + id), 1) << id;
  for (const char* id : {"ach1", "ach2", "ach4", "ach14"})
    EXPECT_EQ(log.Count(std::string("(GPS) --> Unlock Achievement: ") + id), 0) << id;
}

// The price depends on the level the stone holds now: 54 takes it from 1 to 2, then 77 from 2 to
// 3. Each level costs about 1.41 times the last. Level 51 costs 1589420544, and another such step
// would be about 2.24 billion, past the int32 limit of 2147483647, so from level 52 on the price
// stays at that limit.
TEST_F(ArtifactsTest, EnchantPricesGrowWithTheLevelAndStopAtTheIntLimit) {
  struct Case {
    int32_t level;
    int32_t price;
  };
  const Case cases[] = {{1, 54},         {2, 77},         {3, 109},        {7, 432},
                        {10, 1211},      {51, 1589420544}, {52, std::numeric_limits<int32_t>::max()},
                        {60, std::numeric_limits<int32_t>::max()}, {400, std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) EXPECT_EQ(Artifacts::EnchantPrice(c.level), c.price) << "level " << c.level;

  Launch();
  SummonUpTo(1);
  Choose(0);
  // Enough for two enchants, to show that one click takes just the first price and leaves 77.
  Artifacts::relics = 54 + 77;
  Frames(1);
  EXPECT_EQ(TextOf("StonesEnchantPrice"), "54") << "each stone's first enchant";
  ASSERT_TRUE(Click("StonesEnchant"));
  EXPECT_EQ(stones->lvlart[0], 2);
  EXPECT_EQ(stones->costupgradeart[0], 77);
  EXPECT_EQ(Artifacts::relics, 77);
  // One summon and one enchant: both kinds of purchase add 1 to this counter.
  EXPECT_EQ(spawnenemy::artachiev, 2);

  // The price caption has no group separator, and a price of 0 shows nothing.
  stones->costupgradeart[0] = 1211;
  // The caption is rebuilt from the price field in the frame, so a value written by hand shows up.
  // It is written in full, unlike the stock caption, which turns 1500 into 1.5K.
  Frames(1);
  EXPECT_EQ(TextOf("StonesEnchantPrice"), "1211");
  stones->costupgradeart[0] = 0;
  Frames(1);
  EXPECT_EQ(TextOf("StonesEnchantPrice"), "");
}

TEST_F(ArtifactsTest, SummonsAndEnchantsCallTheirHooksOnceWithTheStonesAmounts) {
  Launch();
  SummonUpTo(1);
  // The fields are hook, amount, type and keep. The chance ends at 13 because it starts at 3 and
  // the summon of stone 0 adds 10.
  EXPECT_EQ(calls, (std::vector<Call>{{Hook::kAddPowerMob, 0.15, 0, true}, {Hook::kOnChance, 10}}));
  EXPECT_EQ(spawnboss::onchance, 13);

  struct Case {
    int stone;
    std::vector<Call> summon, enchant;
  };
  // Amounts are compared exactly, so the casts matter: 0.15f widened to double is not the same
  // number as 0.15. An amount worked out in the other precision would fail here even though it
  // prints alike.
  const std::vector<Case> cases = {
      {2,
       {{Hook::kTalentUpgrade, static_cast<double>(0.5f), 1}, {Hook::kAddPowerNecr, 0.25, 0, true}},
       {{Hook::kTalentUpgrade, static_cast<double>(0.15f), 1}, {Hook::kAddPowerNecr, 0.07500000298023224, 0, true}}},
      {4,
       {{Hook::kAddPowerInventory, 0.25, 0, true}, {Hook::kInstDeath, 9}},
       {{Hook::kAddPowerInventory, static_cast<double>(0.075f), 0, true}, {Hook::kInstDeath, 3}}},
      {5,
       {{Hook::kIncomeQuestFactor, 0.25, 0, true}, {Hook::kTimerFactorMin, 2}},
       {{Hook::kIncomeQuestFactor, static_cast<double>(0.075f), 0, true}, {Hook::kTimerFactorMin, 1}}},
      {10,
       {{Hook::kAddPowerNecr, 0.2, 0, true}, {Hook::kTalentUpgrade, static_cast<double>(0.3f), 4}},
       {{Hook::kAddPowerNecr, 0.2, 0, true}, {Hook::kTalentUpgrade, static_cast<double>(0.09f), 4}}},
  };
  // The rows must stay in ascending order of stone, since stones are summoned by index and the
  // count does not go back. The first call brings in the stones before this one; the calls are
  // then cleared, so the second call records this stone's summon alone.
  for (const Case& c : cases) {
    SummonUpTo(c.stone);
    calls.clear();
    SummonUpTo(c.stone + 1);
    EXPECT_EQ(calls, c.summon) << "summon of stone " << c.stone;
    const float clockBefore = spawnboss::coolDownBoss;
    Choose(c.stone);
    // Cleared after the stone is chosen, so that only the enchant itself is compared.
    calls.clear();
    Artifacts::relics = stones->costupgradeart[static_cast<size_t>(c.stone)];
    Frames(1);
    ASSERT_TRUE(Click("StonesEnchant"));
    EXPECT_EQ(calls, c.enchant) << "enchant of stone " << c.stone;
    if (c.stone == 5) {
      EXPECT_EQ(clockBefore, 17.0f) << "the summon lengthened the boss clock from 15 s by 2 s";
      EXPECT_EQ(spawnboss::coolDownBoss, 18.0f) << "and the enchant by 1 s";
    }
  }
  // The 9 from the summon of stone 4 and the 3 from its enchant.
  EXPECT_EQ(BossController::instdeath, 12);
}

TEST_F(ArtifactsTest, StockCaptionInEachLanguage) {
  Launch();
  struct Case {
    const char* language;
    int32_t relics;
    const char* shown;
  };
  // Spacing around the colon differs between the languages and is part of the expected text, as is
  // the short form 1.5K for 1500.
  const Case cases[] = {
      {"en", 0, "Rebirth Stone : 0"},
      {"ru", 0, "Волшебный камень: 0"},
      {"en", 1500, "Rebirth Stone : 1.5K"},
      {"jp", 250, "転生石 :250"},
      {"ge", 12, "Stein der Wiedergeburt :12"},
  };
  for (const Case& c : cases) {
    SettingOpen::language = c.language;
    Artifacts::relics = c.relics;
    Frames(1);
    EXPECT_EQ(TextOf("StonesStock"), c.shown) << c.language << " " << c.relics;
  }
  // The title and the button caption change with the language in the same frame as the stock line,
  // without reopening the panel.
  SettingOpen::language = "kr";
  Frames(1);
  EXPECT_EQ(TextOf("StonesTitle"), "마법의 돌");
  EXPECT_EQ(TextOf("StonesSummonText"), "소환");
  // A code the game has no texts for reads English.
  SettingOpen::language = "xx";
  Artifacts::relics = 99;
  Frames(1);
  EXPECT_EQ(TextOf("StonesStock"), "Rebirth Stone : 99");
  EXPECT_EQ(TextOf("StonesTitle"), "Magic Stone");
  EXPECT_EQ(TextOf("StonesPrice"), "100") << "the price is written in every language";
}

// The levels are picked so the numbers can be followed. Stone 0 starts at 15 % and 10 %, and each
// further level adds 4.5 and 3, so level 2 reads 19.5 and 13. Stone 5 at level 3 reads 25 + 2 x
// 7.5 = 40 % and 2 + 2 = 4 s. Level 0, a stone not yet summoned, reads one step below the start:
// 17.5 % and 1 s.
TEST_F(ArtifactsTest, BonusTextsMatchTheGamesTextsExactly) {
  Launch();
  struct Case {
    const char* language;
    const char* culture;
    int stone, level;
    const char* text;
  };
  // Language and culture are separate inputs: the language picks the words, the culture the
  // decimal sign, so de-DE gives 19,5 and en-US 19.5. Values such as 70.00001 are the digits of
  // the float as computed; rounding them for display would change the text.
  const Case cases[] = {
      {"en", "en-US", 0, 2,
       "<color=white>-Increase all party power</color>19.5 % \n<color=white>-Chance to double leader's ATK for 10 "
       "seconds </color>13 %\n<color=white>Level:</color> 2"},
      {"kr", "en-US", 0, 1,
       "<color=white>-모든 파티원의 전투력</color> 15% 증가\n<color=white>-10초동안 모르반 단장의 공격력이 두배가 될 "
       "확률 </color> 10%\n<color=white>-Level:</color> 1"},
      {"ge", "de-DE", 0, 2,
       "<color=white>-Erhöhen Sie die Macht aller Gruppen</color>19,5 % \n<color=white>-Chance, die ATK des "
       "Anführers für 10 Sekunden zu verdoppeln </color>13 %\n<color=white>Niveau:</color> 2"},
      {"en", "en-US", 2, 3,
       "<color=white>-Increase lightning skill damage</color>80 % \n<color=white>-Increase leader power</color>40 % "
       "\n<color=white>Level:</color> 3"},
      {"ge", "de-DE", 3, 0,
       "<color=white>-Wahrscheinlichkeit der zufälligen Aktivierung von Statistiken für jede Stufe</color>4,2 "
       "%\n<color=white>-erhöht den Nahkampfschaden</color>14 % \n<color=white>Niveau:</color> 0"},
      {"en", "en-US", 5, 3,
       "<color=white>Increase extra work gold </color>40 % \n<color=white>-Increase boss battle time "
       "</color>4s\n<color=white>Level:</color> 3"},
      {"ru", "ru-RU", 5, 0,
       "<color=white>Увеличьте дополнительное рабочее золото </color>17,5 %\n<color=white>Увеличьте время битвы с "
       "боссом </color>1 второй\n<color=white>Уровень:</color> 0"},
      {"sp", "en-US", 6, 1,
       "<color=white>Más oro por golpe con un talento activo en</color> 50%\n<color=white>-Aumenta la cantidad de oro "
       "al derrotar al jefe.</color> 15% \n<color=white>Nivel:</color> 1"},
      {"en", "en-US", 9, 7,
       "<color=white>-Increase all party damage </color>70.00001 %\n<color=white>More gold per hit with an active "
       "talent on </color>84.00001 %\n<color=white>Level:</color> 7"},
      {"kr", "en-US", 10, 2,
       "<color=white>-모르반 단장 전투력</color>26 % 증가\n<color=white>-해골법사 전투력</color>39 % "
       "증가\n<color=white>?Level:</color> 2"},
      {"jp", "en-US", 12, 7,
       "<color=white>-ボス撃破時のゴールド増量</color>42 %\n<color=white>-ボス戦の時間を増やす</color>8.400001 "
       "秒\n<color=white>レベル：</color> 7"},
      {"en", "en-US", 13, 2,
       "<color=white>Increase extra work gold </color>19.5 % \n<color=white>-Increase melee party "
       "damage</color>38.7 % \n<color=white>Level:</color> 2"},
      {"tw", "en-US", 13, 5,
       "<color=white>增加额外的工作金</color>33 % \n<color=white>-增加近战方伤害</color>64.8 % "
       "\n<color=white>等级：</color> 5"},
  };
  for (const Case& c : cases) {
    SettingOpen::language = c.language;
    plat::Os::SetCultureOverride(c.culture);
    EXPECT_EQ(InfoAt(c.stone, c.level), c.text) << c.language << " stone " << c.stone << " level " << c.level;
  }
  // Puts the decimal point back after the last row, so the checks that follow do not depend on
  // which culture that row used.
  plat::Os::SetCultureOverride("en-US");

  // Titles: the info title is the stone's own until the next caption pass.
  SettingOpen::language = "en";
  InfoAt(2, 1);
  EXPECT_EQ(TextOf("StonesInfoTitle"), "Soul Piece of the Cold-Blooded Direwolf");
  // One frame is enough for the caption pass to replace the stone's name with the panel's general
  // title.
  Frames(1);
  EXPECT_EQ(TextOf("StonesInfoTitle"), "Magic Stone Info");
  SettingOpen::language = "kr";
  InfoAt(2, 1);
  EXPECT_EQ(TextOf("StonesInfoTitle"), "Soul Piece of the Cold-Blooded Direwolf");

  // No language: the stone's text in English.
  SettingOpen::language = "";
  EXPECT_EQ(InfoAt(0, 4).rfind("<color=white>-Increase all party power</color>", 0), 0u);
}

TEST_F(ArtifactsTest, OnlyASummonedStoneCanBeEnchanted) {
  Launch();
  // Stones 0 and 1 exist now, so stone 3 is still at level 0 while its slot can already be chosen.
  SummonUpTo(2);
  Choose(3);  // not summoned
  Artifacts::relics = 1000;
  Frames(1);
  EXPECT_TRUE(engine.FindIncludingInactive("StonesEnchantArea")->activeSelf()) << "its texts show";
  EXPECT_EQ(TextOf("StonesInfo").rfind("<color=white>-Probability", 0), 0u);
  EXPECT_FALSE(ButtonOf("StonesEnchant")->interactable);
  calls.clear();
  // Called directly, past the disabled button: the method must refuse by itself and leave level,
  // stock and hooks untouched.
  stones->LvlArtifact();
  EXPECT_EQ(stones->lvlart[3], 0);
  EXPECT_EQ(Artifacts::relics, 1000);
  EXPECT_TRUE(calls.empty());
  // The counterpart with the same stock of 1000: only the chosen stone differs, so the earlier
  // refusal was not about the price.
  Choose(1);
  Frames(1);
  EXPECT_TRUE(ButtonOf("StonesEnchant")->interactable);
}

// The button's clickable state is brought up to date by a frame, so the second click of a pair
// arrives before the panel has reacted to the first. The purchase itself has to check the stock
// again, or one payment's worth of stock would buy twice.
TEST_F(ArtifactsTest, TwoClicksInOneFrameBuyOnce) {
  Launch();
  // Summon: stock for exactly one.
  Artifacts::relics = 100;
  Frames(1);
  // The open button gets the same double press. The panel has to be open after it, as the summon
  // below is pressed at its place on the canvas.
  for (int k = 0; k < 2; ++k) {
    engine.PointerDown(engine.FindIncludingInactive("StonesButton")->CanvasRect().Center());
    engine.PointerUp(engine.FindIncludingInactive("StonesButton")->CanvasRect().Center());
  }
  Frames(1);
  const plat::Vec2 summon = engine.FindIncludingInactive("StonesSummon")->CanvasRect().Center();
  Artifacts::relics = 100;
  Frames(1);
  for (int k = 0; k < 2; ++k) {
    engine.PointerDown(summon);
    engine.PointerUp(summon);
  }
  Frames(1);
  // A second summon would leave the count at 2 and the price at 247. One summon gives 1 and 179.
  EXPECT_EQ(Artifacts::sumart, 1);
  EXPECT_EQ(Artifacts::relics, 0);
  EXPECT_EQ(Artifacts::needrelics, 179);

  // Enchant: stock for exactly one.
  Choose(0);
  // The first enchant takes all 54; the second would cost 77 and finds a stock of 0.
  Artifacts::relics = 54;
  Frames(1);
  const plat::Vec2 enchant = engine.FindIncludingInactive("StonesEnchant")->CanvasRect().Center();
  for (int k = 0; k < 2; ++k) {
    engine.PointerDown(enchant);
    engine.PointerUp(enchant);
  }
  Frames(1);
  EXPECT_EQ(stones->lvlart[0], 2);
  EXPECT_EQ(Artifacts::relics, 0);
}

TEST_F(ArtifactsTest, IndexesOutsideTheSixteenStonesAreIgnored) {
  Launch();
  SummonUpTo(1);
  Choose(0);
  const std::string info = TextOf("StonesInfo");
  calls.clear();
  // Values just outside both ends of 0 to 15, one far above, and the lowest int. A negative index
  // cast to size_t would become a huge one, so the range has to be checked before the arrays are
  // touched.
  for (int m : {-1, 16, 999, std::numeric_limits<int>::min()}) {
    stones->ArtInfo(m);
    stones->PowerArt(m);
  }
  // The refused calls leave the earlier choice and its text in place instead of clearing them.
  EXPECT_EQ(stones->curart, 0);
  EXPECT_EQ(TextOf("StonesInfo"), info);
  EXPECT_TRUE(calls.empty());
  // A chosen stone the scene set out of range: no price, no enchant.
  stones->curart = 42;
  Artifacts::relics = 1000;
  Frames(1);
  EXPECT_FALSE(ButtonOf("StonesEnchant")->interactable);
  // The direct call has to check the chosen index too, since the disabled button does not stand in
  // its way.
  stones->LvlArtifact();
  EXPECT_EQ(Artifacts::relics, 1000);
}

TEST_F(ArtifactsTest, CaptionPassStoresThePanelsKeysAsIntegersInItsOrder) {
  Launch();
  // Eight digits are needed for this check: a small number such as 100 would look the same whether
  // it was stored as an integer or as a float.
  Artifacts::relics = 12345678;
  Frames(1);
  EXPECT_EQ(Stored("relics"), "12345678") << "a float text would read back as 0";
  EXPECT_EQ(Stored("sumart"), "0");
  EXPECT_EQ(Stored("needrelics"), "100");
  // The store keeps its keys in the order they were first written, so the order is part of what is
  // checked: the three totals, then three keys for each stone in turn.
  std::vector<std::string> expected = {"sumart", "relics", "needrelics"};
  for (int i = 0; i < 16; ++i) {
    const std::string n = std::to_string(i);
    expected.insert(expected.end(), {"strlvl" + n, "lvlart" + n, "costupgradeart" + n});
    EXPECT_EQ(Stored("strlvl" + n), "0");
    EXPECT_EQ(Stored("lvlart" + n), "0");
    // A stone not yet summoned already carries 54, the price of its first enchant.
    EXPECT_EQ(Stored("costupgradeart" + n), "54");
  }
  // Picks the panel's keys out of the whole store without sorting them. Keys of other components
  // in between do not matter, but a missing, doubled or misplaced panel key does.
  std::vector<std::string> order;
  for (const std::string& k : StoreKeys())
    if (std::find(expected.begin(), expected.end(), k) != expected.end()) order.push_back(k);
  EXPECT_EQ(order, expected);
}

TEST_F(ArtifactsTest, APurchaseSavedAtOnceComesBackWithItsBonusFromThePreferencesFile) {
  Launch();
  Frames(2);
  SummonUpTo(6);  // stones 0 to 5
  Choose(5);
  // Leaves exactly 12345678 after the price of 54, a number long enough to reveal a stock saved as
  // a float.
  Artifacts::relics = 54 + 12345678;
  Frames(1);
  ASSERT_TRUE(Click("StonesEnchant"));
  // The purchase saved the store: nothing else runs before the next launch.
  const auto levels = stones->lvlart;
  const auto prices = stones->costupgradeart;
  const int32_t relics = Artifacts::relics, needrelics = Artifacts::needrelics;
  const int32_t onchance = spawnboss::onchance, curchance = Skills::curchance, instdeath = BossController::instdeath;
  const float coinfactor = spawnboss::coinfactor, coolDownBoss = spawnboss::coolDownBoss;
  const double partyPower = MobController::powermob[2], leaderFactor = MobController::vsp1;

  Relaunch();
  Frames(1);
  EXPECT_EQ(stones->lvlart, levels);
  EXPECT_EQ(stones->costupgradeart, prices);
  EXPECT_EQ(Artifacts::sumart, 6);
  EXPECT_EQ(Artifacts::relics, relics);
  EXPECT_EQ(Artifacts::relics, 12345678);
  EXPECT_EQ(Artifacts::needrelics, needrelics);
  // The bonuses are saved as totals, so applying them again from the levels would count them
  // twice. The boss clock shows it: 15 + 2 + 1 = 18 s is stored, and a second round would make it
  // 21 s.
  EXPECT_EQ(spawnboss::onchance, onchance) << "loaded, not applied again";
  EXPECT_EQ(Skills::curchance, curchance);
  EXPECT_EQ(BossController::instdeath, instdeath);
  EXPECT_EQ(spawnboss::coinfactor, coinfactor);
  EXPECT_EQ(spawnboss::coolDownBoss, coolDownBoss);
  EXPECT_EQ(MobController::powermob[2], partyPower);
  EXPECT_EQ(MobController::vsp1, leaderFactor);
  EXPECT_TRUE(calls.empty()) << "nothing is applied at load";
  for (int s = 0; s < 16; ++s)
    EXPECT_EQ(engine.FindIncludingInactive("Stone" + std::to_string(s))->activeSelf(), s < 6) << s;
}

// Two stones have a level above 0 while the stored count says 5. The mismatch is logged and the
// count stays as it is; it is not recomputed from the levels.
TEST_F(ArtifactsTest, BadStoredValuesReadAsZeroAndADisagreeingCountIsLoggedOnce) {
  GameGPS::SetString("lvlart3", "three");
  GameGPS::SetInt("lvlart0", 1);
  GameGPS::SetInt("lvlart1", 2);
  GameGPS::SetInt("sumart", 5);
  // Capturing starts before the launch, because the line is written while the stored values are
  // loaded.
  plat::LogCapture log;
  Launch();
  Frames(1);
  EXPECT_EQ(stones->lvlart[3], 0);
  // The caption pass has written the number back, so the unreadable text is gone from the store
  // after one frame.
  EXPECT_EQ(Stored("lvlart3"), "0");
  EXPECT_EQ(Artifacts::sumart, 5) << "kept as stored";
  int lines = 0;
  for (const std::string& l : log.Lines()) lines += l.find("sumart 5") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Stores no game writes, one per row: the panel shows and buys without
// overflowing, a price below 0 is repaired at the load with one line, and
// what the next save holds is what the panel shows.
TEST_F(ArtifactsTest, StoredExtremesNeitherOverflowNorPayThePlayer) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  enum class Act { kChoose, kSummon, kEnchant };
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> store;
    Act act;
    int stone;
    int32_t relics, needrelics, level, price;  // after the act; level and price of `stone`
    std::string info;                          // a piece of the stone's bonus text
    std::string repair;                        // the load's repair line, or empty
  };
  // The load gathers its repairs into one line, each as key, old value and new value. The last row
  // below has two bad prices and still expects a single line.
  const std::string repairs = "Artifacts: stored prices below 0 are replaced by the price of their level (";
  // In the repair rows the stock lies below the repaired price, so nothing may be bought: 5
  // against 100, 300 against 341 (the price after three summons), 100 against 109 (the price at
  // level 3). Taken as stored, a price of -1 would have raised the stock instead. In the
  // largest-level enchant, 150 - 100 leaves 50 while level and price stay at the int limit. The
  // seconds stone shows level + 1 seconds, which at the largest level is held at 2147483647.
  const Case cases[] = {
      {"the lowest level, chosen", {{"lvlart6", kMin}}, Act::kChoose, 6, 0, 100, kMin, 54,
       "Level:</color> -2147483648", ""},
      {"the largest level of the seconds stone, chosen", {{"lvlart5", kMax}}, Act::kChoose, 5, 0, 100, kMax, 54,
       "time </color>2147483647s", ""},
      {"the largest level, enchanted",
       {{"sumart", 4}, {"lvlart0", 1}, {"lvlart1", 1}, {"lvlart2", 1}, {"lvlart3", kMax}, {"costupgradeart3", 100},
        {"relics", 150}, {"artachiev", kMax}},
       Act::kEnchant, 3, 50, 100, kMax, kMax, "Level:</color> 2147483647", ""},
      {"a negative summon price", {{"needrelics", kMin}, {"relics", 5}}, Act::kSummon, 0, 5, 100, 0, 54, "",
       repairs + "needrelics -2147483648 -> 100)"},
      {"a negative summon price after three summons",
       {{"sumart", 3}, {"lvlart0", 1}, {"lvlart1", 1}, {"lvlart2", 1}, {"needrelics", -1}, {"relics", 300}},
       Act::kSummon, 3, 300, 341, 0, 54, "", repairs + "needrelics -1 -> 341)"},
      {"a negative enchant price",
       {{"sumart", 3}, {"lvlart0", 1}, {"lvlart1", 1}, {"lvlart2", 3}, {"costupgradeart2", kMin},
        {"costupgradeart7", -5}, {"relics", 100}},
       Act::kEnchant, 2, 100, 100, 3, 109, "Level:</color> 3", repairs + "costupgradeart2 -2147483648 -> 109, costupgradeart7 -5 -> 54)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row from an empty store and reset statics, so no row sees what the previous one
    // left.
    LaunchOnStore(c.store, "below 0", c.repair);
    stones->ArtInfo(c.stone);
    Frames(1);
    // The actions themselves, whatever the buttons say: they check again.
    if (c.act == Act::kSummon) stones->ActivateArtifact();
    if (c.act == Act::kEnchant) stones->LvlArtifact();
    // This second frame lets the caption pass store the state after the act. Without it the Stored
    // checks below could read values from before the purchase attempt.
    Frames(1);
    const auto s = static_cast<size_t>(c.stone);
    EXPECT_EQ(Artifacts::relics, c.relics);
    EXPECT_EQ(Artifacts::needrelics, c.needrelics);
    EXPECT_EQ(stones->lvlart[s], c.level);
    EXPECT_EQ(stones->costupgradeart[s], c.price);
    // One row starts this counter at the int limit; adding 1 without a check would turn it
    // negative.
    EXPECT_GE(spawnenemy::artachiev, 0);
    const std::string info = TextOf("StonesInfo");
    EXPECT_NE(info.find(c.info), std::string::npos) << info;
    EXPECT_EQ(Stored("relics"), std::to_string(c.relics));
    EXPECT_EQ(Stored("needrelics"), std::to_string(c.needrelics));
    EXPECT_EQ(Stored("lvlart" + std::to_string(c.stone)), std::to_string(c.level));
    EXPECT_EQ(Stored("costupgradeart" + std::to_string(c.stone)), std::to_string(c.price));
  }
}

}  // namespace

namespace {

// The game as the executable assembles it, from an empty data folder.
class StonesInTheGameTest : public ::testing::Test {
 protected:
  // Uses the shipped configuration and the registered game scenes instead of the reduced scene of
  // BonusTest. The ASSERT ends the setup when the configuration cannot be loaded, and the test
  // body is then not run.
  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
    plat::Os::SetDataDir(dir_.path().string());
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
    plat::Prefs::Open(dir_.path().string());
    bonustest::ResetPanelStatics();
    // A static that outlives the scene: it is set back so that each test begins like a newly
    // started program.
    GameGPS::isInit = false;
    RegisterGameScenes();
  }
  void TearDown() override { plat::Engine::Get().Reset(); }
  TempFolder dir_{"boss-stones-game"};
};

TEST_F(StonesInTheGameTest, ANewGameSavesThePanelsStartValuesInTheCaptionPassOrder) {
  plat::Engine& e = plat::Engine::Get();
  e.LoadScene(FirstSceneName());
  // Three seconds of fixed steps carry the game from its first scene into SampleScene, which the
  // next line requires before anything is checked.
  e.RunSeconds(3.f, 1.f / 60.f);
  ASSERT_EQ(e.activeScene()->name(), "SampleScene");
  e.NotifyQuit();
  // Empties the store in memory and opens the file again, so the checks see what quitting wrote to
  // disk and not what was still loaded.
  GameGPS::ReplaceData(DataState{});
  plat::Prefs::Open(dir_.path().string());
  GameGPS::LoadLocal();

  std::vector<std::string> expected = {"sumart", "relics", "needrelics"};
  for (int i = 0; i < 16; ++i) {
    const std::string n = std::to_string(i);
    expected.insert(expected.end(), {"strlvl" + n, "lvlart" + n, "costupgradeart" + n});
  }
  std::vector<std::string> order;
  for (const auto& item : GameGPS::data.items)
    if (std::find(expected.begin(), expected.end(), item.Key) != expected.end()) order.push_back(item.Key);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(GameGPS::GetString("sumart"), "0");
  EXPECT_EQ(GameGPS::GetString("needrelics"), "100");
  EXPECT_EQ(GameGPS::GetString("relics"), "0");
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(GameGPS::GetString("lvlart" + std::to_string(i)), "0");
    EXPECT_EQ(GameGPS::GetString("costupgradeart" + std::to_string(i)), "54");
  }
  // Both panels are in the scene, each under one root, with its open button
  // in its main-screen tab: the stones in the leader's, the tree in the skill tab.
  EXPECT_NE(e.FindIncludingInactive("MagicStones"), nullptr);
  EXPECT_NE(e.FindIncludingInactive("AttributeTree"), nullptr);
  // Walks the way a player takes: main tab, open button, panel. Each click must find its button,
  // so a panel hung under the wrong tab would fail here.
  EXPECT_TRUE(e.Click("TabButton2"));
  EXPECT_TRUE(e.Click("LeaderTabStone"));
  EXPECT_TRUE(e.Find("StonesPanel"));
  EXPECT_TRUE(e.Click("TabButton3"));
  EXPECT_TRUE(e.Click("SkillTreeButton"));
  EXPECT_TRUE(e.Find("RunePanel"));
}

TEST_F(StonesInTheGameTest, AStoredGameWithStonesAndNodesComesBackAsStored) {
  // The panel's values agree with each other: two summoned stones, 247 as the price of the third,
  // 109 as the enchant price at level 3. The load therefore has nothing to correct, except for
  // lvlart5, which is no number.
  const std::vector<std::pair<std::string, std::string>> stored = {
      {"relics", "12345678"}, {"sumart", "2"},         {"needrelics", "247"},   {"lvlart0", "1"},
      {"lvlart1", "3"},       {"costupgradeart1", "109"}, {"lvlart5", "many"}, {"onchance", "16"},
      {"coinfactor", "1.25"}, {"coolDownBoss", "17"},  {"maxenergy", "110"},    {"0", "2"},
      {"needpoint0", "3"},    {"1", "2"},               {"needpoint1", "3"},     {"talpoint", "4"},
  };
  for (const auto& [k, v] : stored) GameGPS::SetString(k, v);
  ASSERT_TRUE(GameGPS::Save());
  // Clears the memory copy after saving, so the launch below has to read the values back from the
  // file.
  GameGPS::ReplaceData(DataState{});

  plat::Engine& e = plat::Engine::Get();
  e.LoadScene(FirstSceneName());
  e.RunSeconds(3.f, 1.f / 60.f);
  ASSERT_EQ(e.activeScene()->name(), "SampleScene");
  // The attribute tree shown for a while writes its keys too.
  ASSERT_TRUE(e.Click("TabButton3"));
  ASSERT_TRUE(e.Click("SkillTreeButton"));
  e.RunSeconds(1.f, 1.f / 60.f);
  e.NotifyQuit();
  GameGPS::ReplaceData(DataState{});
  plat::Prefs::Open(dir_.path().string());
  GameGPS::LoadLocal();
  // A bonus applied again at the load would show up here, for example as a coolDownBoss above 17.
  for (const auto& [k, v] : stored) {
    if (k == "lvlart5") continue;
    EXPECT_EQ(GameGPS::GetString(k), v) << k;
  }
  EXPECT_EQ(GameGPS::GetString("lvlart5"), "0") << "a level that is no number comes back 0";
}

}  // namespace
