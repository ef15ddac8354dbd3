// The shop grid (the store's stock) and the trade dialog between the grids.
#include "items_fixture.h"

namespace itemstest {
namespace {

// Drives the store and the inventory grid inside the launched game. The tests call Start(), set
// stock counts or give the player items, and then open "Store-1", which fills the shop grid from
// those counts, so stock has to be set before Open(). A right press on an icon opens the trade
// dialog while the shop window is shown, and ShopApply() settles the trade between the grids. The
// dialog and open flags, the cash and the item totals are statics that both grids share, so the
// tests read them beside the two held counts.
class ShopTradeTest : public ItemsTest {
 protected:
  void Start() {
    Launch();
    Frames(1);
  }
  // Reads the first icon of that id only, and gives 0 when there is none, so a sold-out item and
  // one never stocked look the same.
  int ShopHeld(const std::string& id) const {
    InventoryIcon* i = shop().shopGrid.FirstIcon(id);
    return i ? i->counter : 0;
  }
  // Shows the shop grid's window, which the game keeps hidden, so a right
  // press can trade.
  void ShowShopWindow() { shop().shopping->SetActive(true); }
  // A null icon ends this helper but not the calling test, because ASSERT_NE only returns from the
  // function it stands in. The frame between the move and the press lets the game see the pointer
  // on the icon first.
  void RightPress(InventoryIcon* i) {
    ASSERT_NE(i, nullptr);
    const plat::Vec2 p = i->gameObject()->CanvasPosition();
    engine.PointerMove(p);
    Frames(1);
    Press(p, 1);
    ReleaseAt(p, 1);
  }
};

TEST_F(ShopTradeTest, StockFillsTheHiddenShopGridOncePerOpening) {
  Start();
  EXPECT_TRUE(shop().shopGrid.Icons().empty()) << "the shipped stock is empty";
  EXPECT_FALSE(InventoryShop::_Active);
  shop().Find("helm")->count = 2;
  shop().Find("booknecr")->count = 5;
  shop().Open("Store-1");
  // The second opening must not stock again: adding twice would show 4 helms and 10 books below.
  shop().Open("Store-1");
  EXPECT_EQ(ShopHeld("helm"), 2);
  EXPECT_EQ(ShopHeld("booknecr"), 5);
  EXPECT_EQ(shop().shopGrid.Icons().size(), 2u);
  EXPECT_TRUE(InventoryShop::_Active);
  EXPECT_TRUE(Inventory::_Active);
  EXPECT_FALSE(shop().shopping->activeSelf()) << "the game keeps the shop window hidden";
  // An unknown store keeps the current one.
  StoreData* before = shop().currentStore;
  EXPECT_FALSE(shop().PreOpen("Store-9"));
  EXPECT_EQ(shop().currentStore, before);
  EXPECT_EQ(ShopHeld("helm"), 2);
}

TEST_F(ShopTradeTest, ShopGridLogsItsFailedOperations) {
  Start();
  shop().Open("Store-1");
  ItemGrid& g = shop().shopGrid;
  plat::LogCapture log;
  const std::string who = shop().str();
  // 99 books fill the stack to its limit, so the single one after it is refused with the limit
  // message.
  g.AddQuickly(*g.KindOf("booknecr"), 99);
  g.AddQuickly(*g.KindOf("booknecr"), 1);
  shop().UseItemInternal("helm", 1);
  // Odd steps ask for a chest, even ones run through helm3 to helm10 and start over: i = 0 gives
  // helm3, i = 14 helm10, i = 16 helm3 again. The requests go on until the grid is full; how many
  // are refused is left open, hence Contains and not Count.
  for (int i = 0; i < 40; ++i) g.AddQuickly(*g.KindOf(i % 2 ? "chest" : "helm" + std::to_string(3 + i / 2 % 8)), 1);
  EXPECT_EQ(log.Count(who + " --> item: [ booknecr ] count: [ 1 ] | Предмет(ы) добавить невозможно! Превышен лимит для данного типа."), 1);
  EXPECT_EQ(log.Count(who + " --> item: [ helm ] | Предмет(ы) использовать невозможно! Запрашиваемого предмета не существует!"), 1);
  EXPECT_TRUE(log.Contains("| Предмет(ы) добавить невозможно! В инвентаре нет места!"));
  EXPECT_TRUE(WorldItems().empty()) << "the shop grid never drops into the world";
}

TEST_F(ShopTradeTest, AStockEntryWithoutATemplateIsLoggedAndTheRestStocked) {
  Start();
  StoreItem ghost;
  ghost.name = "ghost";
  ghost.count = 2;
  // The ghost goes in front, so a fill that stopped at the bad entry would leave the helm out.
  shop().currentStore->items.insert(shop().currentStore->items.begin(), ghost);
  shop().storeItem = nullptr;  // the insertion moved the entries
  shop().Find("helm")->count = 1;
  plat::LogCapture log;
  shop().Open("Store-1");
  EXPECT_EQ(log.Count(shop().str() +
                      " --> item: [ ghost ] | Предмет(ы) добавить невозможно! Запрашиваемого предмета не существует!"),
            1);
  EXPECT_EQ(ShopHeld("helm"), 1);
  EXPECT_EQ(shop().shopGrid.Icons().size(), 1u);
}

TEST_F(ShopTradeTest, SaleOfTwoOfThreePaysTheCashOnce) {
  Start();
  shop().sell = 40;
  Inventory::AddItem("booknecr", 3);
  shop().Open("Store-1");
  ShowShopWindow();
  const int cash = Inventory::Money;
  // Taken after the three books were added; the sale must leave this total alone although two
  // units change grids.
  const int counted = Inventory::countitem;
  RightPress(grid().FirstIcon("booknecr"));
  ASSERT_TRUE(InventoryShop::isShop);
  EXPECT_EQ(shop().textDrop->text(), "Quantity: 1");
  EXPECT_EQ(shop().sliderDrop->maxValue(), 3);
  shop().sliderDrop->SetValue(2);
  EXPECT_EQ(shop().textDrop->text(), "Quantity: 1") << "the caption does not follow the slider";
  // Goes through the button by its name, where other tests call ShopApply() directly, so this also
  // covers the button's wiring.
  ASSERT_TRUE(engine.Click("ShopApply"));
  EXPECT_EQ(Held("booknecr"), 1);
  EXPECT_EQ(ShopHeld("booknecr"), 2);
  // The price is for the whole trade: two books bring 40, not 80.
  EXPECT_EQ(Inventory::Money, cash + 40);
  EXPECT_EQ(Inventory::countitem, counted);
  EXPECT_FALSE(InventoryShop::isShop);
  EXPECT_EQ(shop().priceDrop->text(), "-- // --");
}

TEST_F(ShopTradeTest, TheQuantityCaptionIsInThePlayersLanguage) {
  Start();
  Inventory::AddItem("booknecr", 2);
  shop().Open("Store-1");
  ShowShopWindow();
  const std::pair<const char*, const char*> rows[] = {
      {"ru", "Количество: 1"}, {"en", "Quantity: 1"}, {"kr", "수량: 1"}, {"jp", "数量: 1"},
      {"tw", "數量: 1"},      {"sp", "Cantidad: 1"}, {"ge", "Menge: 1"}, {"", "Quantity: 1"}};
  for (const auto& [code, caption] : rows) {
    SettingOpen::language = code;
    RightPress(grid().FirstIcon("booknecr"));
    ASSERT_TRUE(InventoryShop::isShop) << code;
    EXPECT_EQ(shop().textDrop->text(), caption) << code;
    // Closes the dialog so that the next pass opens a new one and its caption is made in the next
    // language.
    shop().ShopCancel();
  }
}

TEST_F(ShopTradeTest, PurchaseMovesStockIntoTheInventory) {
  Start();
  shop().buy = 100;
  shop().Find("bookmobs")->count = 4;
  shop().Open("Store-1");
  ShowShopWindow();
  const int cash = Inventory::Money;
  RightPress(shop().shopGrid.FirstIcon("bookmobs"));
  shop().sliderDrop->SetValue(3);
  shop().ShopApply();
  EXPECT_EQ(Held("bookmobs"), 3);
  EXPECT_EQ(ShopHeld("bookmobs"), 1);
  // As with a sale, the price is charged once: three books cost 100, not 300.
  EXPECT_EQ(Inventory::Money, cash - 100);
}

TEST_F(ShopTradeTest, RefusedTrades) {
  Start();
  shop().buy = 100;
  shop().Find("bookmobs")->count = 4;
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 3);
  shop().Open("Store-1");
  ShowShopWindow();
  // Cash under the price.
  Inventory::AdjustMoney(-Inventory::Money + 50);
  RightPress(shop().shopGrid.FirstIcon("bookmobs"));
  shop().ShopApply();
  EXPECT_EQ(Held("bookmobs"), 0);
  EXPECT_EQ(ShopHeld("bookmobs"), 4);
  EXPECT_EQ(Inventory::Money, 50);
  // An equipped item.
  shop().storeItem = shop().Find("helm");
  // OnEquip() acts on the selected storeItem, so the helm has to be selected first.
  shop().OnEquip();
  RightPress(grid().FirstIcon("helm"));
  shop().ShopApply();
  EXPECT_EQ(Held("helm"), 1);
  EXPECT_EQ(ShopHeld("helm"), 0);
  // The icon shrank or went away while the dialog was open.
  RightPress(grid().FirstIcon("booknecr"));
  ASSERT_TRUE(InventoryShop::isShop);
  shop().sliderDrop->SetValue(3);
  // The slider still says 3 while the stack falls from 3 to 1. The sale has to look at the icon
  // again when applied, or it would move books the player no longer has.
  Inventory::UseItem("booknecr", 2);
  shop().ShopApply();
  EXPECT_EQ(ShopHeld("booknecr"), 1) << "no more than the live count";
  Inventory::AddItem("gloves", 1);
  RightPress(grid().FirstIcon("gloves"));
  ASSERT_TRUE(InventoryShop::isShop);
  // Uses up the only pair, so the dialog is left open for an icon that is gone; applying must move
  // nothing and still close it.
  Inventory::UseItem("gloves", 1);
  shop().ShopApply();
  EXPECT_EQ(ShopHeld("gloves"), 0);
  EXPECT_FALSE(InventoryShop::isShop);
}

TEST_F(ShopTradeTest, HiddenShopWindowTradesNothing) {
  Start();
  Inventory::AddItem("booknecr", 3);
  shop().Open("Store-1");
  RightPress(grid().FirstIcon("booknecr"));
  EXPECT_FALSE(InventoryShop::isShop);
  // Sets the icon by hand, past the right press that was refused, so ShopApply() has something to
  // trade and must still move nothing.
  shop().dropIcon = grid().FirstIcon("booknecr");
  shop().ShopApply();
  EXPECT_EQ(Held("booknecr"), 3);
  EXPECT_TRUE(shop().shopGrid.Icons().empty());
}

TEST_F(ShopTradeTest, HideCancelsAPendingTrade) {
  Start();
  Inventory::AddItem("booknecr", 3);
  shop().Open("Store-1");
  ShowShopWindow();
  RightPress(grid().FirstIcon("booknecr"));
  ASSERT_TRUE(InventoryShop::isShop);
  // Locks the inventory grid as a drag does; the shop grid's lock is set directly below, so Hide()
  // has one to release on both sides.
  InventoryShop::Focus(grid().FirstIcon("booknecr"));
  ASSERT_TRUE(inv().isLock);
  shop().isLock = true;
  shop().Hide();
  EXPECT_FALSE(InventoryShop::isShop);
  EXPECT_FALSE(InventoryShop::_Active);
  EXPECT_FALSE(inv().isLock) << "the inventory grid's drag is released";
  EXPECT_FALSE(shop().isLock) << "and the shop grid's";
  // A late apply shows that the trade was dropped and not merely hidden: all three books stay.
  shop().ShopApply();
  EXPECT_EQ(Held("booknecr"), 3);
}

TEST_F(ShopTradeTest, NoDropIntoTheWorldWhileTheShopIsOpen) {
  Start();
  Inventory::AddItem("helm", 1);
  // The shop window stays hidden here, so the open store alone has to keep the helm out of the
  // world.
  shop().Open("Store-1");
  Drag(IconPoint("helm"), {540, 600});
  EXPECT_TRUE(WorldItems().empty());
  EXPECT_EQ(Held("helm"), 1);
}

}  // namespace
}  // namespace itemstest
