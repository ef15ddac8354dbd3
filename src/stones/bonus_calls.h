#pragma once
// Permanent bonuses of the magic stones and the attribute tree, as data: each
// bonus is a list of calls of the owners' hooks, or additions to the owners'
// statics, applied once at the purchase by ApplyBonus. The owners keep and
// store the results, so nothing is applied again at launch.
#include <cstdint>
#include <functional>
#include <span>

class InventoryShop;
class Quests;
class Skills;

namespace bonus {

enum class Hook : uint8_t {
  kAddPowerNecr,        // MobController::AddPowerNecr(amount, keep)
  kAddPowerMob,         // MobController::AddPowerMob(amount, type, keep)
  kTalentCoolDown,      // MobController::TalentCoolDown(float, keep)
  kTalentManaRate,      // MobController::TalentManaRate(float, keep)
  kCoinFactorAdd,       // spawnboss::CoinFactorAdd(float)
  kTimerFactorMin,      // spawnboss::TimerFactorMin(float)
  kHealthFactorMin,     // spawnboss::HealthFactorMin(float)
  kDropUpgradeCost,     // spawnenemy::DropUpgradeCost(amount)
  kDropUpgradeCostMob,  // spawnenemy::DropUpgradeCostMob(amount, type)
  kDropSpawnCost,       // spawnenemy::DropSpawnCost(float)
  kTalentUpgrade,       // Skills::TalentUpgrade(float, type)
  kCostUpgrade,         // Skills::CostUpgrade(float), on the spell panel
  kIncomeQuestFactor,   // Quests::IncomeQuestFactor(float, keep), on the jobs
  kUpgradeQuestFactor,  // Quests::UpgradeQuestFactor(float), on the jobs
  kAddPowerInventory,   // InventoryShop::AddPowerInventory(float, keep), on the equipment
  kLeaderPerMember,     // AddPowerNecr(spawnenemy::vsp5, false) once a member was summoned
  kOnChance,            // spawnboss::onchance += amount
  kCurChance,           // Skills::curchance += amount
  kInstDeath,           // BossController::instdeath += amount
  kMaxEnergy,           // HealthEnergyBar::maxEnergy += amount
  kMultDps,             // spawnenemy::multdps += amount
};

// One call. The amount is held as a double; a hook that takes a float gets a
// constant written as a float (0.075f), which a double holds exactly, so the
// hook sees the very float constant. Additions to integer chances are whole.
struct Call {
  Hook hook;
  double amount = 0;
  int type = 0;       // AddPowerMob, DropUpgradeCostMob: 0 all, 1 ranged, 2 melee; TalentUpgrade: the spell
  bool keep = true;   // the hook's flag that makes the change survive a rebirth
  friend bool operator==(const Call&, const Call&) = default;
};

// The components some hooks are called on.
struct Targets {
  InventoryShop* shop = nullptr;
  Skills* skills = nullptr;
  Quests* quests = nullptr;
};

// Applies the calls in order. A call whose component is missing is logged
// and skipped.
void Apply(std::span<const Call> calls, const Targets& targets);

// Sees every hook call as it is made, with the arguments the hook gets (an
// addition to a static shows as its hook and amount); the leader-per-member
// bonus shows as the AddPowerNecr call it makes, or not at all when it makes
// none. Tests record bonuses through it.
inline std::function<void(const Call&)> observer;

}  // namespace bonus
