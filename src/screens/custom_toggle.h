#pragma once
// CustomToggle: one of the four settings toggles (music, sound effects, the
// frame-rate counter, the 60-frames mode). The object's name picks the flag
// it drives; the four flags are shared by the whole game for the whole run.
#include <array>

#include "platform/engine.h"
#include "platform/ui.h"

namespace plat {
class Animator;
}

class CustomToggle : public plat::Component {
  BOSS_COMPONENT(CustomToggle)

 public:
  inline static bool TogleMusic = true;
  inline static bool TogleSound = true;
  inline static bool TogleFPS = false;
  inline static bool TogleModeFPS = true;

  plat::Ref<plat::Toggle> toggle;
  plat::Animator* animator = nullptr;
  // Design-time size of the widget; nothing reads it while playing.
  float scale = 1.f;

  // The scene restores every toggle in its start step, shown or not.
  void Start() override { OnStart(); }
  // Loads the four flags, restores this widget from its state key, applies it.
  void OnStart();
  // The widget's state after a click, applied to the flag and the store.
  void Apply();
  // Plays the widget's on or off look.
  void Transition();

  // A press that leaves the toggle clicks nothing and leaves no selection.
  bool HandlesPointer() const override { return true; }
  void OnPointerExit(const plat::PointerEvent&) override;
};

// The four toggles in the settings panel's slots ("MusicToggle",
// "SoundToggle", "FpsToggle", "ModeFpsToggle"), named "ToggleMusic",
// "ToggleSound", "ToggleFPS", "ToggleModeFPS" and on, on, off, on as the
// scene gives them. Their starts are pinned (in that order) after what the
// scene pinned before, so whatever reads the flags at its start and is
// pinned later sees them restored.
std::array<CustomToggle*, 4> BuildSettingsToggles(plat::Scene& scene);
