#pragma once
// A late game as a player reaches it, for benchmarks, fuzzing, tests and the
// make-late-save program: a fresh game in a data folder of the caller's,
// played headless through the game's own purchases (one rebirth at stage
// 150, then stage 420, the whole party summoned and levelled, every spell
// learned and upgraded, every job levelled, all sixteen magic stones
// summoned and enchanted, attribute-tree levels, items held and equipped,
// gold, gems and rebirth stones to spend) and closed as a player closes it,
// so the folder holds the encrypted save the game wrote itself.
//
// Only the currencies are handed out; every level, price, bonus and counter
// comes from the purchase that made it, so a load finds nothing to repair.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/app.h"
#include "platform/engine.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "progression/prestige_panel.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"
#include "stones/artifacts.h"

namespace lategame {

inline constexpr float kDt = 1.f / 60.f;
inline constexpr int32_t kStage = 420;           // the stage the save stands at
inline constexpr int32_t kRebirthAt = 150;       // the stage of the one rebirth before it
inline constexpr int kMembers = kPartySlots - 1; // every summonable party member
inline constexpr int kLeaderLevels = 400;
inline constexpr int kMemberHundreds = 3;        // ×100 level purchases per member
inline constexpr int kSpellLevels = 20;
inline constexpr int kJobLevels = 60;
inline constexpr int kEnchants = 8;              // enchant levels per magic stone
// What a long game has left to spend at the end.
inline constexpr double kCoins = 7.25e43;
inline constexpr int32_t kGems = 12500;
inline constexpr int32_t kRebirthStones = 4321;

// Held in the inventory (id, units): books of every kind and a few pieces of
// equipment, room left for loot.
inline const std::vector<std::pair<std::string, int>>& HeldItems() {
  static const std::vector<std::pair<std::string, int>> held = {
      {"booknecr", 12}, {"goodbooknecr", 7}, {"greatbooknecr", 3}, {"bookmobs", 11}, {"goodbookmobs", 6},
      {"greatbookmobs", 2}, {"helm3", 1}, {"chest5", 1}, {"weapon4", 1}};
  return held;
}
// Worn by the leader, one per slot.
inline const std::vector<std::string>& WornItems() {
  static const std::vector<std::string> worn = {"helm6", "chest6", "gloves4", "pants6", "weapon6", "offhand4"};
  return worn;
}

inline bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
  plat::Engine& e = plat::Engine::Get();
  for (int i = 0; i < maxFrames && !done(); ++i) e.Frame(kDt);
  return done();
}

inline bool BossAlive() { return BossController::isactiveboss && HealthEnergyBar::_currentHealth > 0; }

// Takes the live boss down and waits for the next one, at `stage`.
inline bool ReachStage(int32_t stage) {
  if (!FramesUntil(BossAlive, 60 * 30)) return false;
  BossController::deathnum = stage - 1;
  const int32_t killed = BossController::stagecount;
  HealthEnergyBar::_currentHealth = 0;
  if (!FramesUntil([&] { return BossController::stagecount > killed; }, 60 * 10)) return false;
  return FramesUntil([&] { return BossAlive() && BossController::deathnum == stage; }, 60 * 30);
}

inline bool Fail(std::string* why, const std::string& what) {
  if (why) *why = what;
  return false;
}

