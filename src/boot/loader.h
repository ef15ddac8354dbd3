#pragma once
// The loading scene "boot": prepares the display, picks the language, starts
// the save store and the game services once, then fills the progress bar and
// loads the game scene.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace plat {
struct Achievement;
}

// Keeps its own object alive across scene loads.
class DontDestroyOnLoad : public plat::Component {
  BOSS_COMPONENT(DontDestroyOnLoad)
 public:
  void Awake() override;
};

struct ResolutionRequest {
  int width = 0;
  int height = 0;
  bool fullScreen = false;
};

class GameGPSLoader : public plat::Component {
  BOSS_COMPONENT(GameGPSLoader)
 public:
  bool cloudSavedGames = true;
  // Raised when the store reports the end of its start-up; the scene binds
  // OnComplete to it.
  std::vector<std::function<void()>> complete;
  plat::Ref<plat::Image> image;  // progress, filled
  plat::Ref<plat::Text> loadtext;
  plat::Ref<plat::GameObject> logo1;  // Korean devices
  plat::Ref<plat::GameObject> logo2;  // the other languages with texts

  // The display mode asked for at start-up; the window layer reads it.
  inline static ResolutionRequest requestedResolution;

  void Awake() override;
  void Start() override;

  void OnLoaded(const std::string& callback);
  void OnAchievements(const std::vector<plat::Achievement>& list);
  void OnComplete();
  plat::Routine Go();
};

// The scene the game starts in.
inline constexpr const char* kBootScene = "boot";
inline constexpr const char* kGameScene = "SampleScene";
void RegisterBootScene();
