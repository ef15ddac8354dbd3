// The shop grid of InventoryShop (the store's stock, a second grid of the
// inventory's kind) and the trade dialog between the two grids.
#include <algorithm>
#include <string>

#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// The trade dialog's quantity caption, followed by the quantity.
constexpr lang::Texts kQuantityText = {"Количество: ", "Quantity: ", "수량: ", "数量: ", "數量: ", "Cantidad: ",
                                       "Menge: "};

using uikit::Enable;
using uikit::SetShown;

}  // namespace

// Wires the widgets to this object, so none of them may fire after it is gone. The grid gets its
// templates, layer mask and owner before Build, and the closing Hide and ShopCancel bring the
// window and the dialog to their idle state.
void InventoryShop::Setup(const std::vector<const plat::Template*>& icons, Inventory* inventory,
                          const std::vector<const plat::Template*>& items, int layerMask) {
  _inv = inventory;
  _internal = this;
  isShop = false;
  if (exitButton) exitButton->AddListener([this] { Hide(); });
  if (sortButton) sortButton->AddListener([this] { Sort(); });
  if (cancelButton) cancelButton->AddListener([this] { ShopCancel(); });
  if (applyButton) applyButton->AddListener([this] { ShopApply(); });
  if (sliderDrop) {
    sliderDrop->wholeNumbers = true;
    sliderDrop->AddListener([this](float v) { DropSlider(v); });
  }
  shopGrid.icons = icons;
  shopGrid.items = items;
  shopGrid.layerMask = layerMask;
  shopGrid.isInventory = false;
  shopGrid.owner = this;
  shopGrid.pIcon.clear();
  // Must be saved before ShopCancel runs, because ShopCancel puts this picture back into
  // avatarDrop.
  if (avatarDrop) avatarDropDef = avatarDrop->sprite;
  shopGrid.Build();
  Hide();
  ShopCancel();
}

void InventoryShop::FillShopGrid() {
  // The stock comes back whole at every opening; trades change it until then.
  for (InventoryIcon* i : shopGrid.Icons()) shopGrid.Discard(i);
  shopGrid.pIcon.clear();
  shopGrid.ClearField();
  // The old stock is already gone at this point, so without a store or built cells the grid simply
  // stays empty.
  if (!currentStore || shopGrid.cells.empty()) return;
  for (const StoreItem& e : currentStore->items) {
    if (e.count <= 0) continue;
    AddItemInternal(e.name, e.count);
  }
}

// Used both to fill the stock and to take in sold items. An unknown name is logged and skipped, so
// one bad entry does not stop FillShopGrid from adding the rest.
void InventoryShop::AddItemInternal(const std::string& item, int count) {
  const InventoryComponent* kind = shopGrid.KindOf(item);
  if (!kind) {
    shopGrid.Log(" --> item: [ " + item + " ] | Предмет(ы) добавить невозможно! Запрашиваемого предмета не существует!");
    return;
  }
  shopGrid.AddQuickly(*kind, count);
}

void InventoryShop::Open(const std::string& storeName) {
  PreOpen(storeName);
  Show();
  if (_inv) _inv->Show();
}

void InventoryShop::Show() {
  _Active = true;
  SetShown(shopping, false);
}

void InventoryShop::Hide() {
  _Active = false;
  SetShown(shopping, false);
  SetShown(parentDrop, false);
  ShopCancel();
  shopGrid.CancelHand();
  // Both locks are released, the inventory's as well as the shop's, so closing the shop leaves
  // neither grid refusing drags.
  isLock = false;
  if (Inventory::_internal) Inventory::_internal->isLock = false;
}

bool InventoryShop::TradeOpen() const { return _Active && shopping && shopping->activeInHierarchy(); }

void InventoryShop::MyLateUpdate() {
  if (!_Active) return;
  if (plat::Input::GetMouseButtonDown(1) && TradeOpen()) {
    InventoryIcon* under = nullptr;
    std::vector<plat::GameObject*> hits;
    plat::Engine::Get().RaycastAll(plat::Input::mousePosition, &hits);
    if (!hits.empty()) under = hits.front()->GetComponent<InventoryIcon>();
    // With no hit, or a first hit that carries no InventoryIcon, this passes null and ShopStart
    // closes the dialog.
    ShopStart(under);
  }
  ShopControl();
}