// Plays the running game scene into the late game. False, with the step
// that did not work, when the game did not get there.
inline bool PlayLate(std::string* why = nullptr) {
  plat::Engine& e = plat::Engine::Get();
  auto* party = e.FindObjectOfType<spawnenemy>();
  auto* rebirth = e.FindObjectOfType<PrestigePanel>();
  auto* spells = e.FindObjectOfType<Skills>();
  auto* jobs = e.FindObjectOfType<Quests>();
  auto* stones = e.FindObjectOfType<Artifacts>();
  auto* tree = e.FindObjectOfType<RunesScript>();
  auto* shop = e.FindObjectOfType<InventoryShop>();
  if (!party || !rebirth || !spells || !jobs || !stones || !tree || !shop || !Inventory::_internal)
    return Fail(why, "a component of the game scene is missing");

  // One rebirth, with a party that is reset by it.
  if (!ReachStage(kRebirthAt)) return Fail(why, "the boss cycle did not reach the rebirth stage");
  spawnboss::coins = 1e12;
  for (int i = 1; i <= 5; ++i) party->SpawnMob(i);
  rebirth->OpenPrestigePanel();
  rebirth->YesButton();
  if (!FramesUntil([] { return spawnenemy::prestigecount == 1; }, 60 * 10)) return Fail(why, "the rebirth did not run");
  if (!FramesUntil([] { return BossAlive() && BossController::deathnum == 1; }, 60 * 30))
    return Fail(why, "no boss after the rebirth");

  if (!ReachStage(kStage)) return Fail(why, "the boss cycle did not reach the late stage");

  // What a long game has earned to spend.
  spawnboss::coins = 1e90;
  Artifacts::relics = 2'000'000;
  RunesScript::point = 200;

  for (int m = 1; m <= kMembers; ++m) {
    party->SpawnMob(m);
    for (int k = 0; k < kMemberHundreds; ++k) party->X100Upgrade(m);
    party->X10Upgrade(m);
    for (int k = 0; k < m % 7; ++k) party->SpawnMob(m);  // single levels, as the level button buys
  }
  for (int k = 0; k < kLeaderLevels; ++k) party->UpgradeNecr(true);
  e.RunSeconds(1, kDt);
  for (int m = 1; m <= kMembers; ++m)
    if (!spawnenemy::activemob[static_cast<size_t>(m)] || !e.FindWithTag("Mob" + std::to_string(m)))
      return Fail(why, "party member " + std::to_string(m) + " was not summoned");

  for (int s = 0; s < Skills::kSlots; ++s)
    for (int k = 0; k < kSpellLevels; ++k) spells->Upgrade(s);
  for (int q = 0; q < Quests::kJobs; ++q) {
    for (int k = 0; k < kJobLevels; ++k) jobs->QuestButton(q);
    if (q != Quests::kNoBulkJob) {
      jobs->XUpgrade(true);
      jobs->XUpgrade(false);
    }
  }

  for (int k = 0; k < Artifacts::kStones; ++k) stones->ActivateArtifact();
  if (Artifacts::sumart != Artifacts::kStones) return Fail(why, "not every magic stone was summoned");
  for (int m = 0; m < Artifacts::kStones; ++m) {
    stones->ArtInfo(m);
    for (int k = 0; k < kEnchants - m % 4; ++k) stones->LvlArtifact();
  }

  // The tree's levels in rounds, so that prerequisites come first.
  for (int round = 0; round < 12; ++round)
    for (int n = 0; n < RunesScript::kNodes; ++n) {
      tree->Skill(n);
      tree->OnSkill();
    }

  for (const auto& [id, units] : HeldItems()) {
    Inventory::AddItem(id, units);
    if (Inventory::_internal->CountItem(id) < units) return Fail(why, "no room in the inventory for " + id);
  }
  for (const std::string& id : WornItems()) {
    shop->storeItem = shop->Find(id);
    if (!shop->storeItem) return Fail(why, "no item " + id);
    shop->OnEquip();
  }

  spawnboss::coins = kCoins;
  spawnboss::gems = kGems;
  Artifacts::relics = kRebirthStones;
  // Long enough for the autosave pass to have written every value once.
  e.RunSeconds(5, kDt);
  return true;
}

// Starts a new game in `dataDir`, plays it into the late game and closes it
// as a player would, which saves it there. The caller has loaded the
// configuration (whose cipher encrypts the save); the platform's data
// folder, preferences, language, culture and network are set here, and
// `dataDir` should hold no save yet.
inline bool MakeLateSave(const std::string& dataDir, std::string* why = nullptr, uint64_t seed = 1) {
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  plat::Os::SetDataDir(dataDir);
  plat::Os::SetOffline(true);
  plat::Os::SetLanguageOverride("en_US");
  plat::Os::SetCultureOverride("en-US");
  plat::Prefs::Open(dataDir);
  plat::Random::Seed(seed);
  GameGPS::ReplaceData(DataState{});
  GameGPS::isInit = false;
  GameGPS::localLoaded = false;
  RegisterGameScenes();
  e.LoadScene(FirstSceneName());
  if (!FramesUntil([&] { return e.activeScene() && e.activeScene()->name() == "SampleScene"; }, 600))
    return Fail(why, "the game scene did not load");
  if (!PlayLate(why)) return false;
  e.NotifyQuit();
  plat::FinishExitWork();
  e.Reset();
  return true;
}

// The store of such a save, made in a scratch folder of `scratchDir` that is
// removed again: for programs that fill the store in memory (a benchmark, a
// fuzz target). The preferences stay opened on the removed folder.
inline bool LateStore(const std::string& scratchDir, DataState& out, std::string* why = nullptr) {
  const std::string dir = scratchDir + "/late-game-" + std::to_string(::getpid());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  bool ok = MakeLateSave(dir, why);
  std::string error;
  if (ok && !GameGPS::DecodeBlob(plat::Prefs::GetString("profile"), out, error)) ok = Fail(why, "its save does not read: " + error);
  std::filesystem::remove_all(dir, ec);
  return ok;
}

}  // namespace lategame
