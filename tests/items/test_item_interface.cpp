// The item interface on the inventory grid: first fit, stacking, the limit,
// no room, consuming and clearing, and the item-received pop-up.
#include <string>

#include "items_fixture.h"

namespace itemstest {
namespace {

// Drives grants, uses, removals, resets and cash changes on a launched game and reads the outcome
// back from the grid, the log and the captions. Cells() draws the grid as five rows of five from
// the top, with a dot for a free cell and otherwise the first letter of the item's id, so helm and
// helmtwo look alike in it. Grid contents carry over from one table row to the next within a
// launch, which is why the fit and use loops empty the grid before each row.
struct FitCase {
  const char* name;
  std::vector<std::string> before;  // granted first, in order
  std::string item;
  std::string cells;  // the grid afterwards
};

// Footprints: helm/chest 2x2, gloves/offhand 1x2, pants/weapon 1x3, potions 1x1.
const FitCase kFits[] = {
    {"2x2 on an empty grid", {}, "helm", "hh.../hh.../...../...../....."},
    {"a second 2x2 beside it", {"helm"}, "chest", "hhcc./hhcc./...../...../....."},
    {"a third 2x2 under the first", {"helm", "chest"}, "chest2", "hhcc./hhcc./cc.../cc.../....."},
    {"1x3 in the first free column", {"helm", "chest"}, "pants", "hhccp/hhccp/....p/...../....."},
    {"1x2 under a 2x2 row", {"helm", "chest", "pants"}, "gloves", "hhccp/hhccp/g...p/g..../....."},
    {"1x1 in the first free cell", {"helm"}, "booknecr", "hhb../hh.../...../...../....."},
};

TEST_F(ItemsTest, FirstFitPerFootprintOnGivenOccupancy) {
  Launch();
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.name);
    while (!InventoryEmpty()) Inventory::ResetInv();
    // The order matters, since each grant takes the first place left by those before it. The
    // search runs along a row before going down: a chest after the helm lands beside it, not under
    // it.
    for (const std::string& id : c.before) Inventory::AddItem(id, 1);
    Inventory::AddItem(c.item, 1);
    EXPECT_EQ(Cells(), c.cells);
    // The icon lies centred on its cells.
    const std::vector<InventoryCells*> on = [&] {
      std::vector<InventoryCells*> v;
      for (InventoryCells* cell : grid().cells)
        if (cell->item == c.item) v.push_back(cell);
      return v;
    }();
    // The halfway point of the first and last cell is the middle of the footprint only if the grid
    // lists its cells from the top left to the bottom right. For a 2x2 at the corner these are
    // cells (0, 0) and (1, 1); a 1x1 has one cell, which is both first and last.
    const plat::Vec2 first = on.front()->gameObject()->CanvasPosition();
    const plat::Vec2 last = on.back()->gameObject()->CanvasPosition();
    EXPECT_EQ(IconPoint(c.item), last + (first - last) * 0.5f);
  }
}

TEST_F(ItemsTest, GrantsStackUpToTheLimitAndDropWhatFindsNoRoom) {
  Launch();
  plat::LogCapture log;
  // Four 2x2 pieces, a 1x3 and a 1x2 down the last column, four potions
  // along the last row: the grid is full.
  for (const char* id : {"helm", "helmtwo", "helm3", "helm4", "pants", "gloves"}) Inventory::AddItem(id, 1);
  // 98 is one below the limit of 99, so the single unit granted later still stacks and the two
  // after it do not. However many units it holds, the stack takes one cell.
  Inventory::AddItem("booknecr", 98);
  for (const char* id : {"goodbooknecr", "greatbooknecr", "bookmobs"}) Inventory::AddItem(id, 1);
  EXPECT_EQ(Cells(), "hhhhp/hhhhp/hhhhp/hhhhg/bggbg");
  Inventory::AddItem("helm5", 1);
  EXPECT_FALSE(Inventory::CheckItem("helm5"));
  EXPECT_EQ(log.Count("Inventory (Inventory) --> item: [ helm5 ] count: [ 1 ] | Предмет(ы) добавить невозможно! "
                      "В инвентаре нет места!"),
            1);

  Inventory::AddItem("booknecr", 1);
  EXPECT_EQ(inv().CountItem("booknecr"), 99) << "a full grid still stacks";
  // 99 + 2 is over the limit, so the grant is refused as a whole and both units go into the world
  // as separate items.
  Inventory::AddItem("booknecr", 2);
  EXPECT_EQ(inv().CountItem("booknecr"), 99) << "over the limit: the stack keeps its count";
  EXPECT_EQ(log.Count("Inventory (Inventory) --> item: [ booknecr ] count: [ 2 ] | Предмет(ы) добавить невозможно! "
                      "Превышен лимит для данного типа."),
            1);
  EXPECT_EQ(grid().Icons().size(), 10u) << "never a second icon of a kind";
  Frames(1);
  EXPECT_EQ(WorldItems().size(), 3u) << "the helm and both potions lie at the drop point";
  // The sum follows the grants in order: six pieces, 98 potions, three other potions, the refused
  // helm5, the one that stacked and the two over the limit, 111 in all.
  EXPECT_EQ(Inventory::countitem, 6 + 98 + 3 + 1 + 1 + 2) << "units that went into the world still count";
  // The default of -1 makes a missing key fail here, so the count must have been stored as well as
  // raised.
  EXPECT_EQ(GameGPS::GetInt("countitem", -1), Inventory::countitem);
}

