#pragma once
// The game as the executable assembles it, for benchmarks: the shipped
// configuration, a fresh data folder, offline, headless, booted through the
// first scene into the game scene by the game's own scene registration.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"

namespace benchgame {

inline constexpr float kDt = 1.f / 60.f;
inline constexpr int kMembers = kPartySlots - 1;

// A data folder of this process, emptied at every launch.
inline std::string DataDir() {
  static const std::string dir =
      (std::filesystem::temp_directory_path() / ("boss-bench-game-" + std::to_string(::getpid()))).string();
  return dir;
}

// Boots the game into its game scene; false when it did not get there. A
// later launch in the same process starts the store again as a new process
// would; the game's other static state carries over from the earlier game.
inline bool LaunchGame() {
  plat::Log::SetEcho(false);
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  std::filesystem::remove_all(DataDir());
  std::filesystem::create_directories(DataDir());
  plat::Config::LoadDefaults(plat::Config::DefaultPath());
  plat::Os::SetDataDir(DataDir());
  plat::Os::SetOffline(true);
  plat::Os::SetLanguageOverride("en_US");
  plat::Os::SetCultureOverride("en-US");
  plat::Prefs::Open(DataDir());
  plat::Random::Seed(1);
  GameGPS::ReplaceData(DataState{});
  GameGPS::isInit = false;
  RegisterGameScenes();
  e.LoadScene(FirstSceneName());
  for (int i = 0; i < 600 && (!e.activeScene() || e.activeScene()->name() != "SampleScene"); ++i) e.Frame(kDt);
  if (!e.activeScene() || e.activeScene()->name() != "SampleScene") return false;
  e.RunSeconds(2, kDt);
  return true;
}

// Summons every party member through the party manager's own purchase.
inline bool SummonWholeParty() {
  plat::Engine& e = plat::Engine::Get();
  auto* manager = e.FindObjectOfType<spawnenemy>();
  if (!manager) return false;
  spawnboss::coins = 1e40;
  for (int i = 1; i <= kMembers; ++i) manager->SpawnMob(i);
  e.RunSeconds(2, kDt);
  for (int i = 1; i <= kMembers; ++i)
    if (!e.FindWithTag("Mob" + std::to_string(i))) return false;
  return true;
}

inline void CleanUp() {
  plat::Engine::Get().Reset();
  std::filesystem::remove_all(DataDir());
}

}  // namespace benchgame
