/*
 * Turns a list of bonus records into changes on the systems that own the values. Apply hands each
 * record in order to ApplyOne, which checks that the needed component is there, reports the call
 * to the observer if one is set, and then either calls the owner's hook or adds to its static
 * field. Nothing is remembered here, so applying the same list twice adds the bonus twice.
 */
#include "stones/bonus_calls.h"

#include <string>

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory_shop.h"
#include "platform/log.h"
#include "progression/quests.h"
#include "progression/skills.h"

namespace bonus {
namespace {

// Amounts travel as double. One written as a float such as 0.075f was widened exactly, so this
// gives back the same float.
float F(const Call& c) { return static_cast<float>(c.amount); }
// Cuts the fraction off, so integer hooks need whole amounts.
int32_t I(const Call& c) { return static_cast<int32_t>(c.amount); }

// The hooks that live on a component instance: a missing one is a scene
// fault worth a line, since its bonus would be lost.
bool Available(const Call& c, const Targets& t) {
  // Only the hooks called through a pointer in Targets are checked; the others are static, so a
  // caller may pass null for a target its calls don't use.
  const char* missing = nullptr;
  if (c.hook == Hook::kCostUpgrade && !t.skills) missing = "spell panel";
  if ((c.hook == Hook::kIncomeQuestFactor || c.hook == Hook::kUpgradeQuestFactor) && !t.quests) missing = "jobs";
  if (c.hook == Hook::kAddPowerInventory && !t.shop) missing = "equipment";
  if (missing) plat::Log::Warning(std::string("bonus: no ") + missing + " component, bonus not applied");
  return !missing;
}

void Seen(const Call& c) {
  if (observer) observer(c);
}

void ApplyOne(const Call& c, const Targets& t) {
  if (!Available(c, t)) return;
  // The per-member hook is left out because its real amount is known only below, where the
  // resulting call is reported instead.
  if (c.hook != Hook::kLeaderPerMember) Seen(c);
  switch (c.hook) {
    case Hook::kAddPowerNecr: MobController::AddPowerNecr(c.amount, c.keep); break;
    case Hook::kAddPowerMob: MobController::AddPowerMob(c.amount, c.type, c.keep); break;
    case Hook::kTalentCoolDown: MobController::TalentCoolDown(F(c), c.keep); break;
    case Hook::kTalentManaRate: MobController::TalentManaRate(F(c), c.keep); break;
    case Hook::kCoinFactorAdd: spawnboss::CoinFactorAdd(F(c)); break;
    case Hook::kTimerFactorMin: spawnboss::TimerFactorMin(F(c)); break;
    case Hook::kHealthFactorMin: spawnboss::HealthFactorMin(F(c)); break;
    case Hook::kDropUpgradeCost: spawnenemy::DropUpgradeCost(c.amount); break;
    case Hook::kDropUpgradeCostMob: spawnenemy::DropUpgradeCostMob(c.amount, c.type); break;
    case Hook::kDropSpawnCost: spawnenemy::DropSpawnCost(F(c)); break;
    case Hook::kTalentUpgrade: Skills::TalentUpgrade(F(c), c.type); break;
    case Hook::kCostUpgrade: t.skills->CostUpgrade(F(c)); break;
    case Hook::kIncomeQuestFactor: t.quests->IncomeQuestFactor(F(c), c.keep); break;
    case Hook::kUpgradeQuestFactor: t.quests->UpgradeQuestFactor(F(c)); break;
    case Hook::kAddPowerInventory: t.shop->AddPowerInventory(F(c), c.keep); break;
    case Hook::kLeaderPerMember:
      // Widened from the float the party manager keeps.
      if (spawnenemy::nummobs != 0) {
        // Built from the current vsp5 and never kept. With nummobs at 0 nothing is applied or
        // reported.
        const Call made{Hook::kAddPowerNecr, static_cast<double>(spawnenemy::vsp5), 0, false};
        Seen(made);
        MobController::AddPowerNecr(made.amount, made.keep);
      }
      break;
    case Hook::kOnChance: spawnboss::onchance += I(c); break;
    case Hook::kCurChance: Skills::curchance += I(c); break;
    case Hook::kInstDeath: BossController::instdeath += I(c); break;
    case Hook::kMaxEnergy: HealthEnergyBar::maxEnergy += F(c); break;
    case Hook::kMultDps: spawnenemy::multdps += F(c); break;
  }
}

}  // namespace

// A call whose component is missing is skipped, and the ones after it still apply.
void Apply(std::span<const Call> calls, const Targets& targets) {
  for (const Call& c : calls) ApplyOne(c, targets);
}

}  // namespace bonus
