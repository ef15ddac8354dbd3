#pragma once
// The drop point on the battle ground: units that leave the grid, or find no
// room in it, land here as world items the pointer can pick up again.
#include "platform/engine.h"

class InventoryDrop : public plat::Component {
  BOSS_COMPONENT(InventoryDrop)
 public:
  inline static InventoryDrop* _internal = nullptr;
  void Awake() override { _internal = this; }
  void OnDestroy() override {
    if (_internal == this) _internal = nullptr;
  }
  // count copies of an item template at the drop point; nothing for a
  // missing template, a count below 1 or no drop point.
  static void DropItem(const plat::Template* item, int count);
};
