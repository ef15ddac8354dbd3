/*
 * Runs the player's grid inventory: items added and used by id, pointer dragging, the dialog that
 * asks how much of a stack to drop, money and the save record. Awake prepares the grid and
 * publishes the object in _internal, and calls that go through that pointer have no effect while
 * it is null. LateUpdate refreshes captions, handles the toggle key and calls Control, which picks
 * items up and passes a button release to Release. While isDrop is set the dialog has priority,
 * and sorting, hiding and new drags are refused until CloseDialog clears it.
 */
#include "items/inventory.h"

#include <algorithm>

#include "items/inventory_drop.h"
#include "items/inventory_record.h"
#include "items/inventory_shop.h"
#include "items/popup_equip.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/saturate.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "screens/captions.h"
#include "text/ui_kit.h"

namespace {

constexpr const char* kRecordKey = "Inventory";

constexpr lang::Texts kSortText = {"Сортировать", "Sort", "정렬", "選別", "種類", "Clasificar", "Sortieren"};
constexpr lang::Texts kExitText = {"Закрывать", "Close", "닫기", "近い", "關閉", "cerrar", "Schließen"};
constexpr lang::Texts kTitleText = {"Инвентарь", "Inventory", "가방", "在庫", "存貨", "Inventario", "Inventar"};
constexpr lang::Texts kReceivedText = {"Получать:", "Get:", "획득:", "得る:", "得到:", "Conseguir:", "Erhalten:"};
// The grid cash caption, followed by the amount.
constexpr lang::Texts kMoneyText = {"Деньги: ", "Money: ", "돈: ", "お金: ", "金錢: ", "Dinero: ", "Geld: "};

// The caption in language `code`; an equal text is left as it is.
void Caption(plat::Text* t, const lang::Texts& texts, int code) {
  if (t) screens::WriteCaption(t, texts[static_cast<size_t>(code)]);
}

// The pop-up's colour and time arguments (they do not change what it shows).
constexpr plat::Color kPopUpColor{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

// ------------------------------------------------------------ creation

void Inventory::Awake() {
  popUp = PopUp ? PopUp->GetComponent<PopUpEquip>() : nullptr;
  shop = gameObject()->GetComponent<InventoryShop>();
  if (inventory) inventory->SetActive(false);
  if (dropParent) dropParent->SetActive(false);
  _Active = false;
  _internal = this;
  grid.pIcon.clear();
  grid.isInventory = true;
  grid.owner = this;
  grid.dropToWorld = [](const plat::Template* t, int n) { InventoryDrop::DropItem(t, n); };
  // When the grid discards the very icon the dialog is asking about, the dialog closes, so isDrop
  // cannot stay set for an icon that is gone.
  grid.onDiscard = [this](InventoryIcon* i) {
    if (iconDrop.get() == i) CloseDialog();
  };
  grid.Build();
  grid.items = plat::Engine::Get().TemplatesOfType<InventoryComponent>(itemFolder);
  grid.ItemsChanged();
  if (sliderDrop) {
    sliderDrop->wholeNumbers = true;
    sliderDrop->draggable = true;
    sliderDrop->AddListener([this](float v) { DropSlider(v); });
  }
  if (applyDrop) applyDrop->AddListener([this] { DropApply(); });
  if (cancelDrop) cancelDrop->AddListener([this] { DropCancel(); });
  if (exitButton) exitButton->AddListener([this] { Hide(); });
  if (sortButton) sortButton->AddListener([this] { Sort(); });
  // Loading comes after the grid is built and its item templates are listed. The shop is set up
  // last because it receives the grid's icons, items and layer mask.
  LoadSettings();
  if (shop) shop->Setup(grid.icons, this, grid.items, grid.layerMask);
}

void Inventory::OnDestroy() {
  // The pointer is cleared only by the object it refers to, so destroying an older inventory does
  // not detach a newer one that has already taken its place.
  if (_internal == this) _internal = nullptr;
}

// ------------------------------------------------------- item interface

void Inventory::AddItem(const std::string& item, int count) {
  // Empty ids and counts below 1 are ignored. An unknown id is logged further down and returns
  // before the pop-up and the countitem total.
  if (item.empty() || count < 1) return;
  Inventory* inv = _internal;
  if (!inv) return;
  const InventoryComponent* kind = inv->grid.KindOf(item);
  if (!kind) {
    inv->grid.Log(" --> item: [ " + item +
                  " ] | Предмет(ы) добавить невозможно! Запрашиваемого предмета не существует!");
    return;
  }
  inv->grid.AddQuickly(*kind, count);
  // An id the database does not hold shows its template's picture and the id.
  if (!inv->shop || !inv->shop->GetSpritePopUp(item)) {
    // The pop-up call below reads these two statics, so they must be set on this path as well.
    InventoryShop::img = kind->icon;
    InventoryShop::namepubl = item;
  }
  if (inv->popUp) {
    const plat::Vec3 at = inv->WhatAddHit ? inv->WhatAddHit->position() : plat::Vec3{};
    inv->popUp->AddHitEquip(kPopUpColor, 2.f, InventoryShop::img, at, InventoryShop::namepubl);
  }
  // The total grows by the count requested, for example from 3 to 5 for two units, and is stored
  // at once.
  countitem = plat::AddSat(countitem, count);
  GameGPS::SetInt("countitem", countitem);
}

bool Inventory::CheckItem(const std::string& item) {
  if (item.empty() || !_internal) return false;
  return _internal->grid.FirstIcon(item) != nullptr;
}

void Inventory::UseItem(const std::string& item, int count) {
  if (item.empty() || count < 1 || !_internal) return;
  ItemGrid& g = _internal->grid;
  InventoryIcon* i = g.FirstIcon(item);
  if (!i) {
    g.Log(" --> item: [ " + item + " ] | Предмет(ы) использовать невозможно! Запрашиваемого предмета не существует!");
    return;
  }
  // Only the first icon with this id is used. A stack of 5 used by 2 keeps 3; used by 5 or more it
  // is discarded, and any remainder is not taken from another stack.
  if (i->counter >= 2 && i->counter - count > 0)
    i->SetCounter(i->counter - count);
  else
    g.Discard(i);
}

// Returns the counter of the first icon with this id and not a sum over several stacks; no icon
// gives 0.
int Inventory::CountItem(const std::string& item) const {
  const InventoryIcon* i = grid.FirstIcon(item);
  return i ? i->counter : 0;
}

// Each call discards just the first icon in the list, and an empty grid is left alone.
void Inventory::ResetInv() {
  if (!_internal) return;
  const std::vector<InventoryIcon*> list = _internal->grid.Icons();
  if (!list.empty()) _internal->grid.Discard(list.front());
}

// ---------------------------------------------------------------- grid

void Inventory::RemoveItem(const std::string& item, int count) { grid.RemoveItem(item, count); }

void Inventory::CancelHand() { grid.CancelHand(); }

void Inventory::Sort() {
  // The dialog still refers to an icon of this grid, so the layout is not rearranged beneath it.
  if (isDrop) return;
  CancelHand();
  grid.Sort();
}

void Inventory::Show() {
  _Active = true;
  if (inventory) inventory->SetActive(true);
}

void Inventory::Hide() {
  if (isDrop) return;
  CancelHand();
  _Active = false;
  if (inventory) inventory->SetActive(false);
  grid.Sort();
}

void Inventory::AdjustMoney(int value) {
  if (!_internal) return;
  // The sum is formed in 64 bits, so it cannot overflow before the clamp. With a limit of 1000,
  // 900 + 300 becomes 1000 and 100 - 300 becomes 0.
  long long m = static_cast<long long>(Money) + value;
  m = std::clamp<long long>(m, 0, _internal->moneyLimit);
  Money = static_cast<int32_t>(m);
  _internal->MoneyText(Money);
}

void Inventory::MoneyText(int value) {
  // Remembering the language of the written text is what lets Captions notice a language change.
  moneyCode_ = lang::Current();
  if (textMoney) textMoney->SetText(std::string(kMoneyText[static_cast<size_t>(moneyCode_)]) + std::to_string(value));
}

// ----------------------------------------------------------- per frame

void Inventory::Captions() {
  const int code = lang::Current();
  Caption(sorttext, kSortText, code);
  Caption(exittext, kExitText, code);
  Caption(titletext, kTitleText, code);
  Caption(receivedText, kReceivedText, code);
  // The cash caption is written when the cash changes; a new language
  // rewrites it too.
  if (code != moneyCode_) MoneyText(Money);
}

void Inventory::LateUpdate() {
  Captions();
  // An open dialog stops the toggle key, the dragging and the shop update, while the captions
  // above are still refreshed.
  if (isDrop) return;
  if (plat::Input::GetKeyDown(key)) {
    if (_Active)
      Hide();
    else
      Show();
  }
  // Show has already set _Active, so pointer handling starts in the same frame in which the key
  // opens the window.
  if (_Active) Control();
  if (shop) shop->MyLateUpdate();
}

// ----------------------------------------------------------- pointer

void Inventory::BeginDrag(InventoryIcon* curIcon) {
  Inventory* inv = _internal;
  if (!inv || !curIcon || !_Active || inv->isDrop || inv->isLock || inv->grid.icon.get()) return;
  if (!curIcon->isInside || curIcon->grid != &inv->grid) return;
  inv->grid.BeginDrag(curIcon);
}

// Hovering an icon here unlocks this inventory and locks the shop. The lock makes both Control and
// BeginDrag return at once.
void Inventory::Focus(InventoryIcon* curIcon) {
  if (!_internal) return;
  _internal->isLock = false;
  if (InventoryShop* s = InventoryShop::_internal) {
    s->isLock = true;
    s->ItemInfo(curIcon);
  }
}

// Finds the world item under the pointer. It gives null while the shop is open or the pointer is
// over the grid, so a click on the grid does not also pick up something behind it.
InventoryComponent* Inventory::GetCurrent() {
  if (InventoryShop::_Active) return nullptr;
  if (grid.content && ItemGrid::PointInside(plat::Input::mousePosition, grid.content->CanvasCorners())) return nullptr;
  plat::GameObject* hit = plat::Physics::PickAt(plat::Input::mousePosition);
  return hit ? hit->GetComponent<InventoryComponent>() : nullptr;
}

void Inventory::Control() {
  if (isLock) return;
  grid.FollowPointer();
  if (plat::Input::GetMouseButtonDown(0)) {
    // A press that already put an icon in the hand must not pick a world item as well.
    if (grid.icon.get()) return;
    InventoryComponent* world = GetCurrent();
    if (!world) return;
    InventoryIcon* carried = grid.SetIcon(world->size, world->item, grid.overlap, 1, true);
    if (!carried) return;
    grid.current = world;
    grid.icon = carried;
    grid.offset = {};
    // The world object is hidden and not destroyed, because the carry can still be called off in
    // Release.
    world->gameObject()->SetActive(false);
    return;
  }
  if (plat::Input::GetMouseButtonUp(0) && grid.icon.get()) {
    Release();
    return;
  }
  if (plat::Input::GetMouseButtonDown(1)) {
    // Its own pick: a carry in progress keeps its world item.
    if (InventoryComponent* world = GetCurrent()) {
      grid.AddQuickly(*world, 1);
      plat::Engine::Get().Destroy(world->gameObject());
    }
  }
}

void Inventory::Release() {
  InventoryIcon* i = grid.icon.get();
  const std::vector<plat::GameObject*>& points = i->element;
  // The cases are tried in order, and the first that fits ends the carry. This one is an icon from
  // the grid let go outside it with the shop closed: a single unit drops at once, while a stack of
  // two or more asks for the amount.
  if (!grid.IsInside(points) && i->isInside && !InventoryShop::_Active) {
    if (i->counter < 2) {
      InventoryDrop::DropItem(grid.TemplateOf(i->item), 1);
      grid.RemoveItem(i->item, 1);
      grid.ResetCurrent();
    } else {
      ShowDrop(i);
      grid.icon = {};
    }
    return;
  }
  InventoryComponent* world = grid.current.get();
  // When IsSimilar accepts the world item, both the carried icon and the world object are
  // destroyed, so the unit does not exist twice.
  if (world && grid.IsInside(points) && grid.IsSimilar(*world, 1)) {
    plat::Engine::Get().Destroy(i->gameObject());
    grid.icon = {};
    plat::Engine::Get().Destroy(world->gameObject());
    grid.current = {};
    return;
  }
  // On an overlap the two origins are handled apart: ResetCurrent for an item picked from the
  // world, ResetDrag for an icon lifted from the grid.
  if (!i->isInside && grid.IsOverlap(*i, points)) {
    grid.ResetCurrent();
    return;
  }
  if (i->isInside && grid.IsOverlap(*i, points)) {
    grid.ResetDrag();
    return;
  }
  if (i->isInside) {
    // RecordText reports a lifted icon at its old position and cells, so that memory is cleared
    // before the new place is taken.
    grid.lifted = {};
    grid.liftedCells.clear();
  }
  grid.AddCurrentIcon(false);
}

// ------------------------------------------------------ quantity dialog

void Inventory::ShowDrop(InventoryIcon* i) {
  iconDrop = i;
  isDrop = true;
  if (sliderDrop) {
    sliderDrop->SetMin(1);
    sliderDrop->SetMax(static_cast<float>(i->counter));
    // Setting the value this way does not call DropSlider, which is why the text is written
    // separately below.
    sliderDrop->SetValueWithoutNotify(1);
  }
  if (textDrop) textDrop->SetText("1");
  if (dropParent) dropParent->SetActive(true);
  i->gameObject()->SetActive(false);
}

void Inventory::DropSlider(float value) {
  if (textDrop) textDrop->SetText(std::to_string(static_cast<int>(value)));
}

void Inventory::DropApply() {
  InventoryIcon* i = iconDrop.get();
  if (!isDrop || !i) {
    CloseDialog();
    return;
  }
  int n = sliderDrop ? static_cast<int>(sliderDrop->value()) : 1;
  // The amount is limited to what the stack holds now: a slider at 5 with 3 units left drops 3.
  n = std::clamp(n, 0, i->counter);
  // The template is looked up before the removal, which may discard the icon that holds the id.
  const plat::Template* kind = grid.TemplateOf(i->item);
  grid.RemoveItem(i->item, n);
  ResetDrop();
  InventoryDrop::DropItem(kind, n);
  CloseDialog();
}

void Inventory::DropCancel() {
  ResetDrop();
  CloseDialog();
}

// Undoes the hiding done by ShowDrop and has the grid lock the icon's cells again. With no icon
// left it only clears the reference.
void Inventory::ResetDrop() {
  if (InventoryIcon* i = iconDrop.get()) {
    i->gameObject()->SetActive(true);
    grid.Relock(*i);
  }
  iconDrop = {};
}

// The hidden icon is not shown again here, so a caller that keeps the stack must run ResetDrop
// first, while iconDrop is still set.
void Inventory::CloseDialog() {
  iconDrop = {};
  isDrop = false;
  if (dropParent) dropParent->SetActive(false);
}

// -------------------------------------------------------------- record

std::string Inventory::RecordText() const {
  InventoryDataState st;
  const plat::Vec2 base = grid.content ? grid.content->CanvasPosition() : plat::Vec2{};
  const InventoryIcon* lifted = grid.lifted.get();
  for (InventoryIcon* i : grid.Icons()) {
    // Positions are saved relative to the grid content: an icon at 340, 500 with the content at
    // 300, 400 is stored as 40, 100. A lifted icon counts at the place it was taken from.
    const plat::Vec2 at = (i == lifted ? grid.lastPosition : i->gameObject()->CanvasPosition()) - base;
    st.items.push_back({i->item, static_cast<int>(i->size), i->counter, {at.x, at.y}});
  }
  st.Field.reserve(grid.cells.size());
  for (const InventoryCells* c : grid.cells) {
    // Cells of a lifted icon are written with its id, so a record made during a drag describes the
    // grid as it was before the drag.
    const bool held = lifted && std::find(grid.liftedCells.begin(), grid.liftedCells.end(), c) != grid.liftedCells.end();
    st.Field.push_back(held ? lifted->item : (c ? c->item : std::string()));
  }
  st.Money = std::to_string(Money);
  return invrecord::ToJson(st);
}

void Inventory::SaveSettings() { GameGPS::SetString(kRecordKey, RecordText()); }

// -------------------------------------------------------------- icons

void InventoryIcon::OnPointerDown(const plat::PointerEvent&) {
  if (!plat::Input::GetMouseButtonDown(0)) return;
  if (isInventory)
    Inventory::BeginDrag(this);
  else
    InventoryShop::BeginDrag(this);
}

void InventoryIcon::OnPointerEnter(const plat::PointerEvent&) {
  // While isShop is set, hovering changes neither lock.
  if (InventoryShop::isShop) return;
  if (isInventory)
    Inventory::Focus(this);
  else
    InventoryShop::Focus(this);
}
