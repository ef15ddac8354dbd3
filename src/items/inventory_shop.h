#pragma once
// InventoryShop: equipment and the item panel. Only what the party manager
// reads is declared here; the items issue fills in the rest.
#include <string>

#include "platform/engine.h"

class InventoryShop : public plat::Component {
  BOSS_COMPONENT(InventoryShop)

 public:
  inline static bool isbook = false;  // a party book is being used: levels are free
  // Pictures of the equipped items by slot ("" for no sprite); the
  // equipment fills them in.
  inline static std::string imageshophelm, imageshopchest, imageshopweapon, imageshopgloves, imageshoppants,
      imageshopoffhand;
};