// Runs each active frame while an icon is in the hand: it follows the pointer until button 0 is
// released, then either goes back through ResetDrag on an overlap or is placed.
void InventoryShop::ShopControl() {
  InventoryIcon* i = shopGrid.icon.get();
  if (isLock || !i) return;
  shopGrid.FollowPointer();
  if (!plat::Input::GetMouseButtonUp(0)) return;
  if (shopGrid.IsOverlap(*i, i->element)) {
    shopGrid.ResetDrag();
    return;
  }
  shopGrid.lifted = {};
  shopGrid.liftedCells.clear();
  shopGrid.AddCurrentIcon(false);
}

void InventoryShop::BeginDrag(InventoryIcon* curIcon) {
  InventoryShop* s = _internal;
  // One icon in the hand at a time, and only from the shop's own grid; icons of the inventory are
  // ignored here.
  if (!s || !curIcon || !_Active || s->isLock || s->shopGrid.icon.get() || curIcon->grid != &s->shopGrid) return;
  s->shopGrid.BeginDrag(curIcon);
}

void InventoryShop::Sort() {
  // Empties the hand first, so that no icon is being carried while the grid is rearranged.
  shopGrid.CancelHand();
  shopGrid.Sort();
}

// Opens the quantity dialog for an icon of either grid; ShopApply later reads isInventory to
// decide between selling and buying. A stack of 5 gives a slider from 1 to 5.
void InventoryShop::ShopStart(InventoryIcon* ico) {
  if (!ico || !TradeOpen()) {
    ShopCancel();
    return;
  }
  dropIcon = ico;
  Enable(applyButton, true);
  Enable(cancelButton, true);
  if (sliderDrop) {
    sliderDrop->gameObject()->SetActive(true);
    sliderDrop->SetMin(1);
    sliderDrop->SetMax(static_cast<float>(ico->counter));
    // Set silently, so that preparing the dialog does not run DropSlider.
    sliderDrop->SetValueWithoutNotify(1);
  }
  if (textDrop) {
    textDrop->gameObject()->SetActive(true);
    // The game shows the first quantity whatever the slider says.
    textDrop->SetText(std::string(lang::Text(kQuantityText)) + "1");
  }
  SetShown(textDropInfo, false);
  isShop = true;
}

void InventoryShop::ShopApply() {
  InventoryIcon* ico = dropIcon.get();
  // The dialog may outlive its icon (sold, used, cleared) or the open shop.
  if (!isShop || !ico || !TradeOpen()) {
    ShopCancel();
    return;
  }
  int n = sliderDrop ? static_cast<int>(sliderDrop->value()) : 1;
  // The stack may have shrunk since ShopStart set the slider's range: with the slider at 4 and 2
  // items left, 2 are traded.
  n = std::clamp(n, 0, ico->counter);
  // Copied, because removing the items below may destroy the icon that holds the name.
  const std::string id = ico->item;
  if (n < 1) {
    ShopCancel();
    return;
  }
  if (ico->isInventory) {
    const StoreItem* e = Find(id);
    if (e && e->isequip) {
      plat::Log::Warning(str() + " --> item: [ " + id + " ] is equipped: not sold");
      ShopCancel();
      return;
    }
    Inventory::UseItem(id, n);
    Inventory::AdjustMoney(sell);
    AddItemInternal(id, n);
  } else {
    // Checked before anything changes, so a refused purchase leaves both grids and the money as
    // they were. Having exactly the price is enough.
    if (Inventory::Money < buy) {
      plat::Log::Warning(str() + " --> item: [ " + id + " ] costs more than the grid cash");
      ShopCancel();
      return;
    }
    Inventory::AddItem(id, n);
    Inventory::AdjustMoney(-buy);
    UseItemInternal(id, n);
  }
  ShopCancel();
}

void InventoryShop::UseItemInternal(const std::string& item, int count) {
  if (!shopGrid.FirstIcon(item)) {
    shopGrid.Log(" --> item: [ " + item + " ] | Предмет(ы) использовать невозможно! Запрашиваемого предмета не существует!");
    return;
  }
  shopGrid.RemoveItem(item, count);
}

// Returns the dialog to idle and is the common exit of every trade, done or refused. dropIcon
// keeps its value; clearing isShop is what makes a later ShopApply do nothing.
void InventoryShop::ShopCancel() {
  Enable(applyButton, false);
  Enable(cancelButton, false);
  if (sliderDrop) sliderDrop->gameObject()->SetActive(false);
  if (textDrop) textDrop->gameObject()->SetActive(false);
  SetShown(textDropInfo, true);
  if (priceDrop) priceDrop->SetText("-- // --");
  if (textTitle) textTitle->SetText("-- // --");
  if (avatarDrop) avatarDrop->sprite = avatarDropDef;
  isShop = false;
}
