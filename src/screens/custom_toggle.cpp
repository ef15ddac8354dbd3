/*
 * Ties four toggle widgets to four shared flags and their saved values through one table, looked
 * up by object name. At start a toggle loads all the flags, restores its own widget and calls
 * Apply, which copies the widget's state to its flag and saves. A click runs Apply and then
 * Transition. Since Apply saves all four flags, not just its own, loading must come first, or
 * defaults would replace the stored values.
 */
#include "screens/custom_toggle.h"

#include <string>
#include <string_view>

#include "platform/anim.h"
#include "platform/time.h"
#include "save/gamegps.h"

namespace {

struct ToggleRow {
  std::string_view object;   // the toggle object's exact name
  // Points at the shared static member, so a write through the row reaches every reader of the
  // flag.
  bool* flag;
  std::string_view stateKey;  // the widget's own state
  std::string_view flagKey;
  std::string_view slot;      // the settings panel's slot it sits in
  bool sceneState;            // the widget's state as the scene sets it
};

// In the order the toggles are tested and the flags are written.
const ToggleRow kRows[] = {
    {"ToggleMusic", &CustomToggle::TogleMusic, "TogleMusicisOn", "TogleMusic", "MusicToggle", true},
    {"ToggleSound", &CustomToggle::TogleSound, "TogleSoundisOn", "TogleSound", "SoundToggle", true},
    {"ToggleFPS", &CustomToggle::TogleFPS, "TogleFPSisOn", "TogleFPS", "FpsToggle", false},
    {"ToggleModeFPS", &CustomToggle::TogleModeFPS, "TogleModeFPSisOn", "TogleModeFPS", "ModeFpsToggle", true},
};
// Index of the "ToggleModeFPS" row. Reordering kRows without changing it would hand the frame rate
// to another toggle.
constexpr size_t kModeRow = 3;
constexpr int kFastFrameRate = 60;
constexpr int kSlowFrameRate = 40;

// Returns a pointer into kRows, which lets Apply recognise the mode row by address, or null when
// no name matches exactly.
const ToggleRow* RowFor(const std::string& objectName) {
  for (const ToggleRow& r : kRows)
    if (r.object == objectName) return &r;
  return nullptr;
}

std::string Key(std::string_view k) { return std::string(k); }

}  // namespace

void CustomToggle::OnStart() {
  // The frame-rate counter's flag loads first, then the rest in table order.
  TogleFPS = GameGPS::GetBool("TogleFPS", TogleFPS);
  TogleMusic = GameGPS::GetBool("TogleMusic", TogleMusic);
  TogleSound = GameGPS::GetBool("TogleSound", TogleSound);
  TogleModeFPS = GameGPS::GetBool("TogleModeFPS", TogleModeFPS);
  plat::Toggle* t = toggle.get();
  if (const ToggleRow* row = RowFor(gameObject()->name); row && t)
    t->SetIsOnWithoutNotify(GameGPS::GetBool(Key(row->stateKey), t->isOn()));
  // The widget's saved state wins over the loaded flag: with TogleMusic stored as true and
  // TogleMusicisOn as false, both the flag and its stored value end up false.
  Apply();
}

// Without a matching row or a widget, no flag, state key or frame rate changes, but the four flags
// are still saved.
void CustomToggle::Apply() {
  plat::Toggle* t = toggle.get();
  const bool on = t && t->isOn();
  if (animator) animator->SetBool("IsOn", on);
  if (const ToggleRow* row = RowFor(gameObject()->name); row && t) {
    *row->flag = on;
    if (row == &kRows[kModeRow]) plat::Time::targetFrameRate = on ? kFastFrameRate : kSlowFrameRate;
    GameGPS::SetBool(Key(row->stateKey), on);
  }
  for (const ToggleRow& r : kRows) GameGPS::SetBool(Key(r.flagKey), *r.flag);
}

void CustomToggle::Transition() {
  plat::Toggle* t = toggle.get();
  if (!t || !animator) return;
  animator->SetBool("IsOn", t->isOn());
  animator->Play(t->isOn() ? "ToggleOn" : "ToggleOff");
}

void CustomToggle::OnPointerExit(const plat::PointerEvent&) {
  plat::Engine& e = plat::Engine::Get();
  e.ClearPointerPress();
  e.SetSelectedObject(nullptr);
}

std::array<CustomToggle*, 4> BuildSettingsToggles(plat::Scene& s) {
  std::array<CustomToggle*, 4> out{};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const ToggleRow& row = kRows[i];
    // Found by name, so the settings panel that holds the slots has to be built earlier.
    plat::GameObject* slot = s.Find(row.slot);
    auto* o = s.CreateUI(std::string(row.object), slot);
    o->Stretch();
    auto* widget = o->AddComponent<plat::Toggle>();
    widget->SetIsOnWithoutNotify(row.sceneState);
    auto* anim = o->AddComponent<plat::Animator>();
    anim->AddState({"ToggleOn", 0.2f, false, {}, ""});
    anim->AddState({"ToggleOff", 0.2f, false, {}, ""});
    // Starts the animator in the look that matches the widget, as the restore at start sets only
    // "IsOn" and plays no state.
    anim->SetDefault(row.sceneState ? "ToggleOn" : "ToggleOff");
    auto* ct = o->AddComponent<CustomToggle>();
    ct->toggle = widget;
    ct->animator = anim;
    plat::Ref<CustomToggle> ref(ct);
    // The widget has changed its state before these run.
    widget->AddListener([ref](bool) {
      if (auto* c = ref.get()) {
        c->Apply();
        c->Transition();
      }
    });
    // The loop follows kRows, so the table order is also the start order and the order of the
    // returned array.
    s.PinStart(ct);
    out[i] = ct;
  }
  return out;
}
