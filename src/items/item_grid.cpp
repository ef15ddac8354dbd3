/*
 * Runs a grid of cells on which item icons of different footprints lie, and handles both direct
 * grants and dragging by pointer. A grant goes through AddQuickly, which adds to an existing stack
 * or finds free cells, makes an icon and locks those cells with the item's id. A drag starts in
 * BeginDrag, follows the pointer, is tested by IsInside and IsOverlap, and ends in AddCurrentIcon
 * or CancelHand. targetCell carries the chosen cells from a search or test to the placement, so
 * another search in between overwrites them. Cells are tied to icons only by item id, and pIcon
 * lists the icons on the grid.
 */
#include "items/item_grid.h"

#include <algorithm>
#include <cstdint>

#include "platform/input.h"
#include "platform/log.h"

// Empties the cells and tags each with the kind of grid it belongs to. IsOverlap compares that tag
// with the icon's, which stops a drop on a grid of the other kind.
void ItemGrid::Build() {
  for (InventoryCells* c : cells) {
    if (!c) continue;
    c->Free();
    c->isInventory = isInventory;
  }
}

// Cells are stored row by row: with width 5, (2, 3) is index 17. Coordinates outside the grid, or
// beyond a cell list that is too short, give null.
InventoryCells* ItemGrid::Cell(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const size_t at = static_cast<size_t>(y * width + x);
  return at < cells.size() ? cells[at] : nullptr;
}

