#pragma once
// The mechanics of one item grid: first-fit placement, stacking, removal,
// re-sort, and the pointer pieces a grid's control is built from (lifting an
// icon, the inside and overlap tests, putting a lifted icon back). The
// inventory grid and the shop grid each own one, configured with their own
// cells, icon templates, areas, cell layer and `isInventory` value.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/item_types.h"
#include "platform/engine.h"

class ItemGrid {
 public:
  // ---- configuration ----
  int width = 5;
  int height = 5;
  std::vector<InventoryCells*> cells;         // width x height, row after row
  std::vector<const plat::Template*> icons;   // icon templates (InventoryIcon)
  std::vector<const plat::Template*> items;   // item templates (InventoryComponent)
  plat::GameObject* content = nullptr;        // grid area; placed icons are its children
  plat::GameObject* overlap = nullptr;        // drag layer
  int layerMask = 1;                          // the layer number of the cells
  bool isInventory = true;
  const plat::Component* owner = nullptr;     // names the log lines
  // Puts units of a kind into the world (the drop point).
  std::function<void(const plat::Template*, int)> dropToWorld;
  // Told about every icon that leaves the grid, before it is destroyed.
  std::function<void(InventoryIcon*)> onDiscard;

  // ---- state ----
  std::vector<plat::Ref<InventoryIcon>> pIcon;  // placed icons, in entry order
  std::vector<InventoryCells*> targetCell;
  std::vector<InventoryCells*> lastCell;
  plat::Ref<InventoryIcon> icon;                // the icon being placed or in hand
  plat::Ref<InventoryComponent> current;        // the world item being carried
  plat::Vec2 offset;                            // icon minus pointer at a lift
  plat::Vec2 lastPosition;                      // canvas position at the lift
  // The cells of the icon lifted by a drag (or held by a dialog): free, but
  // first fit passes them by, and they take the icon back.
  std::vector<InventoryCells*> liftedCells;
  plat::Ref<InventoryIcon> lifted;

  // Sets every cell free and of this grid.
  void Build();
  InventoryCells* Cell(int x, int y) const;

  // The first template of an id, or null. Lookups go through an index of
  // `items`; after changing its entries in place, call ItemsChanged.
  const plat::Template* TemplateOf(const std::string& id) const;
  void ItemsChanged() { indexedData_ = nullptr; }
  const InventoryComponent* KindOf(const std::string& id) const;

  InventoryIcon* SetIcon(InventoryEnum size, const std::string& item, plat::GameObject* targetRect, int count,
                         bool iconIsInventory);
  std::vector<InventoryCells*>& GetCells(InventoryEnum value);
  void AddCurrentIcon(bool isSort);
  void AddQuickly(const InventoryComponent& val, int count);
  bool IsSimilar(const InventoryComponent& val, int count);
  void RemoveItem(const std::string& item, int count);
  void SetUnlock(const std::string& item);
  void ClearField();
  // Re-packs every icon by first fit in entry order; when one finds no room
  // the arrangement before the call comes back. False in that case.
  bool Sort();

  // Puts an icon on cells (centred between the first and the last, the cells
  // locked with its id) without touching the hand.
  void PlaceOn(InventoryIcon& i, const std::vector<InventoryCells*>& onCells);

  // The first placed icon of an id, or null.
  InventoryIcon* FirstIcon(const std::string& item) const;
  // Takes an icon out of the grid: its cells are freed, it leaves the list
  // and is destroyed. Also lets go of it if it was lifted or in hand.
  void Discard(InventoryIcon* i);
  std::vector<InventoryIcon*> Icons() const;

  // ---- pointer pieces ----
  void BeginDrag(InventoryIcon* curIcon);
  // Moves the icon in hand to the pointer plus the lift offset.
  void FollowPointer();
  static bool PointInside(plat::Vec2 p, const std::array<plat::Vec2, 4>& corners);
  bool IsInside(const std::vector<plat::GameObject*>& points) const;
  bool IsOverlap(const InventoryIcon& i, const std::vector<plat::GameObject*>& points);
  InventoryCells* RaycastUI(plat::Vec2 p);
  // Puts the lifted icon back on its cells and old place; the hand empties.
  void ResetDrag();
  // Destroys the icon in hand and shows the carried world item again.
  void ResetCurrent();
  // Lets go of whatever is in hand: a lifted icon goes back, a carried one
  // goes back to the world.
  void CancelHand();
  bool HandHoldsGridIcon() const;
  // Returns a lifted icon to its cells (without touching the hand).
  void Relock(InventoryIcon& i);

  void Log(const std::string& rest) const;

 private:
  bool Reserved(const InventoryCells* c) const;
  std::vector<plat::GameObject*> hits_;
  // The first template of each id, rebuilt whenever `items` is replaced or resized.
  mutable std::unordered_map<std::string, const plat::Template*> byId_;
  mutable const void* indexedData_ = nullptr;
  mutable size_t indexed_ = 0;
};
