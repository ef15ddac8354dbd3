#include "items/inventory.h"

#include "save/gamegps.h"

void Inventory::AddItem(const std::string& item, int count) {
  if (item.empty() || count < 1) return;
  bool found = false;
  for (auto& [id, n] : held)
    if (id == item) {
      n += count;
      found = true;
      break;
    }
  if (!found) held.emplace_back(item, count);
  countitem += count;
  GameGPS::SetInt("countitem", countitem);
}

bool Inventory::CheckItem(const std::string& item) {
  for (const auto& [id, n] : held)
    if (id == item && n > 0) return true;
  return false;
}
