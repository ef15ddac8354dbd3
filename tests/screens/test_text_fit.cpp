// Every text a player reads fits its box in every language: at every stop
// of the panel tour, each shown canvas text, laid out as the window draws
// it, cuts no word, needs no more lines than its box holds and breaks no
// caption inside a word, after the renderer brought its font down where
// it could.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "screens/panel_tour.h"

namespace {

using plat::GameObject;

std::string PathOf(const GameObject* o) {
  std::string path = o->name;
  for (const GameObject* p = o->parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

// A text scrolled wholly out of view is not read.
bool InView(const GameObject* o) {
  plat::Rect clip;
  if (!plat::ClipRectFor(o, &clip)) return true;
  const plat::Rect r = o->CanvasRect();
  return r.x < clip.x + clip.w && clip.x < r.x + r.w && r.y < clip.y + clip.h && clip.y < r.y + r.h;
}

// The texts at this moment that do not fit, one line each, drawn at
// `scale` output pixels per canvas unit.
std::string Misfits(const plat::Engine& engine, float scale) {
  std::ostringstream out;
  const bool report = std::getenv("TEXT_FIT_REPORT") != nullptr;
  engine.activeScene()->ForEach([&](GameObject* o) {
    if (!o->isUI || !o->activeInHierarchy() || o->pendingDestroy() || !InView(o)) return;
    const auto* t = o->GetComponent<plat::Text>();
    if (!t || !t->enabled() || t->text().empty() || t->color.a <= 0.01f) return;
    const plat::Rect box = o->CanvasRect();
    const plat::TextFit fit = plat::MeasureText(*t, box, scale);
    if (!fit.fits || (report && fit.fontShare < 1))
      out << "\n  " << (fit.fits ? "brought down " : "") << PathOf(o) << " \"" << t->text() << "\": " << fit.lines
          << " lines, " << fit.w << " x " << fit.h << " in " << box.w << " x " << box.h << " at "
          << fit.fontShare * 100 << " %";
  });
  return out.str();
}

class TextFitTest : public paneltour::PanelTourTest, public ::testing::WithParamInterface<const char*> {};

// The screenshots' scale (450 pixels across) and a window's on a large
// display (810 across): the font's hinting differs with the pixel size.
TEST_P(TextFitTest, EveryShownTextFitsItsBox) {
  Tour(GetParam(), [&](const paneltour::Stop& stop) {
    for (float scale : {450.f / plat::kCanvasWidth, 810.f / plat::kCanvasWidth}) {
      const std::string misfits = Misfits(engine, scale);
      EXPECT_TRUE(misfits.empty()) << "stop " << stop.name << " (" << Lang() << ", " << scale << "):" << misfits;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("ru", "en", "kr", "jp", "tw", "sp", "ge", ""),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param ? info.param : "none");
                         });

}  // namespace