const plat::Template* ItemGrid::TemplateOf(const std::string& id) const {
  // The id index is built on first use and rebuilt when the size or the buffer of items changes.
  // With duplicate ids the first template wins, because try_emplace keeps the existing entry.
  if (indexed_ != items.size() || indexedData_ != items.data()) {
    byId_.clear();
    for (const plat::Template* t : items)
      if (auto* k = t ? t->Get<InventoryComponent>() : nullptr) byId_.try_emplace(k->item, t);
    indexed_ = items.size();
    indexedData_ = items.data();
  }
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const InventoryComponent* ItemGrid::KindOf(const std::string& id) const {
  const plat::Template* t = TemplateOf(id);
  return t ? t->Get<InventoryComponent>() : nullptr;
}

// Makes an icon from the first icon template of that size, but neither lists it in pIcon nor locks
// any cells; that is left to the caller. It starts at the pointer, with its count hidden and not a
// pointer target. Null means no usable template exists.
InventoryIcon* ItemGrid::SetIcon(InventoryEnum size, const std::string& item, plat::GameObject* targetRect, int count,
                                 bool iconIsInventory) {
  const plat::Template* tpl = nullptr;
  for (const plat::Template* t : icons)
    if (auto* i = t->Get<InventoryIcon>(); i && i->size == size) {
      tpl = t;
      break;
    }
  if (!tpl || !tpl->build) return nullptr;
  auto built = tpl->build();
  built->name = item;
  plat::GameObject* obj = plat::Engine::Get().Adopt(std::move(built), targetRect);
  auto* made = obj->GetComponent<InventoryIcon>();
  if (!made) {
    // The object already belongs to the engine after Adopt, so it has to be destroyed here or it
    // would stay in the scene.
    plat::Engine::Get().Destroy(obj);
    return nullptr;
  }
  const InventoryComponent* kind = KindOf(item);
  if (made->iconImage) made->iconImage->sprite = kind ? kind->icon : std::string();
  made->ShowCount(false);
  made->item = item;
  made->isInside = false;
  made->isInventory = iconIsInventory;
  made->grid = this;
  made->SetCounter(count);
  made->SetTarget(false);
  obj->localScale = 1.f;
  obj->SetCanvasPosition(plat::Input::mousePosition);
  obj->SetActive(true);
  return made;
}

// Cells left by a dragged icon are unlocked but still spoken for. Without this check a grant
// arriving during the drag could take them, and Relock would then put two items on the same cells.
bool ItemGrid::Reserved(const InventoryCells* c) const {
  return lifted && std::find(liftedCells.begin(), liftedCells.end(), c) != liftedCells.end();
}

// Finds the first free area, scanning along each row before the next, and returns targetCell
// itself, empty when nothing fits. The next search overwrites the result, so copy it if it must
// last.
std::vector<InventoryCells*>& ItemGrid::GetCells(InventoryEnum value) {
  const Extent e = ExtentOf(value);
  targetCell.clear();
  if (static_cast<int>(value) < 0 || static_cast<int>(value) >= kFootprintCount) return targetCell;
  // An Extent holds the last offsets, one less than the size. With columns 1 and rows 2 the area
  // is 2 by 3 cells; on a grid of width 5 and height 7, x then runs from 0 to 3 and y from 0 to 4.
  for (int y = 0; y < height - e.rows; ++y)
    for (int x = 0; x < width - e.columns; ++x) {
      bool free = true;
      for (int dy = 0; dy <= e.rows && free; ++dy)
        for (int dx = 0; dx <= e.columns && free; ++dx) {
          InventoryCells* c = Cell(x + dx, y + dy);
          free = c && !c->isLocked && !Reserved(c);
        }
      if (!free) continue;
      for (int dy = 0; dy <= e.rows; ++dy)
        for (int dx = 0; dx <= e.columns; ++dx) targetCell.push_back(Cell(x + dx, y + dy));
      return targetCell;
    }
  return targetCell;
}

namespace {

// Puts an icon on cells: centred between the first and the last, the cells
// locked with its id, parented to the grid area, a pointer target again.
void Place(InventoryIcon& i, const std::vector<InventoryCells*>& onCells, plat::GameObject* content) {
  if (onCells.empty()) return;
  // The midpoint is right only when the first and last cells are opposite corners of the area, so
  // the order of the list matters. Centres at x 100 and 140 put the icon at 120.
  const plat::Vec2 first = onCells.front()->gameObject()->CanvasPosition();
  const plat::Vec2 last = onCells.back()->gameObject()->CanvasPosition();
  i.gameObject()->SetCanvasPosition(last + (first - last) * 0.5f);
  for (InventoryCells* c : onCells) c->Put(i.item);
  if (content) i.gameObject()->SetParentKeepCanvas(content);
  i.isInside = true;
  i.SetTarget(true);
  i.ShowCount(true);
}

}  // namespace

void ItemGrid::PlaceOn(InventoryIcon& i, const std::vector<InventoryCells*>& onCells) { Place(i, onCells, content); }

// Puts the icon in hand on the cells in targetCell, which a successful IsOverlap test or GetCells
// must have filled beforehand. With an empty hand or no cells it does nothing.
void ItemGrid::AddCurrentIcon(bool isSort) {
  InventoryIcon* i = icon.get();
  if (!i || targetCell.empty()) return;
  // Must run before Place, which sets isInside. An icon that was already on the grid is in pIcon
  // and must not be listed twice.
  if (!i->isInside && !isSort) pIcon.emplace_back(i);
  Place(*i, targetCell, content);
  icon = {};
  // The world object is now represented by the icon, so it is removed; otherwise the item would
  // exist twice.
  if (InventoryComponent* world = current.get()) {
    plat::Engine::Get().Destroy(world->gameObject());
    current = {};
  }
}

void ItemGrid::AddQuickly(const InventoryComponent& val, int count) {
  // An existing stack settles the grant either way, so this path never makes a second icon of the
  // same id. SetUnlock depends on that, as it frees cells by id.
  if (IsSimilar(val, count)) return;
  if (GetCells(val.size).empty()) {
    if (dropToWorld) dropToWorld(TemplateOf(val.item), count);
    Log(" --> item: [ " + val.item + " ] count: [ " + std::to_string(count) +
        " ] | Предмет(ы) добавить невозможно! В инвентаре нет места!");
    return;
  }
  // The grant's own icon: whatever is in hand stays there.
  std::vector<InventoryCells*> onCells = targetCell;
  // If no icon can be made, the found cells stay free, because only Place locks them.
  if (InventoryIcon* made = SetIcon(val.size, val.item, content, count, isInventory)) {
    pIcon.emplace_back(made);
    Place(*made, onCells, content);
  }
}

// True means the grant has been dealt with, not that it was added. A grant that would exceed the
// limit is refused whole: with a limit of 99, a stack of 95 and a grant of 5, the stack stays at
// 95 and all 5 go to dropToWorld if it is set.
bool ItemGrid::IsSimilar(const InventoryComponent& val, int count) {
  InventoryIcon* same = FirstIcon(val.item);
  if (!same) return false;
  // In 64 bits: a stack and a grant each fit an int, their sum may not.
  if (int64_t{same->counter} + count <= val.limit) {
    same->SetCounter(same->counter + count);
  } else {
    if (dropToWorld) dropToWorld(TemplateOf(val.item), count);
    Log(" --> item: [ " + val.item + " ] count: [ " + std::to_string(count) +
        " ] | Предмет(ы) добавить невозможно! Превышен лимит для данного типа.");
  }
  return true;
}

// pIcon may still hold references to icons already destroyed; those read as null and are skipped.
InventoryIcon* ItemGrid::FirstIcon(const std::string& item) const {
  for (const auto& r : pIcon)
    if (InventoryIcon* i = r.get(); i && i->item == item) return i;
  return nullptr;
}

std::vector<InventoryIcon*> ItemGrid::Icons() const {
  std::vector<InventoryIcon*> out;
  for (const auto& r : pIcon)
    if (InventoryIcon* i = r.get()) out.push_back(i);
  return out;
}

void ItemGrid::RemoveItem(const std::string& item, int count) {
  InventoryIcon* i = FirstIcon(item);
  if (!i) return;
  // Taking as many pieces as the stack holds, or more, removes the icon: 3 minus 5 discards it and
  // leaves no negative count.
  if (int64_t{i->counter} - count <= 0)
    Discard(i);
  else
    i->SetCounter(i->counter - count);
}

// Removes an icon for good. The cells, the list and the drag state let go of it first, onDiscard
// runs while the object still exists, and the destruction comes last.
void ItemGrid::Discard(InventoryIcon* i) {
  if (!i) return;
  SetUnlock(i->item);
  pIcon.erase(std::remove_if(pIcon.begin(), pIcon.end(), [i](const auto& r) { return !r.get() || r.get() == i; }),
              pIcon.end());
  // Also ends the reservation of the cells it was lifted from, which would otherwise stay closed
  // to new items.
  if (lifted.get() == i) {
    lifted = {};
    liftedCells.clear();
  }
  if (icon.get() == i) icon = {};
  if (onDiscard) onDiscard(i);
  plat::Engine::Get().Destroy(i->gameObject());
}

// Frees the cells holding this id and leaves them in lastCell, which each call starts afresh.
void ItemGrid::SetUnlock(const std::string& item) {
  lastCell.clear();
  for (InventoryCells* c : cells)
    if (c && c->item == item) {
      lastCell.push_back(c);
      c->Free();
    }
}

void ItemGrid::ClearField() {
  for (InventoryCells* c : cells)
    if (c) c->Free();
}

// Repacks the icons in pIcon order, each on the first free area. First fit can fail even though
// the icons fitted before, so the old cell ids and positions are saved first and written back on
// failure, with false returned.
bool ItemGrid::Sort() {
  std::vector<std::string> before;
  before.reserve(cells.size());
  for (InventoryCells* c : cells) before.push_back(c ? c->item : std::string());
  const std::vector<InventoryIcon*> list = Icons();
  std::vector<plat::Vec2> at;
  for (InventoryIcon* i : list) at.push_back(i->gameObject()->CanvasPosition());
  ClearField();
  for (InventoryIcon* i : list) {
    if (GetCells(i->size).empty()) {
      for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k]) cells[k]->Put(before[k]);
      for (size_t k = 0; k < list.size(); ++k) list[k]->gameObject()->SetCanvasPosition(at[k]);
      return false;
    }
    Place(*i, targetCell, content);
  }
  return true;
}

