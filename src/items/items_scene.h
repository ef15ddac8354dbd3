#pragma once
// The items panels of the game scene: the inventory window over the lower
// half of the screen (opened by its button at the top bar or the key I), its
// quantity dialog, the item-received pop-up, the drop point on the battle
// ground, the icon and item templates, and the equipment component. Build it
// after the party area: it hands the party manager the inventory's object,
// so every full save writes the inventory record first.
#include "platform/engine.h"

class Inventory;
class InventoryShop;
class PopUpEquip;
struct StoreData;

struct ItemsScene {
  Inventory* inventory = nullptr;
  InventoryShop* shop = nullptr;
  PopUpEquip* popUp = nullptr;
  plat::GameObject* dropPoint = nullptr;
  plat::GameObject* window = nullptr;
};

// Canvas layout of the window and its grid (cells are kCellSize square).
inline constexpr float kInventoryTop = 1240;
// The window ends where the main screen's tab bar begins (canvas y 2250).
inline constexpr float kInventoryHeight = 1010;
inline constexpr float kCellSize = 150;

// `stores` replaces the shipped database (tests bring their own).
ItemsScene BuildItems(plat::Scene& scene, const StoreData* store = nullptr);
// The icon templates, one per footprint ("Icon0" .. "Icon7").
void RegisterIconTemplates();
