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
#include "items/item_grid.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "text/caption_memo.h"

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

  // The item info panel.
  plat::GameObject* parentDrop = nullptr;
  plat::Image* avatarDrop = nullptr;
  plat::Text* textTitle = nullptr;
  plat::Text* priceDrop = nullptr;
  plat::Text* textaboutitem = nullptr;
  plat::Button* buttonequip = nullptr;
  plat::Button* buttoffequip = nullptr;
  plat::Button* buttuse = nullptr;
  plat::Button* ButtonSell = nullptr;
  plat::GameObject* textisequip = nullptr;
  plat::Text* textisequip2 = nullptr;
  plat::Text* titleshop = nullptr;
  plat::Text* equiptext = nullptr;
  plat::Text* disequiptext = nullptr;
  plat::Text* usetext = nullptr;
  plat::Text* selltext = nullptr;
  plat::Text* sellalltext = nullptr;

  // The shop grid (5 x 7, its window kept hidden) and the trade dialog.
  ItemGrid shopGrid;
  plat::GameObject* shopping = nullptr;
  plat::Slider* sliderDrop = nullptr;
  plat::Text* textDrop = nullptr;
  plat::GameObject* textDropInfo = nullptr;
  plat::Button* applyButton = nullptr;
  plat::Button* cancelButton = nullptr;
  plat::Button* exitButton = nullptr;
  plat::Button* sortButton = nullptr;
  std::string avatarDropDef;
  int32_t buy = 0;   // grid cash taken per purchase
  int32_t sell = 0;  // grid cash paid per sale
  plat::Ref<InventoryIcon> dropIcon;  // the icon shown last / of the pending trade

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

  // Makes the first store of that name current and refills the shop grid
  // with its stock; false when there is none (the current store stays).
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
  // Shows an icon's item in the item panel (only while the shop logic is open).
  void ItemInfo(InventoryIcon* curIcon);
  void ShowInfo(StoreItem& si2, InventoryIcon* ico);
  static void Focus(InventoryIcon* curIcon);
  static void BeginDrag(InventoryIcon* curIcon);

  // ---- item info panel (item_info.cpp) ----
  void Update() override;
  void UseItem();
  void SellButton();
  void SellAll();
  void OpenSellAll();
  void AboutItemHelm();
  void AboutItemChest();
  void AboutItemGloves();
  void AboutItemPants();
  void AboutItemWeapon();
  void AboutItemOffHand();
  void AboutItem(EquipSlot slot);

  // ---- shop grid and trade dialog (shop_trade.cpp) ----
  // Called once by the inventory's creation, after its record is loaded.
  void Setup(const std::vector<const plat::Template*>& icons, Inventory* inventory,
             const std::vector<const plat::Template*>& items, int layerMask);
  // Opens a store, the shop logic and the inventory window.
  void Open(const std::string& storeName);
  // After every frame, from the inventory's own step.
  void MyLateUpdate();
  void Show();
  void Hide();
  void ShopStart(InventoryIcon* ico);
  void ShopApply();
  void ShopCancel();
  void Sort();
  void DropSlider(float) {}
  // Puts count pieces of an id into the shop grid (logged when no template
  // has the id).
  void AddItemInternal(const std::string& item, int count);
  // Takes count pieces of an id from the shop grid (logged when it holds none).
  void UseItemInternal(const std::string& item, int count);
  // Whether a trade may be started or applied: the shop logic is open and
  // its window shown.
  bool TradeOpen() const;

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
  void FillShopGrid();
  // Clears the equipped flag of whatever holds slot s; whether anything did.
  bool TakeOffSlot(int s);
  void ShopControl();
  void RefreshButtons(const StoreItem& S);
  inline static std::array<double, kSlotCount> share_{};
  // The hovered item's power and price caption: language, power, price.
  uikit::CaptionMemo<3> priceText_;
};