TEST_F(ItemsTest, IgnoredAndUnknownGrants) {
  Launch();
  plat::LogCapture log;
  Inventory::AddItem("helm", 0);
  Inventory::AddItem("", 1);
  Inventory::AddItem("sword", 1);
  EXPECT_TRUE(InventoryEmpty());
  // An unknown id adds nothing to the count, unlike a known item that finds no room.
  EXPECT_EQ(Inventory::countitem, 0);
  EXPECT_FALSE(items.popUp->gameObject()->activeSelf());
  EXPECT_EQ(log.Count("Inventory (Inventory) --> item: [ sword ] | Предмет(ы) добавить невозможно! "
                      "Запрашиваемого предмета не существует!"),
            1);
}

struct UseCase {
  int stack;
  int use;
  int left;  // 0: the icon is gone
};
// Using more than the stack holds takes what is there, as in 3 use 5, and using 0 changes nothing.
// The last row has to leave five units, because the removals after the loop start from them.
const UseCase kUses[] = {{3, 5, 0}, {1, 1, 0}, {7, 2, 5}, {1, 3, 0}, {2, 2, 0}, {5, 0, 5}};

TEST_F(ItemsTest, UseRemoveCountAndCheck) {
  Launch();
  for (const UseCase& c : kUses) {
    SCOPED_TRACE(std::to_string(c.stack) + " use " + std::to_string(c.use));
    while (!InventoryEmpty()) Inventory::ResetInv();
    Inventory::AddItem("bookmobs", c.stack);
    // Read after the grant, which raises the count itself; only the use that follows must leave it
    // alone.
    const int counted = Inventory::countitem;
    Inventory::UseItem("bookmobs", c.use);
    EXPECT_EQ(inv().CountItem("bookmobs"), c.left);
    EXPECT_EQ(Inventory::CheckItem("bookmobs"), c.left > 0);
    EXPECT_EQ(Cells()[0], c.left > 0 ? 'b' : '.') << "a removed stack frees its cells";
    EXPECT_EQ(Inventory::countitem, counted) << "using does not change the count";
  }
  plat::LogCapture log;
  Inventory::UseItem("helm", 1);
  EXPECT_EQ(log.Count("Inventory (Inventory) --> item: [ helm ] | Предмет(ы) использовать невозможно! "
                      "Запрашиваемого предмета не существует!"),
            1);
  EXPECT_EQ(inv().CountItem("nothing"), 0);
  EXPECT_FALSE(Inventory::CheckItem(""));

  // Five units are left from the last table row: 5 - 2 gives 3, and removing 10 from those 3 takes
  // the icon away rather than going below zero.
  inv().RemoveItem("bookmobs", 2);
  EXPECT_EQ(inv().CountItem("bookmobs"), 3);
  inv().RemoveItem("bookmobs", 10);
  EXPECT_FALSE(Inventory::CheckItem("bookmobs"));
}

// One call takes a whole icon with all its units, so three calls clear three icons although the
// potion stack holds four. A further call on the empty grid does nothing. Callers that want an
// empty grid therefore have to loop.
TEST_F(ItemsTest, ResetInvTakesOneIconPerCall) {
  Launch();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 4);
  Inventory::AddItem("gloves", 1);
  Inventory::ResetInv();
  EXPECT_FALSE(Inventory::CheckItem("helm"));
  EXPECT_TRUE(Inventory::CheckItem("booknecr"));
  Inventory::ResetInv();
  Inventory::ResetInv();
  EXPECT_TRUE(InventoryEmpty());
  Inventory::ResetInv();
  EXPECT_EQ(Cells(), "...../...../...../...../.....");
}

TEST_F(ItemsTest, CashClampsAndCaptionsFollowTheLanguage) {
  Launch();
  EXPECT_EQ(Inventory::Money, 10000) << "a first launch starts with the grid's cash";
  Inventory::Money = 9999990;
  // 9999990 + 100 would be 10000090 and is held at 9999999; taking 20000000 from that stops at 0.
  Inventory::AdjustMoney(100);
  EXPECT_EQ(Inventory::Money, 9999999);
  Inventory::AdjustMoney(-20000000);
  EXPECT_EQ(Inventory::Money, 0);
  EXPECT_EQ(inv().textMoney->text(), "Money: 0");

  const struct {
    const char* code;
    const char* sort;
    const char* exit;
    const char* title;
    const char* got;
    const char* money;
  } rows[] = {{"ru", "Сортировать", "Закрывать", "Инвентарь", "Получать:", "Деньги: 0"},
              {"en", "Sort", "Close", "Inventory", "Get:", "Money: 0"},
              {"kr", "정렬", "닫기", "가방", "획득:", "돈: 0"},
              {"jp", "選別", "近い", "在庫", "得る:", "お金: 0"},
              {"tw", "種類", "關閉", "存貨", "得到:", "金錢: 0"},
              {"sp", "Clasificar", "cerrar", "Inventario", "Conseguir:", "Dinero: 0"},
              {"ge", "Sortieren", "Schließen", "Inventar", "Erhalten:", "Geld: 0"},
              // A device in none of the languages reads English.
              {"", "Sort", "Close", "Inventory", "Get:", "Money: 0"}};
  for (const auto& r : rows) {
    SettingOpen::language = r.code;
    Frames(1);
    EXPECT_EQ(inv().sorttext->text(), r.sort);
    EXPECT_EQ(inv().exittext->text(), r.exit);
    EXPECT_EQ(inv().titletext->text(), r.title);
    EXPECT_EQ(inv().receivedText->text(), r.got);
    EXPECT_EQ(inv().textMoney->text(), r.money) << "a new language rewrites the unchanged cash";
  }
  SettingOpen::language = "ge";
  // No frame runs between the language change and the check, so AdjustMoney itself must write the
  // caption in the current language.
  Inventory::AdjustMoney(25);
  EXPECT_EQ(inv().textMoney->text(), "Geld: 25");
}

}  // namespace
}  // namespace itemstest
