/*
 * Equips and unequips store entries, applies their strength to MobController::powermob[0], and
 * persists flags, strengths and per-slot shares through GameGPS. Awake supplies a store if there
 * is none; Start opens one and restores the saved state into it. A click comes in through Focus
 * and ItemInfo, which choose storeItem, and OnEquip and OffEquip then work from that entry. share_
 * records what a slot added to the power, because an entry's strength can change while it is worn.
 */
#include "items/inventory_shop.h"

#include "battle/mob_controller.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "platform/log.h"
#include "progression/pers_info.h"
#include "save/gamegps.h"
#include "text/language.h"

namespace {

// The slot number indexes both this list and the pictures in SlotPicture, so the two must keep the
// same order. The words also end the save keys: slot 0 is stored under "equipsharehelm", and
// renaming it would orphan shares already saved.
constexpr std::array<const char*, kSlotCount> kSlotKeys = {"helm", "chest", "gloves", "pants", "weapon", "offhand"};

std::string ShareKey(int slot) { return std::string("equipshare") + kSlotKeys[static_cast<size_t>(slot)]; }

}  // namespace

const std::string& InventoryShop::EmptySlot() { return PersInfo::spriteStart; }

std::string& InventoryShop::SlotPicture(EquipSlot slot) {
  std::string* pics[] = {&imageshophelm,  &imageshopchest,  &imageshopgloves,
                         &imageshoppants, &imageshopweapon, &imageshopoffhand};
  return *pics[static_cast<int>(slot)];
}

double InventoryShop::EquippedShare(EquipSlot slot) { return share_[static_cast<size_t>(slot)]; }

void InventoryShop::Awake() {
  _internal = this;
  // currentStore will point into this vector, so the default store goes in before Start takes that
  // pointer; growing the vector later could leave it dangling.
  if (stores.empty()) stores.push_back(itemdb::MakeStore1());
}

void InventoryShop::OnDestroy() {
  if (_internal == this) _internal = nullptr;
}

void InventoryShop::SetAboutDefault() {
  if (!aboutitem) return;
  if (lang::Current() == lang::kRu)
    aboutitem->SetText("Нажмите на предмет для получения информации");
  else if (lang::Current() == lang::kEn)
    aboutitem->SetText("Click on an item for information");
}

void InventoryShop::Start() {
  if (ButtonSellAll) ButtonSellAll->SetActive(false);
  numenter = GameGPS::GetInt("numenter", numenter);
  _inv = gameObject()->GetComponent<Inventory>();
  _spawnenemy = spawnenemyobj ? spawnenemyobj->GetComponent<spawnenemy>() : nullptr;
  SetAboutDefault();
  for (int s = 0; s < kSlotCount; ++s) SlotPicture(static_cast<EquipSlot>(s)) = EmptySlot();
  share_ = {};
  if (PreOpen("Store-1")) {
    std::vector<StoreItem>& items = currentStore->items;
    for (size_t i = 0; i < items.size(); ++i) {
      StoreItem& e = items[i];
      // Database defaults count only while the counter is still 0, and a strength saved under the
      // entry's index, read further down, overrides them.
      if (numenter == 0)
        if (const double* d = itemdb::DefaultStrength(e.name)) e.strength = *d;
      // The entry's bare name is the save key of its equipped flag, so it must not equal a key
      // used for anything else.
      e.isequip = GameGPS::GetBool(e.name, false);
      if (e.isequip) {
        const auto slots = e.Slots();
        for (int s = 0; s < kSlotCount; ++s)
          if (slots[static_cast<size_t>(s)]) SlotPicture(static_cast<EquipSlot>(s)) = e.image;
      }
      e.strength = GameGPS::GetDouble("strength" + std::to_string(i), e.strength);
    }
    // The share each equipped slot added; a save without one takes the
    // equipped entry's strength.
    for (const StoreItem& e : items) {
      if (!e.isequip) continue;
      const auto slots = e.Slots();
      for (int s = 0; s < kSlotCount; ++s)
        if (slots[static_cast<size_t>(s)])
          share_[static_cast<size_t>(s)] = GameGPS::GetDouble(ShareKey(s), e.strength);
    }
  }
  numenter += 1;
  GameGPS::SetInt("numenter", numenter);
}

bool InventoryShop::PreOpen(const std::string& storeName) {
  bool found = false;
  for (StoreData& s : stores)
    if (s.storeName == storeName) {
      currentStore = &s;
      found = true;
      break;
    }
  FillShopGrid();
  return found;
}

StoreItem* InventoryShop::Find(const std::string& id) {
  if (!currentStore) return nullptr;
  for (StoreItem& e : currentStore->items)
    if (e.name == id) return &e;
  return nullptr;
}

void InventoryShop::StoreFlags() {
  for (const StoreItem& e : currentStore->items) GameGPS::SetBool(e.name, e.isequip);
  for (int s = 0; s < kSlotCount; ++s) GameGPS::SetDouble(ShareKey(s), share_[static_cast<size_t>(s)]);
  StoreLeaderPower();
}

void InventoryShop::StoreLeaderPower() {
  if (_spawnenemy && _spawnenemy->SlotCount() > 0) GameGPS::SetDouble(_spawnenemy->Keys(0).powermob, MobController::powermob[0]);
}

