#pragma once
// Null-safe writes the progression panels make every frame: a caption only
// when it changes, an object's activity only when it flips.
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"
#include "text/ui_kit.h"

namespace progress {

using uikit::Bits;
using uikit::Enable;
using uikit::SetText;
inline void Show(plat::GameObject* o, bool on) { uikit::SetShown(o, on); }

inline size_t At(int i) { return static_cast<size_t>(i); }

}  // namespace progress
