// The loot roll of a boss spawn: an equipment piece of the stage's tier or a
// level-up book.
#include <array>
#include <string>
#include <string_view>

#include "battle/spawnboss.h"
#include "items/inventory.h"
#include "platform/random.h"
#include "platform/saturate.h"

namespace {

struct EquipSlot {
  std::string_view tier1;
  std::string_view tier2;
};

// Rolls 1-2, 3-4, ..., 11-12 pick these slots in order.
constexpr std::array<EquipSlot, 6> kEquipSlots = {{
    {"helm", "helmtwo"},
    {"chest", "chest2"},
    {"gloves", "gloves2"},
    {"pants", "pants2"},
    {"weapon", "weapon2"},
    {"offhand", "offhand2"},
}};

struct Book {
  int roll;
  std::string_view id;
};
constexpr std::array<Book, 4> kBooks = {{
    {15, "goodbookmobs"},
    {16, "goodbooknecr"},
    {17, "booknecr"},
    {20, "bookmobs"},
}};

// Tier 1 covers stages 2 to 50, tiers 2 to 9 the following fifty stages
// each, tier 10 stages 451 to 1000; other stages drop no equipment.
int TierOfStage(int d) {
  if (d < 2 || d > 1000) return 0;
  if (d <= 50) return 1;
  if (d > 450) return 10;
  return (d - 1) / 50 + 1;
}

}  // namespace

std::string spawnboss::LootEquipment(int roll, int d) {
  if (roll < 1 || roll > 12) return {};
  int tier = TierOfStage(d);
  if (tier == 0) return {};
  const EquipSlot& slot = kEquipSlots[static_cast<size_t>((roll - 1) / 2)];
  if (tier == 1) return std::string(slot.tier1);
  if (tier == 2) return std::string(slot.tier2);
  return std::string(slot.tier1) + std::to_string(tier);
}

std::string spawnboss::LootBook(int roll) {
  for (const Book& b : kBooks)
    if (b.roll == roll) return std::string(b.id);
  return {};
}

void spawnboss::AddItemFromInv() {
  addinv = plat::Random::Int(1, 100);
  if (std::string piece = LootEquipment(addinv, BossController::deathnum); !piece.empty()) {
    if (!Inventory::CheckItem(piece)) {
      Inventory::AddItem(piece, 1);
      equipCount = plat::AddSat(equipCount, 1);
      if (panelWhatAdd) panelWhatAdd->SetActive(true);
    }
    return;
  }
  if (std::string book = LootBook(addinv); !book.empty()) {
    Inventory::AddItem(book, 1);
    if (panelWhatAdd) panelWhatAdd->SetActive(true);
  }
}

void spawnboss::InvAct() {
  if (panelWhatAdd) panelWhatAdd->SetActive(false);
}
