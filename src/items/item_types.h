#pragma once
// The pieces both item grids are made of: footprints, cells, item templates
// and icons.
#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

// An item's footprint in grid cells; the number is what the inventory record
// stores.
enum class InventoryEnum : int {
  size1x1 = 0,
  size2x1 = 1,
  size2x2 = 2,
  size1x3 = 3,
  size1x2 = 4,
  size3x1 = 5,
  size3x2 = 6,
  size2x3 = 7,
};

inline constexpr int kFootprintCount = 8;

// Extra rows and columns a footprint covers beyond its top-left cell,
// indexed by value - 1 for the values 1 to 7.
inline constexpr std::array<int, 7> kExtraRows = {0, 1, 2, 1, 0, 1, 2};
inline constexpr std::array<int, 7> kExtraColumns = {1, 1, 0, 0, 2, 2, 1};

struct Extent {
  int rows = 0;     // extra rows
  int columns = 0;  // extra columns
};
// Value 0 and values outside 1..7 cover one cell.
constexpr Extent ExtentOf(int value) {
  if (value < 1 || value > 7) return {};
  return {kExtraRows[static_cast<size_t>(value - 1)], kExtraColumns[static_cast<size_t>(value - 1)]};
}
constexpr Extent ExtentOf(InventoryEnum size) { return ExtentOf(static_cast<int>(size)); }

// One grid cell. Invariant: locked exactly when `item` is non-empty.
class InventoryCells : public plat::Component {
  BOSS_COMPONENT(InventoryCells)
 public:
  plat::Image* image = nullptr;
  std::string item;
  bool isLocked = false;
  bool isInventory = true;

  void Put(const std::string& id) {
    item = id;
    isLocked = !id.empty();
  }
  void Free() { Put({}); }
};

// An item template: the object of one item kind. The grids make icons from
// it; instantiated into the world it is a pick-up.
class InventoryComponent : public plat::Component {
  BOSS_COMPONENT(InventoryComponent)
 public:
  int limit = 99;
  std::string icon;  // sprite key
  std::string item = "myItem";
  InventoryEnum size = InventoryEnum::size1x1;
};

class ItemGrid;

// One stack of one item kind in a grid.
class InventoryIcon : public plat::Component {
  BOSS_COMPONENT(InventoryIcon)
 public:
  plat::Image* iconImage = nullptr;  // the item's picture
  plat::Image* backing = nullptr;    // the footprint under it, which takes the presses
  // One point over each footprint cell; the first and the last lie over
  // opposite corner cells.
  std::vector<plat::GameObject*> element;
  InventoryEnum size = InventoryEnum::size1x1;
  plat::Text* iconCountText = nullptr;
  plat::GameObject* iconCountObject = nullptr;
  std::string item;
  int counter = 0;
  bool isInside = false;
  bool isInventory = true;
  ItemGrid* grid = nullptr;  // the grid that made it

  void SetCounter(int n) {
    counter = n;
    if (iconCountText) iconCountText->SetText(std::to_string(n));
  }
  void SetTarget(bool on) {
    if (backing) backing->raycastTarget = on;
  }
  void ShowCount(bool on) {
    if (iconCountObject) iconCountObject->SetActive(on);
  }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const plat::PointerEvent& e) override;
  void OnPointerEnter(const plat::PointerEvent& e) override;
};
