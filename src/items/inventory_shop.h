#pragma once
// InventoryShop: the item database and the leader's equipment. It owns the
// current store (the database the game works on), equips and unequips
// items onto the leader's power, keeps the strength hook, and picks the
// picture and name the item-received pop-up shows.
//
// Every equipped slot keeps the share of the leader's power it added when it
// was equipped ("equipshare" + slot, stored beside the equipped flags), and
// taking it off subtracts exactly that share: equipment never drifts the
// leader's power, whatever the strength hook did in between.
#include <array>
#include <string>
#include <vector>

#include "items/item_database.h"
#include "platform/engine.h"
#include "platform/ui.h"

class Inventory;
class InventoryIcon;
class spawnenemy;

class InventoryShop : public plat::Component {
  BOSS_COMPONENT(InventoryShop)

 public:
  // ---- scene ----
  std::vector<StoreData> stores;
  plat::Text* aboutitem = nullptr;
  plat::GameObject* ButtonSellAll = nullptr;
  plat::GameObject* spawnenemyobj = nullptr;

  // ---- run-time ----
  StoreData* currentStore = nullptr;
  StoreItem* storeItem = nullptr;  // the entry the item panel shows
  spawnenemy* _spawnenemy = nullptr;
  Inventory* _inv = nullptr;
  bool isLock = true;  // the inventory grid holds the pointer focus

  // ---- statics ----
  inline static InventoryShop* _internal = nullptr;
  inline static bool isbook = false;   // a party book is being used: levels are free
  inline static bool _Active = false;  // the shop logic is open
  inline static bool isShop = false;   // the trade dialog is open
  // Pictures of the equipped items by slot (the empty-slot picture for none).
  inline static std::string imageshophelm, imageshopchest, imageshopweapon, imageshopgloves, imageshoppants,
      imageshopoffhand;
  inline static float addpowerinv = 1.f;
  inline static float vsp1 = 0.f;
  inline static int32_t numenter = 0;
  inline static std::string img;       // picture of the item received last
  inline static std::string namepubl;  // its display name

  // The shipped database when the scene gave none.
  void Awake() override;
  // Loads the strengths, the equipped flags and the slot pictures.
  void Start() override;
  void OnDestroy() override;

  // Makes the first store of that name current (its stock goes to the shop
  // grid); false when there is none.
  bool PreOpen(const std::string& storeName);

  void OnEquip();
  void OffEquip();
  // The strength hook: with q, every entry's strength grows by m (the two
  // counters growing by m per entry); without q it is multiplied by m.
  // Each strength is stored under "strength" + its index.
  static void AddPowerInventory(float m, bool q);
  // Rebirth: every slot empty, flags stored false; power and strengths stay.
  static void ResetEquip();
  void ResetPowerInv();

  // Sets img and namepubl for a received id and marks it received; false
  // (and nothing changed) for an id the current store does not hold.
  bool GetSpritePopUp(const std::string& name);
  // Shows an icon's item in the item panel.
  void ItemInfo(InventoryIcon* curIcon);
  static void Focus(InventoryIcon* curIcon);
  static void BeginDrag(InventoryIcon* curIcon);

  StoreItem* Find(const std::string& id);
  // The share of the leader's power an equipped slot added.
  static double EquippedShare(EquipSlot slot);

  // The empty-slot picture.
  static const std::string& EmptySlot();
  static std::string& SlotPicture(EquipSlot slot);

 private:
  void SetAboutDefault();
  void StoreFlags();
  void StoreLeaderPower();
  void DoAddPower(float m, bool q);
  void DoResetEquip();
  inline static std::array<double, kSlotCount> share_{};
};