// ------------------------------------------------------------- pointer

void ItemGrid::BeginDrag(InventoryIcon* curIcon) {
  if (!curIcon) return;
  plat::GameObject* o = curIcon->gameObject();
  // Keeps the grab point under the pointer: an icon at x 300 grabbed at x 290 has offset 10, and
  // with the pointer at 400 it sits at 410.
  offset = o->CanvasPosition() - plat::Input::mousePosition;
  icon = curIcon;
  lastPosition = o->CanvasPosition();
  // The dragged icon must not catch the raycast itself, or RaycastUI would find the icon instead
  // of the cell beneath it.
  curIcon->SetTarget(false);
  SetUnlock(curIcon->item);
  // Copied because a later SetUnlock, for example from discarding another item during the drag,
  // overwrites lastCell.
  liftedCells = lastCell;
  lifted = curIcon;
  if (overlap) o->SetParentKeepCanvas(overlap);
}

void ItemGrid::FollowPointer() {
  if (InventoryIcon* i = icon.get()) i->gameObject()->SetCanvasPosition(plat::Input::mousePosition + offset);
}

bool ItemGrid::PointInside(plat::Vec2 p, const std::array<plat::Vec2, 4>& corners) {
  // Corners 0 and 2 must be diagonal. Taking the minimum and maximum makes their order irrelevant;
  // a point exactly on the border counts as outside.
  const plat::Vec2 a = corners[0], b = corners[2];
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return x0 < p.x && p.x < x1 && y0 < p.y && p.y < y1;
}

