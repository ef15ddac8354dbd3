#pragma once
// Inventory: the player's bag. A 5 x 5 grid in a window over the lower half
// of the screen, the item interface the rest of the game calls by item id,
// the pointer control that moves, drops and picks up items, the quantity
// dialog, the grid cash and the record persisted under "Inventory".
#include <cstdint>
#include <string>
#include <vector>

#include "items/item_grid.h"
#include "items/item_types.h"
#include "platform/engine.h"
#include "platform/ui.h"

class InventoryShop;
class PopUpEquip;

enum class ProjectMode : int { Project3D = 0, Project2D = 1 };

class Inventory : public plat::Component {
  BOSS_COMPONENT(Inventory)

 public:
  // ---- configuration (scene) ----
  ItemGrid grid;  // width, height, cells, icon templates, content, overlap, layer
  std::string itemFolder = "Items";  // where the item templates are loaded from
  plat::GameObject* inventory = nullptr;  // the window
  int key = 'i';
  plat::Button* sortButton = nullptr;
  plat::Button* exitButton = nullptr;
  plat::Text* sorttext = nullptr;
  plat::Text* exittext = nullptr;
  plat::Text* titletext = nullptr;
  plat::Text* receivedText = nullptr;
  int money = 10000;
  int moneyLimit = 9999999;
  plat::Text* textMoney = nullptr;
  ProjectMode mode = ProjectMode::Project3D;
  plat::GameObject* dropParent = nullptr;
  plat::Button* applyDrop = nullptr;
  plat::Button* cancelDrop = nullptr;
  plat::Slider* sliderDrop = nullptr;
  plat::Text* textDrop = nullptr;
  plat::GameObject* PopUp = nullptr;
  plat::GameObject* WhatAddHit = nullptr;

  // ---- statics ----
  inline static Inventory* _internal = nullptr;
  inline static bool _Active = false;    // the window is shown
  inline static int32_t Money = 0;       // the grid cash
  inline static int32_t countitem = 0;   // item units received

  // ---- run-time state ----
  InventoryShop* shop = nullptr;
  PopUpEquip* popUp = nullptr;
  plat::Ref<InventoryIcon> iconDrop;  // the icon the quantity dialog drops from
  bool isDrop = false;                // the quantity dialog is open
  bool isLock = false;                // the shop grid holds the pointer focus
  int moneyCode_ = -1;                // the language the cash caption was written in

  // ---- item interface ----
  // Grants count units of an id: stacked, placed by first fit, or dropped
  // into the world; shows the pop-up and counts them. Ignores an empty id or
  // a count below 1.
  static void AddItem(const std::string& item, int count);
  static bool CheckItem(const std::string& item);
  static void UseItem(const std::string& item, int count);
  int CountItem(const std::string& item) const;
  // Takes the first icon out of the grid (rebirth calls it per counted unit).
  static void ResetInv();

  // ---- grid ----
  void RemoveItem(const std::string& item, int count);
  // Re-packs by first fit; refused while the quantity dialog is open.
  void Sort();
  void Show();
  void Hide();
  static void AdjustMoney(int value);
  void MoneyText(int value);

  // ---- record ----
  void SaveSettings();
  void LoadSettings();
  // The record as SaveSettings writes it.
  std::string RecordText() const;

  // ---- pointer control ----
  static void BeginDrag(InventoryIcon* curIcon);
  static void Focus(InventoryIcon* curIcon);
  void Control();
  InventoryComponent* GetCurrent();
  void ShowDrop(InventoryIcon* i);
  void DropApply();
  void DropCancel();
  void ResetDrop();
  void DropSlider(float value);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Captions();
  // A drag or carry ends before the grid changes under it.
  void CancelHand();
  void Release();
  void CloseDialog();
};
