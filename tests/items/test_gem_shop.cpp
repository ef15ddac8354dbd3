// The gem shop on the battle scene: enabling by gems, each good's effect and
// texts, and purchases that the button state alone would let through twice.
#include <limits>

#include "attributes/runes_script.h"
#include "items/buy_script.h"
#include "items_fixture.h"
#include "stones/artifacts.h"

namespace itemstest {
namespace {

// Exercises the gem shop by setting the gem count and other stocks directly, then buying through a
// click or a direct call to Use. Button states and captions are refreshed by a frame while the
// panel is open, so tests that read them run a frame first. Use takes effect at once, which lets
// purchase results be compared exactly with no frame in between. Calling Use directly also skips
// the button state and shows that the purchase does its own checks.
class GemShopTest : public ItemsTest {
 protected:
  // These counters are static and outlive a scene, so they are zeroed to let the purchase tests
  // compare against absolute values.
  void SetUp() override {
    ItemsTest::SetUp();
    extraBuilder = [](plat::Scene& s) { BuildGemShop(s); };
    RunesScript::point = RunesScript::achivpoint = 0;
    Artifacts::relics = 0;
    spawnenemy::talachiev = 0;
  }
  // An assert in a helper leaves only the helper, not the calling test. The click matters because
  // a closed panel refreshes neither buttons nor the gem count.
  void Open() {
    Launch();
    bs = engine.FindObjectOfType<BuyScript>();
    ASSERT_NE(bs, nullptr);
    ASSERT_TRUE(engine.Click("GemShopOpenButton"));
    Frames(1);
  }
  // Positions match the good numbers that Use takes.
  std::vector<bool> Enabled() const {
    std::vector<bool> out;
    for (auto& b : bs->ButtonUse) out.push_back(b->interactable);
    return out;
  }
  // Null until a scene has been launched and searched; each new launch needs a new lookup.
  BuyScript* bs = nullptr;
};

TEST_F(GemShopTest, ButtonsFollowTheGems) {
  struct Case {
    int gems;
    std::vector<bool> enabled;
  };
  Open();
  // The counts sit on the price edges: goods 0 and 4 turn on between 99 and 100, good 1 is on at
  // 125 but not at 100, and 19 buys nothing.
  for (const Case& c : {Case{99, {false, false, true, true, false, true, true}},
                        Case{100, {true, false, true, true, true, true, true}},
                        Case{125, {true, true, true, true, true, true, true}},
                        Case{19, {false, false, false, false, false, false, false}}}) {
    spawnboss::gems = c.gems;
    Frames(1);
    EXPECT_EQ(Enabled(), c.enabled) << c.gems;
    EXPECT_EQ(bs->countgems->text(), std::to_string(c.gems));
  }
}

TEST_F(GemShopTest, HiddenPanelRefreshesNothing) {
  Launch();
  bs = engine.FindObjectOfType<BuyScript>();
  // Enough for every good, so buttons that stay off and a count still at 0 can only mean that no
  // refresh ran.
  spawnboss::gems = 500;
  Frames(3);
  for (bool on : Enabled()) EXPECT_FALSE(on);
  EXPECT_EQ(bs->countgems->text(), "0");
  EXPECT_FALSE(bs->PanelSucc->activeSelf());
  EXPECT_FLOAT_EQ(bs->_Scrollrect->verticalNormalizedPosition(), 1.f);
}

TEST_F(GemShopTest, GoldFollowsTheBossReward) {
  Open();
  spawnboss::gems = 100;
  spawnboss::addcoins = 10;
  spawnboss::coins = 0;
  // This frame writes the caption and enables the button that is clicked next.
  Frames(1);
  EXPECT_EQ(bs->buygoldtext->text(), "Get Gold :1.8K Gold");
  ASSERT_TRUE(engine.Click("GemShopBuy0"));
  // A boss reward of 10 gives 1750 gold, 175 times as much; the texts show it rounded to 1.8K.
  EXPECT_EQ(spawnboss::coins, 1750);
  EXPECT_EQ(spawnboss::gems, 0);
  EXPECT_EQ(bs->textsucc->text(), "Get:\n<color=cyan>1.8K gold</color>");
  EXPECT_EQ(bs->titlesucc->text(), "Success Purchase!");
  EXPECT_TRUE(bs->PanelSucc->activeSelf());
}

// Each good's effect, paid in gems, and its success text in three languages.
struct Good {
  int m;
  std::string en, ru, sp;
};

class GemShopGoodTest : public GemShopTest, public ::testing::WithParamInterface<Good> {};

TEST_P(GemShopGoodTest, PurchaseAppliesTheGoodAndSaysSo) {
  const Good& g = GetParam();
  for (const auto& [code, want] : {std::pair{"en", g.en}, {"ru", g.ru}, {"sp", g.sp}}) {
    // Each language gets a fresh scene and zeroed stocks. The fixture's own SetUp has already run
    // before the body, so SetUp and TearDown must bear being repeated.
    SetUp();
    Open();
    SettingOpen::language = code;
    UntilBossAlive();
    spawnboss::gems = 1000;
    // A low value that isn't full, so a refill shows and any other good must leave it at 3.
    HealthEnergyBar::_currentEnergy = 3;
    const double health = HealthEnergyBar::_currentHealth;
    ASSERT_GT(health, 0);
    // No frame runs between reading the health and the checks below, so combat can't shift the
    // compared values.
    bs->Use(g.m);
    EXPECT_EQ(spawnboss::gems, 1000 - BuyScript::price[g.m]);
    EXPECT_EQ(bs->textsucc->text(), want) << code;
    // Every stock is checked for every good: the bought one must change and the others must stay
    // as they were.
    EXPECT_EQ(Artifacts::relics, g.m == BuyScript::kRelics ? 100 : 0);
    EXPECT_EQ(HealthEnergyBar::_currentEnergy, g.m == BuyScript::kMana ? HealthEnergyBar::maxEnergy : 3);
    EXPECT_EQ(HealthEnergyBar::_currentHealth, g.m == BuyScript::kBossKill ? 0 : health);
    // One attribute point raises three counters together.
    EXPECT_EQ(RunesScript::point, g.m == BuyScript::kPoint ? 1 : 0);
    EXPECT_EQ(RunesScript::achivpoint, g.m == BuyScript::kPoint ? 1 : 0);
    EXPECT_EQ(spawnenemy::talachiev, g.m == BuyScript::kPoint ? 1 : 0);
    EXPECT_EQ(Held("greatbookmobs"), g.m == BuyScript::kPartyPotion ? 1 : 0);
    EXPECT_EQ(Held("greatbooknecr"), g.m == BuyScript::kLeaderPotion ? 1 : 0);
    TearDown();
  }
}

// Good 0 is left to the gold test, since its text depends on the current boss reward.
INSTANTIATE_TEST_SUITE_P(
    Goods, GemShopGoodTest,
    ::testing::Values(Good{1, "Get: <color=cyan>100 Magic Stone</color>",
                           "Получать: <color=cyan>100 Волшебный камень</color>",
                           "Obtienes: <color=cyan>100 piedras mágicas</color>"},
                      Good{2, "Get: <color=cyan>Mana Potion</color>", "Получать: <color=cyan>Зелье маны</color>",
                           "Obtienes: <color=cyan>Poción de maná</color>"},
                      Good{3, "Get: <color=cyan>Boss Instant Kill</color>",
                           "Получать: <color=cyan>Мгновенное убийство босса</color>",
                           "Obtienes: <color=cyan>Muerte instantánea del jefe</color>"},
                      Good{4, "Get: <color=cyan>Attribute Point</color>",
                           "Получать: <color=cyan>Очко характеристик</color>",
                           "Obtienes: <color=cyan>Punto de atributo</color>"},
                      Good{5, "Get: <color=cyan>Knowledge Potion</color>", "Получать: <color=cyan>Зелье знаний</color>",
                           "Obtienes: <color=cyan>Poción del Conocimiento</color>"},
                      Good{6, "Get: <color=cyan>Ancient Book</color>", "Получать: <color=cyan>Древняя книга</color>",
                           "Obtienes: <color=cyan>Libro ancestral</color>"}));

TEST_F(GemShopTest, CaptionsPerLanguage) {
  Open();
  struct Case {
    const char* code;
    std::string relics, get, gold;
  };
  // Fixes the gold at 1750, so one amount, 1.8K, appears in every language.
  spawnboss::addcoins = 10;
  for (const Case& c : {Case{"en", "Get 100 Magic Stone", "Get", "Get Gold :1.8K Gold"},
                        Case{"ru", "Получите 100 волшебных камней", "Получить", "Получить золото 1.8K Золото"},
                        Case{"kr", "100개의 마법사의 돌 획득", "받기", "골드 획득 :1.8K 골드"},
                        Case{"ge", "Erhalte 100 Zaubersteine", "Holen", "Gold erhalten :1.8K Gold"},
                        Case{"sp", "Consigue 100 piedras mágicas", "Obtener", "Obtener oro :1.8K oro"}}) {
    SettingOpen::language = c.code;
    Frames(1);
    EXPECT_EQ(bs->relicstext->text(), c.relics) << c.code;
    EXPECT_EQ(bs->buttontext[3]->text(), c.get) << c.code;
    EXPECT_EQ(bs->buygoldtext->text(), c.gold) << c.code;
    EXPECT_FALSE(bs->dia_shop_free->text().empty());
  }
}

TEST_F(GemShopTest, TwoClicksInOneFrameBuyOnce) {
  Open();
  // A boss kill is refused without an active boss, so one must be there for the first purchase to
  // go through.
  UntilBossAlive();
  // Exactly the price of good 3. The first purchase leaves 0, and a second that went through would
  // leave -20.
  spawnboss::gems = 20;
  Frames(1);
  ASSERT_TRUE(bs->ButtonUse[3]->interactable);
  ASSERT_TRUE(engine.Click("GemShopBuy3"));
  bs->Use(3);  // the button is still enabled in this frame
  EXPECT_EQ(spawnboss::gems, 0);
  Frames(1);
  for (bool on : Enabled()) EXPECT_FALSE(on);
}

TEST_F(GemShopTest, BossKillWithoutABossSpendsNothing) {
  Open();
  // More than the 20 gems it costs, so the refusal comes from the missing boss and not from the
  // price.
  spawnboss::gems = 50;
  BossController::isactiveboss = false;
  bs->Use(BuyScript::kBossKill);
  EXPECT_EQ(spawnboss::gems, 50);
  EXPECT_FALSE(bs->PanelSucc->activeSelf());
}

TEST_F(GemShopTest, OutOfRangeGoodIsIgnored) {
  Open();
  spawnboss::gems = 1000;
  plat::LogCapture log;
  // The goods are numbered 0 to 6, so 7 is the first past the end and -1 the first below; neither
  // may reach the price table.
  bs->Use(7);
  bs->Use(-1);
  EXPECT_EQ(spawnboss::gems, 1000);
  EXPECT_EQ(log.Count("BuyScript: no good 7"), 1);
}

// Stocks a damaged save may hold at the int limit stay there when a good
// adds to them, as the party manager loaded them.
TEST_F(GemShopTest, StocksAtTheIntLimitStayThere) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int good;
    int32_t before, after;  // the stock the good adds to
  };
  Open();
  // Near the top, 2147483597 + 100 would overflow a 32-bit int and has to stop at 2147483647. The
  // cases from 5 to 105 and from 7 to 8 show that ordinary sums are untouched.
  for (const Case& c : {Case{BuyScript::kRelics, 5, 105}, Case{BuyScript::kRelics, kMax - 50, kMax},
                        Case{BuyScript::kRelics, kMax, kMax}, Case{BuyScript::kPoint, 7, 8},
                        Case{BuyScript::kPoint, kMax, kMax}}) {
    SCOPED_TRACE(c.good);
    Artifacts::relics = RunesScript::point = RunesScript::achivpoint = spawnenemy::talachiev = c.before;
    // Refilled for each case so that none fails for lack of gems.
    spawnboss::gems = 1000;
    Frames(1);
    bs->Use(c.good);
    const int32_t stock = c.good == BuyScript::kRelics ? Artifacts::relics : RunesScript::point;
    EXPECT_EQ(stock, c.after);
    if (c.good == BuyScript::kPoint) {
      EXPECT_EQ(RunesScript::achivpoint, c.after);
      EXPECT_EQ(spawnenemy::talachiev, c.after);
    }
  }
}

}  // namespace
}  // namespace itemstest
