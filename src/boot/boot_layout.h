#pragma once
// Pieces the two loading screens share.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace bootui {

// Camera and full-screen backdrop.
void Backdrop(plat::Scene& s, const std::string& name);
// A horizontal progress bar near the bottom of the canvas; returns its fill.
plat::Image* ProgressBar(plat::Scene& s, const std::string& name, float y, float fill);

}  // namespace bootui
