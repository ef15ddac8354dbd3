// The item info panel, potions and selling, on the battle and party scene
// with the items panels.
#include <limits>

#include "battle/party_scene.h"
#include "progression/progression_scene.h"
#include "text/strscript.h"
#include "items_fixture.h"

namespace itemstest {
namespace {

// Follows an item from the grid through the info panel to its use, equipping or sale. Hover opens
// the shop logic and focuses an icon, which makes that item the shop's storeItem; the handlers for
// equip, use and sell then act on this selection. Panel texts and button states are read after a
// frame, while coins, held pieces and levels are checked right after the call. Several tests call
// a handler directly, past a disabled button or hidden panel, to show that the handler itself
// refuses.
class ItemInfoTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    extraBuilder = [](plat::Scene& s) {
      BuildParty(s);
      BuildProgression(s, {});
    };
  }
  // The asserts in Start and Hover end only the helper, so a test goes on after such a failure.
  void Start() {
    Launch();
    se = engine.FindObjectOfType<spawnenemy>();
    ASSERT_NE(se, nullptr);
    Frames(1);
  }
  // Opens the shop logic and the window, then hovers the first icon of `id`.
  void Hover(const std::string& id, bool open = true) {
    // Pass false to leave the shop logic as it is, which is how the closed state gets tested.
    if (open) shop().Open("Store-1");
    // The item must already lie in the grid, so tests add it before hovering.
    InventoryIcon* i = grid().FirstIcon(id);
    ASSERT_NE(i, nullptr) << id;
    Inventory::Focus(i);
    Frames(1);
  }
  // Asks for the whole parent chain, so a panel inside a closed window counts as hidden too.
  bool PanelShown() const { return shop().parentDrop->activeInHierarchy(); }
  // The expected values are written by position, so the field order must stay in step with State
  // and with every literal in the tests.
  struct Buttons {
    bool equip, unequip, use, sell, marker;
    bool operator==(const Buttons&) const = default;
  };
  Buttons State() const {
    return {shop().buttonequip->interactable, shop().buttoffequip->interactable, shop().buttuse->interactable,
            shop().ButtonSell->interactable, shop().textisequip->activeSelf()};
  }
  spawnenemy* se = nullptr;
};

