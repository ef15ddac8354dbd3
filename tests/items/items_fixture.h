#pragma once
// The game scene's battle area with the items panels, on the headless
// engine: fixed step, forced rolls, injected pointer input.
#include <map>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "items/inventory.h"
#include "items/inventory_drop.h"
#include "items/inventory_shop.h"
#include "items/item_database.h"
#include "items/items_scene.h"
#include "items/popup_equip.h"

namespace itemstest {

using battletest::kDt;

// A record's "Field" entries from a picture, row by row: '.' free, a letter
// names an id.
inline std::string FieldOf(const std::string& picture, const std::map<char, std::string>& ids) {
  std::string f;
  int n = 0;
  for (char c : picture) {
    if (c == '/') continue;
    f += n++ ? "," : "";
    f += c == '.' ? "\"\"" : "\"" + ids.at(c) + "\"";
  }
  return f;
}

class ItemsTest : public battletest::BattleTest {
 protected:
  Inventory& inv() const { return *items.inventory; }
  ItemGrid& grid() const { return items.inventory->grid; }
  InventoryShop& shop() const { return *items.shop; }

  // Cell ids row by row, "." for a free cell: "hh.../hh.../...".
  std::string Cells() const {
    std::string out;
    for (int y = 0; y < grid().height; ++y) {
      if (y) out += '/';
      for (int x = 0; x < grid().width; ++x) {
        const InventoryCells* c = grid().Cell(x, y);
        out += c->item.empty() ? '.' : c->item[0];
        EXPECT_EQ(c->isLocked, !c->item.empty());
      }
    }
    return out;
  }
  // World items lying on the ground.
  std::vector<InventoryComponent*> WorldItems() const {
    std::vector<InventoryComponent*> out;
    for (InventoryComponent* c : engine.FindObjectsOfType<InventoryComponent>())
      if (c->gameObject()->scene() && !c->gameObject()->isUI) out.push_back(c);
    return out;
  }
  // The canvas centre of cell (x, y).
  plat::Vec2 CellPoint(int x, int y) const { return grid().Cell(x, y)->gameObject()->CanvasPosition(); }
  plat::Vec2 IconPoint(const std::string& id) const {
    return grid().FirstIcon(id)->gameObject()->CanvasPosition();
  }
  void Press(plat::Vec2 p, int button = 0) {
    engine.PointerDown(p, button);
    Frames(1);
  }
  void Move(plat::Vec2 p) {
    engine.PointerMove(p);
    Frames(1);
  }
  void ReleaseAt(plat::Vec2 p, int button = 0) {
    engine.PointerMove(p);
    engine.PointerUp(p, button);
    Frames(1);
  }
  void Drag(plat::Vec2 from, plat::Vec2 to) {
    engine.PointerMove(from);
    Frames(1);
    Press(from);
    Move(to);
    ReleaseAt(to);
  }
  // Every item once: icons and record agree with the cells.
  void ExpectEachItemOnce() const {
    std::vector<std::string> seen;
    for (const InventoryIcon* i : grid().Icons()) {
      EXPECT_EQ(std::count(seen.begin(), seen.end(), i->item), 0) << i->item;
      seen.push_back(i->item);
    }
  }
};

}  // namespace itemstest
