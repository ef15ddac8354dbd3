// Every text a player reads fits its box in every language: at every stop
// of the panel tour, each shown canvas text, laid out as the window draws
// it, cuts no word, needs no more lines than its box holds and breaks no
// caption inside a word, after the renderer brought its font down where
// it could; and its letters run over no picture or text beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

// Where a text's letters land: its measured size placed in its box as the
// renderer places it, less the line spacing above and below the letters.
plat::Rect Drawn(const plat::Text& t, const plat::Rect& box, const plat::TextFit& fit) {
  const float x = t.align == plat::TextAlign::Left     ? box.x
                  : t.align == plat::TextAlign::Center ? box.x + (box.w - fit.w) / 2
                                                       : box.x + box.w - fit.w;
  const float spacing = fit.lines > 0 ? fit.h / static_cast<float>(fit.lines) * 0.15f : 0;
  return {x, box.y + (box.h - fit.h) / 2 + spacing, fit.w, fit.h - 2 * spacing};
}

bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  constexpr float kEps = 1;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kEps &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kEps;
}

bool Within(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// The texts whose letters run over a picture or another text of the same
// panel (the nearest parent that draws a background), one line each.
std::string Crossings(const plat::Engine& engine, float scale) {
  struct Shown {
    const GameObject* o;
    plat::Rect r;
    bool text;
  };
  std::vector<Shown> shown;
  engine.activeScene()->ForEach([&](GameObject* o) {
    if (!o->isUI || !o->activeInHierarchy() || o->pendingDestroy() || !InView(o)) return;
    if (const auto* t = o->GetComponent<plat::Text>(); t && t->enabled() && !t->text().empty() && t->color.a > 0.01f) {
      const plat::Rect box = o->CanvasRect();
      shown.push_back({o, Drawn(*t, box, plat::MeasureText(*t, box, scale)), true});
    } else if (const auto* img = o->GetComponent<plat::Image>();
               img && img->enabled() && !img->sprite.empty() && img->color.a > 0.01f) {
      shown.push_back({o, o->CanvasRect(), false});
    }
  });
  std::ostringstream out;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i].text) continue;
    const GameObject* panel = shown[i].o->parent();
    for (size_t j = 0; j < shown.size(); ++j) {
      if (i == j || (shown[j].text && j < i)) continue;
      const GameObject* other = shown[j].o;
      if (other->parent() != panel || Within(shown[i].o, other) || Within(other, shown[i].o)) continue;
      if (Overlap(shown[i].r, shown[j].r))
        out << "\n  " << PathOf(shown[i].o) << " \"" << shown[i].o->GetComponent<plat::Text>()->text() << "\" runs over "
            << other->name;
    }
  }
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
      const std::string crossings = Crossings(engine, scale);
      EXPECT_TRUE(crossings.empty()) << "stop " << stop.name << " (" << Lang() << ", " << scale << "):" << crossings;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("ru", "en", "kr", "jp", "tw", "sp", "ge", ""),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param ? info.param : "none");
                         });

}  // namespace
