/*
 * Keeps a row of buttons in which a click shows one registered root and hides the others. The
 * first AddTab creates the bar and later calls find it again, append a tab and lay out the whole
 * row anew. Captions are compared with the current language every frame.
 */
#include "screens/standin_tabs.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "text/ui_kit.h"

namespace {

constexpr plat::Color kBarColor{0.07f, 0.08f, 0.12f, 1};

class StandinTabs : public plat::Component {
  BOSS_COMPONENT(StandinTabs)
 public:
  struct Tab {
    const lang::Texts* captions;
    plat::GameObject* root;
    plat::Text* caption;
    plat::GameObject* button;
  };
  std::vector<Tab> tabs;

  // An index past the end matches no tab and hides every root.
  void Show(size_t index) {
    for (size_t k = 0; k < tabs.size(); ++k)
      if (tabs[k].root) tabs[k].root->SetActive(k == index);
  }
  void Update() override {
    for (const Tab& t : tabs)
      if (const std::string_view* c = lang::Pick(*t.captions); c && t.caption && t.caption->text() != *c)
        t.caption->SetText(std::string(*c));
  }
};

StandinTabs* Bar(plat::Scene& s) {
  if (auto* bar = s.FindComponent<StandinTabs>()) return bar;
  auto* panel = uikit::Panel(s, "StandinTabs", nullptr, {0, standin::kBarTop, plat::kCanvasWidth, standin::kBarHeight},
                             kBarColor);
  return panel->AddComponent<StandinTabs>();
}

}  // namespace

namespace standin {

plat::Button* AddTab(plat::Scene& s, const lang::Texts& captions, plat::GameObject* root) {
  StandinTabs* bar = Bar(s);
  const size_t index = bar->tabs.size();
  plat::Text* caption = nullptr;
  auto* button = uikit::TextButton(s, "Tab" + std::string(captions[lang::kEn]), bar->gameObject(), {0, 0, 1, 1},
                                   std::string(captions[lang::kEn]), 38, &caption);
  // The captured index stays valid because tabs are only ever appended.
  button->AddListener([bar, index] { bar->Show(index); });
  bar->tabs.push_back({&captions, root, caption, button->gameObject()});
  // Equal widths across the canvas, a small gap between buttons.
  const float w = plat::kCanvasWidth / static_cast<float>(bar->tabs.size());
  for (size_t k = 0; k < bar->tabs.size(); ++k) {
    // With four tabs on a canvas 1080 wide, w is 270, so the third button starts at 544 and is 262
    // wide.
    const float x = w * static_cast<float>(k);
    bar->tabs[k].button->SetBox(x + 4, 8, w - 8, kBarHeight - 16);
    bar->tabs[k].caption->gameObject()->SetBox(0, 0, w - 8, kBarHeight - 16);
  }
  if (root) root->SetActive(index == 0);
  return button;
}

// The sign is checked before the cast, since a negative index would turn into a huge one.
void ShowTab(plat::Scene& s, int index) {
  if (auto* bar = s.FindComponent<StandinTabs>(); bar && index >= 0) bar->Show(static_cast<size_t>(index));
}

}  // namespace standin