// Clears the flag of every equipped entry that covers slot s and tells whether there was one.
// Power, shares and pictures are left to the caller.
bool InventoryShop::TakeOffSlot(int s) {
  bool taken = false;
  for (StoreItem& e : currentStore->items)
    if (e.isequip && e.Slots()[static_cast<size_t>(s)]) {
      e.isequip = false;
      taken = true;
    }
  return taken;
}

void InventoryShop::OnEquip() {
  if (!currentStore || !storeItem) return;
  StoreItem& S = *storeItem;
  const auto slots = S.Slots();
  for (int s = 0; s < kSlotCount; ++s) {
    if (!slots[static_cast<size_t>(s)]) continue;
    const bool taken = TakeOffSlot(s);
    // Subtracts the recorded share, not the old entry's present strength, which DoAddPower may
    // have changed since. With a power of 100, a share of 4 and a new strength of 10, the power
    // goes to 96, then 106, and the share becomes 10.
    if (taken) MobController::powermob[0] -= share_[static_cast<size_t>(s)];
    // Set inside the loop because TakeOffSlot has just cleared it if S itself was worn. An entry
    // covering two slots adds its strength once for each.
    S.isequip = true;
    SlotPicture(static_cast<EquipSlot>(s)) = S.image;
    MobController::powermob[0] += S.strength;
    share_[static_cast<size_t>(s)] = S.strength;
  }
  StoreFlags();
}

void InventoryShop::OffEquip() {
  if (!currentStore || !storeItem) return;
  const auto slots = storeItem->Slots();
  for (int s = 0; s < kSlotCount; ++s) {
    if (!slots[static_cast<size_t>(s)]) continue;
    const bool taken = TakeOffSlot(s);
    if (!taken) continue;
    SlotPicture(static_cast<EquipSlot>(s)) = EmptySlot();
    MobController::powermob[0] -= share_[static_cast<size_t>(s)];
    share_[static_cast<size_t>(s)] = 0;
  }
  StoreFlags();
}

void InventoryShop::AddPowerInventory(float m, bool q) {
  if (_internal) _internal->DoAddPower(m, q);
}

void InventoryShop::DoAddPower(float m, bool q) {
  if (!currentStore) return;
  std::vector<StoreItem>& items = currentStore->items;
  for (size_t i = 0; i < items.size(); ++i) {
    StoreItem& e = items[i];
    if (q) {
      addpowerinv += m;
      vsp1 += m;
      const double a = static_cast<double>(addpowerinv);
      const double b = static_cast<double>(vsp1 - m);
      e.strength = e.strength * a - e.strength * b;
    } else {
      e.strength *= static_cast<double>(m);
    }
    // The key holds the entry's position, as in Start, so reordering the store's items would hand
    // saved strengths to other entries.
    GameGPS::SetDouble("strength" + std::to_string(i), e.strength);
  }
}

void InventoryShop::ResetEquip() {
  if (_internal) _internal->DoResetEquip();
}

void InventoryShop::DoResetEquip() {
  if (!currentStore) return;
  for (StoreItem& e : currentStore->items) {
    if (!e.isequip) continue;
    e.isequip = false;
    SetAboutDefault();
    for (int s = 0; s < kSlotCount; ++s) SlotPicture(static_cast<EquipSlot>(s)) = EmptySlot();
    // Saved at once, so that the next Start does not restore the entry as worn.
    GameGPS::SetBool(e.name, false);
  }
  share_ = {};
  for (int s = 0; s < kSlotCount; ++s) GameGPS::SetDouble(ShareKey(s), 0);
}

void InventoryShop::ResetPowerInv() {
  if (!currentStore) return;
  for (StoreItem& e : currentStore->items) e.strength /= static_cast<double>(addpowerinv);
  addpowerinv = 1.f;
}

// Hands its result over in img and namepubl. An unknown id changes neither, and a negative
// language code leaves namepubl with its earlier text.
bool InventoryShop::GetSpritePopUp(const std::string& name) {
  StoreItem* e = Find(name);
  if (!e) return false;
  e->ininv = true;
  img = e->image;
  if (int l = lang::Current(); l >= 0) namepubl = e->NameFor(l);
  return true;
}

void InventoryShop::ItemInfo(InventoryIcon* curIcon) {
  if (!_Active || !curIcon) return;
  StoreItem* e = Find(curIcon->item);
  if (!e) {
    plat::Log::Warning(str() + " --> item: [ " + curIcon->item + " ] has no entry in the item database");
    return;
  }
  // OnEquip and OffEquip read this pointer. An id unknown to the store has already returned above,
  // so the previous choice stays in force.
  storeItem = e;
  ShowInfo(*e, curIcon);
}

void InventoryShop::ShowInfo(StoreItem& si2, InventoryIcon* ico) {
  if (avatarDrop && ico && ico->iconImage) avatarDrop->sprite = ico->iconImage->sprite;
  if (textTitle)
    if (int l = lang::Current(); l >= 0) textTitle->SetText(si2.NameFor(l));
  dropIcon = ico;
  if (Inventory::CheckItem(si2.name) && parentDrop) parentDrop->SetActive(true);
}

void InventoryShop::Focus(InventoryIcon* curIcon) {
  if (!_internal) return;
  // The locks of the two grids are switched before ItemInfo runs, so the focus moves to the shop
  // even when ItemInfo returns early.
  _internal->isLock = false;
  if (Inventory::_internal) Inventory::_internal->isLock = true;
  _internal->ItemInfo(curIcon);
}