TEST_F(ItemInfoTest, AnswersOnlyWhileTheShopLogicIsOpen) {
  Start();
  Inventory::AddItem("helm3", 1);
  // Shows the window without the shop logic, so focusing an icon selects nothing yet.
  inv().Show();
  Hover("helm3", false);
  EXPECT_EQ(shop().storeItem, nullptr);
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(engine.Click("InventoryButton"));
  EXPECT_TRUE(InventoryShop::_Active);
  Hover("helm3", false);
  ASSERT_NE(shop().storeItem, nullptr);
  EXPECT_EQ(shop().storeItem->name, "helm3");
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(shop().textTitle->text(), shop().storeItem->namepublicen);
  // Large numbers are shortened: helm3's strength of 1728000 reads 1.7M.
  EXPECT_EQ(shop().priceDrop->text(), "Power:1.7M\nPrice:300");
  EXPECT_EQ(shop().textaboutitem->text(), shop().storeItem->infoen);
  EXPECT_EQ(shop().avatarDrop->sprite, grid().FirstIcon("helm3")->iconImage->sprite);
  // Closing the window closes the panel and the shop logic (one button).
  ASSERT_TRUE(engine.Click("InventoryClose"));
  Frames(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(InventoryShop::_Active);
}

TEST_F(ItemInfoTest, ButtonsFollowWhatTheItemIs) {
  Start();
  Inventory::AddItem("booknecr", 1);
  Inventory::AddItem("helm", 1);
  Hover("booknecr");
  // A potion can only be used: no equip, no sale, and both its numbers show 0.
  EXPECT_EQ(State(), (Buttons{false, false, true, false, false}));
  EXPECT_EQ(shop().priceDrop->text(), "Power:0\nPrice:0");
  Hover("helm");
  EXPECT_EQ(State(), (Buttons{true, false, false, true, false}));
  shop().OnEquip();
  Frames(1);
  // Wearing the item swaps equip for unequip, turns the marker on and blocks the sale.
  EXPECT_EQ(State(), (Buttons{false, true, false, false, true}));
}

TEST_F(ItemInfoTest, CaptionsAndPriceLabelsPerLanguage) {
  Start();
  Inventory::AddItem("gloves2", 1);
  Hover("gloves2");
  struct Case {
    const char* code;
    std::string title, equip, price;
  };
  // The strength is 14400, shown as 14.4K. Russian puts each value on a line of its own, the other
  // languages keep it beside the label.
  for (const Case& c : {Case{"en", "Information", "Equip", "Power:14.4K\nPrice:200"},
                        Case{"ru", "Информация о предмете", "Надеть", "Сила:\n14.4K\nСтоимость:\n200"},
                        Case{"kr", "아이템 정보", "장착", "파워:14.4K\n가격:200"},
                        Case{"ge", "Die Info", "Ausrüsten", "Leistung:14.4K\nPreis:200"}}) {
    SettingOpen::language = c.code;
    Frames(1);
    EXPECT_EQ(shop().titleshop->text(), c.title) << c.code;
    EXPECT_EQ(shop().equiptext->text(), c.equip) << c.code;
    EXPECT_EQ(shop().priceDrop->text(), c.price) << c.code;
    EXPECT_FALSE(shop().sellalltext->text().empty());
  }
}

TEST_F(ItemInfoTest, UnknownItemKeepsTheSelection) {
  Start();
  Inventory::AddItem("helm", 1);
  Hover("helm");
  InventoryIcon* i = grid().FirstIcon("helm");
  // Gives a real icon an id the store doesn't have. The failed lookup must log the id and leave
  // helm selected instead of clearing the selection.
  i->item = "no-such-item";
  plat::LogCapture log;
  Inventory::Focus(i);
  EXPECT_EQ(shop().storeItem->name, "helm");
  EXPECT_TRUE(log.Contains("no-such-item"));
  // Put back so that the icon agrees with its cell again.
  i->item = "helm";
}

TEST_F(ItemInfoTest, AboutItemWritesTheEquippedSlotInRussianAndEnglishOnly) {
  Start();
  Inventory::AddItem("helm", 1);
  Hover("helm");
  shop().OnEquip();
  // A reference into the store, so clearing its description further down changes what the shop
  // itself reads.
  StoreItem& helm = *shop().Find("helm");
  const std::string strength = StrScript::StringTransformation(helm.strength);

  SettingOpen::language = "ru";
  shop().AboutItemHelm();
  EXPECT_EQ(shop().aboutitem->text(), helm.namepublic + "<color=black>\nОписание</color>: " + helm.info +
                                          "\n<color=black>Сила предмета: </color>" + strength);
  SettingOpen::language = "en";
  shop().AboutItemHelm();
  EXPECT_EQ(shop().aboutitem->text(), helm.namepublicen + "<color=black>\nDescription</color>: " + helm.infoen +
                                          "\n<color=black>Item strength: </color>" + strength);
  // Without a Russian description the label goes in both languages.
  helm.info.clear();
  // The language is still English here, yet the empty Russian text alone decides that the
  // description label is dropped.
  shop().AboutItemHelm();
  EXPECT_EQ(shop().aboutitem->text(), helm.namepublicen + helm.infoen + "\n<color=black>Item strength: </color>" + strength);
  const std::string before = shop().aboutitem->text();
  SettingOpen::language = "kr";
  // Korean has no text for this caption, so the earlier one stays instead of being blanked.
  shop().AboutItemHelm();
  shop().AboutItemChest();  // nothing equipped there
  EXPECT_EQ(shop().aboutitem->text(), before);
  // The leader panel's slot picture asks for it.
  SettingOpen::language = "en";
  // Emptied first, so any text found at the end must come from pressing the slot.
  shop().aboutitem->SetText("");
  plat::GameObject* slot = engine.FindIncludingInactive("LeaderSlotHelm");
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->GetComponent<plat::Button>(), nullptr);
  slot->GetComponent<plat::Button>()->Press();
  EXPECT_FALSE(shop().aboutitem->text().empty());
}

TEST_F(ItemInfoTest, PartyBookLevelsEverySummonedMemberForFree) {
  Start();
  // Summoning costs coins. They drop to 0 before the book is used, so levels gained afterwards
  // can't have been paid for.
  spawnboss::coins = 1e12;
  for (int m : {1, 2, 5}) se->SpawnMob(m);
  Frames(2);
  // Taken after summoning, so the comparison shows the book's gain alone.
  const auto levels = MobController::lvlmob;
  spawnboss::coins = 0;
  Inventory::AddItem("goodbookmobs", 2);
  Hover("goodbookmobs");
  shop().UseItem();
  // The three summoned members gain 5 levels each; the leader at 0 and the unsummoned member 3
  // gain none.
  for (int m : {1, 2, 5}) EXPECT_EQ(MobController::lvlmob[m], levels[m] + 5) << m;
  EXPECT_EQ(MobController::lvlmob[0], levels[0]);
  EXPECT_EQ(MobController::lvlmob[3], levels[3]);
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_FALSE(InventoryShop::isbook);
  EXPECT_EQ(Held("goodbookmobs"), 1);
  // One of the two books is left, so the panel stays open, unlike after the last one.
  EXPECT_TRUE(PanelShown());
}

