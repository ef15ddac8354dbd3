#pragma once
// Inventory: the item interface. This minimal form keeps the granted ids and
// counts so that grants are observable; the inventory grid's issue fills in
// the grid, the pop-up and the record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

class Inventory : public plat::Component {
  BOSS_COMPONENT(Inventory)

 public:
  inline static int32_t countitem = 0;  // item units received
  // Granted ids with their counts, in first-grant order.
  inline static std::vector<std::pair<std::string, int>> held;

  // Ignores an empty id or a count below 1.
  static void AddItem(const std::string& item, int count);
  static bool CheckItem(const std::string& item);

  // Writes the inventory record under the store key "Inventory"; the
  // inventory grid's issue fills it in.
  void SaveSettings() {}
};
