/*
 * Spawns dropped units as separate world objects, one by one, at one shared position.
 */
#include "items/inventory_drop.h"

void InventoryDrop::DropItem(const plat::Template* item, int count) {
  if (!item || count < 1 || !_internal) return;
  const plat::Vec3 at = _internal->gameObject()->position();
  for (int i = 0; i < count; ++i) plat::Engine::Get().Instantiate(*item, at);
}
