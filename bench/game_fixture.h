#pragma once
// The game as the executable assembles it, for benchmarks: the shipped
// configuration, a fresh data folder, offline, headless, booted through the
// first scene into the game scene by the game's own scene registration.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "game_statics.h"
#include "platform/audio.h"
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

// Boots the game into its game scene; false when it did not get there. Every
// launch starts as a new process would: an empty engine, the game's statics
// as the first launch found them (see game_statics.h), a new sound recorder
// and a data folder holding only the save in `saveDir` (a data folder a game
// left; empty: a new game), which the game scene then loads.
inline bool LaunchGame(const std::string& saveDir = {}) {
  plat::Log::SetEcho(false);
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  gamestatics::AtStart().Restore();
  plat::Audio::SetBackend(std::make_unique<plat::RecordingAudio>());
  plat::Random::ClearForced();
  std::filesystem::remove_all(DataDir());
  std::filesystem::create_directories(DataDir());
  if (!saveDir.empty()) {
    std::error_code ec;
    std::filesystem::copy(saveDir, DataDir(), std::filesystem::copy_options::recursive, ec);
    if (ec) return false;
  }
  plat::Config::LoadDefaults(plat::Config::DefaultPath());
  plat::Os::SetDataDir(DataDir());
  plat::Os::SetOffline(true);
  plat::Os::SetLanguageOverride("en_US");
  plat::Os::SetCultureOverride("en-US");
  plat::Prefs::Open(DataDir());
  plat::Random::Seed(1);
  GameGPS::ReplaceData(DataState{});
  GameGPS::isInit = false;
  GameGPS::localLoaded = false;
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
