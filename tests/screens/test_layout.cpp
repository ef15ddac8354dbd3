// Every screen of the game laid out so that a player can use it: at every
// stop of the panel tour, each widget of the open panel that a player can
// press or drag lies whole on the canvas and above the tab bar, nothing
// that is not the panel's own is drawn over what the panel shows, and a
// press on a widget reaches that widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/types.h"
#include "platform/ui.h"
#include "screens/panel_enable.h"
#include "screens/panel_tour.h"
#include "text/ui_kit.h"

namespace {

using plat::GameObject;
using plat::Rect;

// What a player presses or drags (a slider that only shows a value is not).
bool IsWidget(const GameObject* o) {
  auto* slider = o->GetComponent<plat::Slider>();
  return o->GetComponent<plat::Button>() || o->GetComponent<plat::Toggle>() || (slider && slider->draggable) ||
         o->GetComponent<plat::ScrollView>();
}

bool Within(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// The part of an object a player sees: its box, cut by the scroll view it
// sits in. Empty (w or h <= 0) when it is scrolled out of view.
Rect Visible(const GameObject* o) {
  Rect r = o->CanvasRect();
  Rect clip;
  if (plat::ClipRectFor(o, &clip)) {
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  return r;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kEps = 0.5f;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kEps &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kEps;
}

// Something a player sees: a shown picture or a text with something in it.
bool Draws(const GameObject* o) {
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<const plat::Image*>(c.get()); img && img->color.a > 0.01f) return true;
    if (auto* t = dynamic_cast<const plat::Text*>(c.get()); t && !t->text().empty()) return true;
  }
  return false;
}

bool TakesInput(const GameObject* o) {
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<const plat::Graphic*>(c.get()); g && g->raycastTarget) return true;
    if (c->HandlesPointer()) return true;
  }
  return false;
}

std::string PathOf(const GameObject* o) {
  std::string path = o->name;
  for (const GameObject* p = o->parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
  return out.str();
}

bool FullCanvas(const Rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= plat::kCanvasWidth && r.y + r.h >= plat::kCanvasHeight;
}

// Every fault of the open panel at one stop, one line each: its widgets off
// the canvas or under the tab bar, anything of its own that a player sees
// drawn under something not its own that shows or takes presses, and a
// press on one of its widgets that reaches anything else.
std::vector<std::string> LayoutFaults(const paneltour::Stop& stop) {
  std::vector<std::string> faults;
  if (!stop.panel || !stop.shown) return faults;
  plat::Engine& engine = plat::Engine::Get();
  std::vector<GameObject*> drawn;  // shown UI objects, in draw order
  engine.ForEachObject([&](GameObject* o) {
    if (o->isUI && !o->pendingDestroy() && o->activeInHierarchy()) drawn.push_back(o);
  });

  for (size_t i = 0; i < drawn.size(); ++i) {
    GameObject* w = drawn[i];
    const bool widget = IsWidget(w);
    if (!Within(w, stop.panel) || !(widget || Draws(w))) continue;
    const Rect r = Visible(w);
    // Scrolled out of view, or a backdrop dimming the whole screen.
    if (r.w <= 0 || r.h <= 0 || FullCanvas(r)) continue;
    const std::string name = PathOf(w) + " " + Describe(r);
    if (widget) {
      if (r.x < -0.5f || r.y < -0.5f || r.x + r.w > plat::kCanvasWidth + 0.5f ||
          r.y + r.h > plat::kCanvasHeight + 0.5f)
        faults.push_back(name + " lies outside the canvas");
      else if (r.y + r.h > kTabBarTop + 0.5f)
        faults.push_back(name + " reaches under the tab bar (top " + std::to_string(static_cast<int>(kTabBarTop)) +
                         ")");
    }
    // Drawn over it by something that is not the panel's (named once, by
    // its outermost part that does).
    std::vector<const GameObject*> named;
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      GameObject* o = drawn[j];
      if (Within(o, stop.panel) || !(Draws(o) || TakesInput(o)) || !Overlap(r, Visible(o))) continue;
      if (std::any_of(named.begin(), named.end(), [o](const GameObject* n) { return Within(o, n); })) continue;
      named.push_back(o);
      faults.push_back(name + " is covered by " + PathOf(o) + " " + Describe(Visible(o)) +
                       (TakesInput(o) ? ", which takes presses" : ""));
    }
    if (!widget) continue;
    // A press anywhere on it reaches it (or a part of it), nothing else.
    const float inset = 2;
    const plat::Vec2 points[] = {r.Center(),
                                 {r.x + inset, r.y + inset},
                                 {r.x + r.w - inset, r.y + inset},
                                 {r.x + inset, r.y + r.h - inset},
                                 {r.x + r.w - inset, r.y + r.h - inset}};
    for (const plat::Vec2& p : points) {
      GameObject* hit = engine.HitTest(p);
      if (hit && Within(hit, w)) continue;
      std::ostringstream at;
      at << " at (" << p.x << "," << p.y << ")";
      faults.push_back(name + ": a press" + at.str() + " reaches " + (hit ? PathOf(hit) : std::string("nothing")));
      break;
    }
  }
  return faults;
}

