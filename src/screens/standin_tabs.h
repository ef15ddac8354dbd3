#pragma once
// A plain row of buttons along the canvas bottom (y 2300..2400) that stands
// in for the main-screen tab bar: each button shows its panel root and hides
// the other registered roots. The first root registered is shown at start.
#include "platform/engine.h"
#include "text/language.h"

namespace plat {
class Button;
}

namespace standin {

inline constexpr float kBarTop = 2300;
inline constexpr float kBarHeight = 100;

// Registers `root` under a button captioned in seven languages (a table that
// outlives the scene, such as a constexpr one); returns the button, named
// "Tab" + the English caption.
plat::Button* AddTab(plat::Scene& scene, const lang::Texts& captions, plat::GameObject* root);
// Shows the root of tab `index` (registration order) and hides the others.
void ShowTab(plat::Scene& scene, int index);

}  // namespace standin