bool ItemGrid::IsInside(const std::vector<plat::GameObject*>& points) const {
  if (!content) return false;
  const auto corners = content->CanvasCorners();
  for (const plat::GameObject* p : points)
    if (p && !PointInside(p->CanvasPosition(), corners)) return false;
  return true;
}

// True means the icon cannot be dropped here, which includes having no points to test. targetCell
// may then be partly filled, so use it only after false. Reserved cells are not refused, so an
// icon can be dropped over its own old place.
bool ItemGrid::IsOverlap(const InventoryIcon& i, const std::vector<plat::GameObject*>& points) {
  targetCell.clear();
  for (const plat::GameObject* p : points) {
    if (!p) continue;
    InventoryCells* c = RaycastUI(p->CanvasPosition());
    if (!c || c->isLocked || c->isInventory != i.isInventory) return true;
    targetCell.push_back(c);
  }
  return targetCell.empty();
}

InventoryCells* ItemGrid::RaycastUI(plat::Vec2 p) {
  plat::Engine::Get().RaycastAll(p, &hits_);
  if (hits_.empty()) return nullptr;
  plat::GameObject* top = hits_.front();
  hits_.clear();
  // Compares layer numbers for equality; layerMask is not used as a set of bits. Only the first
  // hit counts, so another object in front of a cell blocks it.
  if (top->layer != layerMask) return nullptr;
  return top->GetComponent<InventoryCells>();
}

// Undoes BeginDrag: locks the old cells again, restores parent and position, and ends the
// reservation.
void ItemGrid::Relock(InventoryIcon& i) {
  for (InventoryCells* c : liftedCells) c->Put(i.item);
  i.SetTarget(true);
  if (content) i.gameObject()->SetParentKeepCanvas(content);
  i.gameObject()->SetCanvasPosition(lastPosition);
  lifted = {};
  liftedCells.clear();
}

void ItemGrid::ResetDrag() {
  if (InventoryIcon* i = icon.get()) Relock(*i);
  icon = {};
}

// For an icon not yet on the grid: the icon is destroyed and the world item it stood for is shown
// again.
void ItemGrid::ResetCurrent() {
  if (InventoryIcon* i = icon.get()) plat::Engine::Get().Destroy(i->gameObject());
  icon = {};
  if (InventoryComponent* world = current.get()) world->gameObject()->SetActive(true);
  current = {};
}

// BeginDrag leaves isInside set, which tells a lifted grid icon from one freshly made by SetIcon.
bool ItemGrid::HandHoldsGridIcon() const {
  const InventoryIcon* i = icon.get();
  return i && i->isInside;
}

void ItemGrid::CancelHand() {
  if (!icon.get()) {
    current = {};
    return;
  }
  if (HandHoldsGridIcon())
    ResetDrag();
  else
    ResetCurrent();
}

void ItemGrid::Log(const std::string& rest) const {
  plat::Log::Info((owner ? owner->str() : std::string("null")) + rest);
}