// The checker itself, on a scene of its own: a panel with one button, and
// one thing of another panel placed per case.
struct Placed {
  const char* what;
  uikit::Box panelButton;
  bool otherAfter;   // the other thing is drawn after the panel (over it)
  bool otherButton;  // it takes presses (else a plain label)
  uikit::Box other;
  std::vector<std::string> faults;  // parts of the expected lines, in order
};

class LayoutCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
  }
  void TearDown() override { engine.Reset(); }
  std::vector<std::string> FaultsOf(const Placed& c) {
    engine.RegisterScene("checker", [&c](plat::Scene& s) {
      auto other = [&] {
        if (c.otherButton)
          uikit::TextButton(s, "OtherButton", nullptr, c.other, "x", 40);
        else
          uikit::Label(s, "OtherLabel", nullptr, c.other, "x", 40);
      };
      if (!c.otherAfter) other();
      GameObject* panel = uikit::Dimmer(s, "Panel", nullptr);
      GameObject* window = uikit::Panel(s, "Window", panel, {100, 200, 880, 1800}, {0.2f, 0.2f, 0.3f, 1});
      uikit::TextButton(s, "Own", window, c.panelButton, "ok", 40);
      if (c.otherAfter) other();
    });
    engine.LoadScene("checker");
    paneltour::Stop stop{"checker", "", engine.activeScene()->Find("Panel"), true};
    return LayoutFaults(stop);
  }
  plat::Engine& engine = plat::Engine::Get();
};

TEST_F(LayoutCheckerTest, NamesWhatIsCoveredByWhatAndWhatLiesOutOfPlace) {
  const Placed cases[] = {
      {"a button of another panel drawn over the panel's", {100, 100, 300, 100}, true, true, {350, 250, 200, 200},
       {"Window [100,200 880x1800] is covered by OtherButton", "Own [200,300 300x100] is covered by OtherButton",
        "which takes presses", "Own [200,300 300x100]: a press at", "reaches OtherButton"}},
      {"a label drawn over the button", {100, 100, 300, 100}, true, false, {300, 290, 100, 50},
       {"Window [100,200 880x1800] is covered by OtherLabel", "Own [200,300 300x100] is covered by OtherLabel"}},
      {"a button under the panel", {100, 100, 300, 100}, false, true, {150, 250, 400, 400}, {}},
      {"a button elsewhere over the canvas", {100, 100, 300, 100}, true, true, {0, 2300, 80, 80}, {}},
      {"the panel's button under the tab bar", {100, 2000, 300, 100}, true, false, {0, 0, 10, 10},
       {"Own [200,2200 300x100] reaches under the tab bar"}},
      {"the panel's button off the canvas", {800, 100, 300, 100}, true, false, {0, 0, 10, 10},
       {"Own [900,300 300x100] lies outside the canvas"}},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = FaultsOf(c);
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    size_t from = 0;
    for (const std::string& part : c.faults) {
      const size_t at = all.find(part, from);
      EXPECT_NE(at, std::string::npos) << "missing: " << part << "\nin:\n" << all;
      if (at != std::string::npos) from = at;
    }
    if (c.faults.empty()) {
      EXPECT_TRUE(faults.empty()) << all;
    }
  }
}

// One tour per language: the codes write other captions and open other
// panels (the review prompt), but must not move anything.
class LayoutTest : public paneltour::PanelTourTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LayoutTest, EveryPanelIsUncoveredOnTheCanvasAndAboveTheTabBar) {
  Tour(GetParam(), [&](const paneltour::Stop& stop) {
    std::string all;
    for (const std::string& f : LayoutFaults(stop)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << "stop " << stop.name << " (" << Lang() << "):" << all;
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, ::testing::Values("en", "", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param ? info.param : "none");
                         });

}  // namespace
