#pragma once
// Null-safe writes the progression panels make every frame: a caption only
// when it changes, an object's activity only when it flips.
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"

namespace progress {

inline void SetText(plat::Text* t, std::string_view s) {
  if (t && t->text() != s) t->SetText(std::string(s));
}

inline void Show(plat::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

inline void Enable(plat::Button* b, bool on) {
  if (b) b->interactable = on;
}

inline size_t At(int i) { return static_cast<size_t>(i); }

}  // namespace progress
