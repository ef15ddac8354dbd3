#pragma once
// The item database: every item the player can hold, in save-format order
// (entry i owns the store key "strength" + i, so the order never changes).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_types.h"
#include "platform/engine.h"
#include "text/language.h"

// The six equipment slots, in the order every slot walk follows.
enum class EquipSlot : int { None = -1, Helm = 0, Chest, Gloves, Pants, Weapon, Offhand };
inline constexpr int kSlotCount = 6;

// One database entry.
struct StoreItem {
  std::string name;  // the item id; also its equipped-flag key
  std::string namepublic, namepublicen, namepublickr, namepublicjp, namepublictw, namepublicsp, namepublicge;
  const plat::Template* itemTemplate = nullptr;  // the grids' template of this id
  double buy = 0;
  double sell = 0;
  double strength = 0;
  int32_t count = 0;  // shop stock
  std::string info, infoen, infokr, infojp, infotw, infosp, infoge;
  bool equip = false;
  bool isequip = false;
  bool ininv = false;
  bool helm = false, chest = false, gloves = false, pants = false, weapon = false, offhand = false;
  std::string image;  // sprite key

  // The slot flags in slot order.
  std::array<bool, kSlotCount> Slots() const { return {helm, chest, gloves, pants, weapon, offhand}; }
  // The display name and description for a language index (lang::Index).
  const std::string& NameFor(int language) const;
  const std::string& InfoFor(int language) const;
};

struct StoreData {
  std::string storeName;  // the asset's own name, by which a store is chosen
  std::vector<StoreItem> items;
};

namespace itemdb {

// One row of the shipped table.
struct Row {
  std::string_view id;
  EquipSlot slot;  // None for potions
  int tier;        // 1 to 10 for equipment; potions 1 to 3 by strength
  InventoryEnum size;
  double strength;  // the first-start strength
  double sell;
};

inline constexpr int kEntryCount = 66;
extern const std::array<Row, kEntryCount> kRows;

// The first-start strength of an id, or nullptr for ids without one.
const double* DefaultStrength(std::string_view id);

// The footprint every item of a slot takes; potions are 1 x 1.
InventoryEnum FootprintOf(EquipSlot slot);

// Display names and descriptions, in lang::kCodes order.
lang::Texts SlotNames(EquipSlot slot);
const lang::Texts& PotionName(std::string_view id);

// The shipped database, "Store-1", its templates resolved from the engine's
// registered templates of the same names (none when unregistered).
StoreData MakeStore1();

// The item templates of the shipped table ("Items" folder): an object per id
// with its InventoryComponent, a sprite and a pick box. Registers each once.
void RegisterItemTemplates();
inline constexpr const char* kItemFolder = "Items";

}  // namespace itemdb
