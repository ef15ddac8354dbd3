/*
 * Builds the camera, backdrop and progress bar of a loading screen, leaving the caller to move the
 * returned fill.
 */
#include "boot/boot_layout.h"

#include "platform/camera.h"
#include "text/ui_kit.h"

namespace bootui {

namespace {
constexpr plat::Color kBackground{0.07f, 0.06f, 0.10f, 1};
constexpr plat::Color kBarBack{0.18f, 0.16f, 0.24f, 1};
constexpr plat::Color kBarFill{0.93f, 0.62f, 0.18f, 1};
constexpr uikit::Box kBar{140, 0, 800, 64};
}  // namespace

void Backdrop(plat::Scene& s, const std::string& name) {
  s.Create("Main Camera")->AddComponent<plat::Camera>();
  uikit::Dimmer(s, name, nullptr, kBackground);
}

plat::Image* ProgressBar(plat::Scene& s, const std::string& name, float y, float fill) {
  // Only x, width and height come from kBar; the caller's y replaces its 0. The fill is a child of
  // this panel, so its box starts at 0, 0.
  auto* back = uikit::Panel(s, name + "Back", nullptr, {kBar.x, y, kBar.w, kBar.h}, kBarBack);
  auto* img = uikit::Picture(s, name + "Fill", back, {0, 0, kBar.w, kBar.h}, "", kBarFill);
  img->filled = true;
  img->fillMethod = plat::FillMethod::Horizontal;
  img->SetFill(fill);
  return img;
}

}  // namespace bootui