TEST_F(ItemInfoTest, LastLeaderBookClosesThePanel) {
  Start();
  const int level = MobController::lvlmob[0];
  // Worked out before the grant: receiving the book adds one, and using it must not take that one
  // off again.
  const int counted = Inventory::countitem + 1;
  Inventory::AddItem("greatbooknecr", 1);
  Hover("greatbooknecr");
  shop().UseItem();
  EXPECT_EQ(MobController::lvlmob[0], level + 10);
  EXPECT_EQ(Held("greatbooknecr"), 0);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Inventory::countitem, counted) << "using a potion leaves the count";
  // The selection can outlast the last piece, so UseItem has to look at the stock. A second use
  // would show as level + 20.
  shop().UseItem();  // nothing left to use
  EXPECT_EQ(MobController::lvlmob[0], level + 10);
}

TEST_F(ItemInfoTest, LastPieceSellsOnceForTwoClicks) {
  Start();
  Inventory::AddItem("gloves2", 1);
  Hover("gloves2");
  const int counted = Inventory::countitem;
  spawnboss::coins = 0;
  ASSERT_TRUE(engine.Click("ItemInfoSell"));
  // Comes in the same frame as the click, before any refresh. Selling twice would pay 400 and
  // lower the count by two.
  shop().SellButton();
  EXPECT_EQ(spawnboss::coins, 200);
  EXPECT_EQ(Inventory::countitem, counted - 1);
  EXPECT_EQ(GameGPS::GetInt("countitem"), counted - 1);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(shop().Find("gloves2")->ininv);
}

// A received-units count stored at either int limit (as the party manager
// loads it): a grant at the top and a sale at the bottom keep it there.
TEST_F(ItemInfoTest, AReceivedCountAtTheIntLimitsStaysThere) {
  Start();
  // One more unit would overflow the int, so the grant has to leave the count at the limit. The
  // text compared below shows that the stored value wasn't wrapped either.
  Inventory::countitem = std::numeric_limits<int32_t>::max();
  Inventory::AddItem("gloves2", 1);
  EXPECT_EQ(Inventory::countitem, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GameGPS::GetString("countitem"), "2147483647");
  Inventory::countitem = std::numeric_limits<int32_t>::min();
  Hover("gloves2");
  // A sale takes one off the count, which at the lowest int has to stay put.
  shop().SellButton();
  EXPECT_EQ(Inventory::countitem, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(GameGPS::GetString("countitem"), "-2147483648");
}

TEST_F(ItemInfoTest, EquippedItemsAndPotionsAreNeverSold) {
  Start();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 1);
  Hover("helm");
  shop().OnEquip();
  spawnboss::coins = 0;
  // Called directly, since the button is off for a worn item; the handler must refuse by itself.
  // The potion below is refused in the same way.
  shop().SellButton();
  Hover("booknecr");
  shop().SellButton();
  EXPECT_EQ(spawnboss::coins, 0);
  EXPECT_EQ(Held("helm"), 1);
  EXPECT_EQ(Held("booknecr"), 1);
}

TEST_F(ItemInfoTest, SellAllSellsReceivedUnequippedGearOncePerCall) {
  Start();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("weapon3", 1);
  Inventory::AddItem("chest", 1);
  Hover("chest");
  shop().OnEquip();
  const int counted = Inventory::countitem;
  // Summed before the sale from the two unworn pieces; the worn chest is left out.
  const double paid = shop().Find("helm")->sell + shop().Find("weapon3")->sell;
  spawnboss::coins = 0;
  // The button stays hidden until the reveal button is clicked, so selling everything takes two
  // clicks.
  EXPECT_FALSE(shop().ButtonSellAll->activeSelf());
  ASSERT_TRUE(engine.Click("ItemSellAllReveal"));
  ASSERT_TRUE(engine.Click("ItemSellAll"));
  EXPECT_EQ(spawnboss::coins, paid);
  EXPECT_EQ(Held("helm"), 0);
  EXPECT_EQ(Held("weapon3"), 0);
  EXPECT_EQ(Held("chest"), 1);
  // Nothing unworn is left, so a repeated call must not pay for the same pieces again.
  shop().SellAll();
  EXPECT_EQ(spawnboss::coins, paid);
  // Unlike a single sale, which lowers the received count by one, selling all leaves it alone.
  EXPECT_EQ(Inventory::countitem, counted);
}

TEST_F(ItemInfoTest, SellAllAfterTheGridWasClearedPaysNothing) {
  Start();
  Inventory::AddItem("helm", 1);
  // Empties the grid after the helm was received. Payment must depend on pieces still held, not on
  // the item having been received once.
  Inventory::ResetInv();
  spawnboss::coins = 0;
  shop().SellAll();
  EXPECT_EQ(spawnboss::coins, 0);
}

}  // namespace
}  // namespace itemstest
