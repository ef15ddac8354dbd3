/*
 * Creates the widgets of the attribute tree once and wires them to one RunesScript.
 * BuildAttributesPanel makes a root, the open button and the dimmed panel, puts the component on
 * that panel, then fills its fields as the tabs, node buttons and labels are made. Clicks on tabs,
 * nodes and the two upgrade buttons go to SwitchContent, Skill and OnSkill, while opening and
 * closing only switch the panel's active state. The English captions are starting values that the
 * component's frame step overwrites.
 */
#include "attributes/attributes_scene.h"

#include <string>

#include "attributes/node_texts.h"
#include "attributes/runes_script.h"
#include "items/inventory_shop.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "text/ui_kit.h"

namespace {

constexpr plat::Color kWindowColor{0.10f, 0.13f, 0.17f, 1};
constexpr plat::Color kNodeColor{0.17f, 0.24f, 0.30f, 1};
constexpr plat::Color kIconColor{1, 1, 1, 1};  // the pictures bring their colours
constexpr plat::Color kGold{1.0f, 0.85f, 0.3f, 1};

// The tabs hold nodes 0 to 9, 10 to 17 and 18 to 25.
constexpr int kFirstNode[RunesScript::kTabs + 1] = {0, 10, 18, RunesScript::kNodes};
// Node buttons: four to a row.
constexpr float kNodeW = 210, kNodeH = 200, kNodeGapX = 25, kNodeGapY = 30, kNodesLeft = 40;

// Gives null when the scene holds no T at the time of the call. The results are stored once, so a
// component added afterwards is not picked up.
template <typename T>
plat::GameObject* ObjectWith(plat::Scene& s) {
  auto* c = s.FindComponent<T>();
  return c ? c->gameObject() : nullptr;
}

}  // namespace

AttributesScene BuildAttributesPanel(plat::Scene& s) {
  AttributesScene out;
  auto* root = s.CreateUI("AttributeTree");
  root->Stretch();
  out.root = root;

  // The open button in the top bar (the tabs take over later), drawn under
  // the panel it opens.
  auto* open = uikit::Picture(s, "RunesButton", root, {740, 24, 100, 100}, "attribute_tree");
  auto* openButton = open->gameObject()->AddComponent<plat::Button>();

  auto* panel = uikit::Dimmer(s, "RunePanel", root);
  auto* rs = panel->AddComponent<RunesScript>();
  out.tree = rs;
  rs->InventoryObj = ObjectWith<InventoryShop>(s);
  rs->SkillsObj = ObjectWith<Skills>(s);
  rs->QuestsObj = ObjectWith<Quests>(s);
  plat::Ref<plat::GameObject> panelRef(panel);
  plat::Ref<RunesScript> ref(rs);
  // The listeners hold a Ref rather than the raw pointer and test it on each click, so a click
  // does nothing once the Ref no longer yields its object.
  openButton->AddListener([panelRef] {
    if (auto* p = panelRef.get()) p->SetActive(true);
  });

  // These captions stay on screen while lang::Current() is negative, because Update translates
  // them only for a known language.
  const auto en = static_cast<size_t>(lang::kEn);

  auto* window = uikit::Panel(s, "RunesWindow", panel, {40, 180, 1000, 2000}, kWindowColor);
  rs->title = uikit::Label(s, "RunesTitle", window, {110, 20, 780, 100}, std::string(nodetext::kTitle[en]), 60);
  rs->title->bold = true;
  uikit::TextButton(s, "RunesClose", window, {880, 20, 100, 100}, "\u00d7", 72)->AddListener([panelRef] {
    if (auto* p = panelRef.get()) p->SetActive(false);
  });

  const lang::Texts* tabNames[RunesScript::kTabs] = {&nodetext::kTab1, &nodetext::kTab2, &nodetext::kTab3};
  // Addresses of the component's own fields, so the loop can store each caption in tree1, tree2 or
  // tree3 by tab index.
  plat::Ref<plat::Text>* tabTexts[RunesScript::kTabs] = {&rs->tree1, &rs->tree2, &rs->tree3};
  for (int t = 0; t < RunesScript::kTabs; ++t) {
    plat::Text* caption = nullptr;
    auto* tab = uikit::TextButton(s, "RuneTab" + std::to_string(t), window, {35 + 315.f * static_cast<float>(t), 130, 300, 100},
                                  std::string((*tabNames[t])[en]), 40, &caption);
    tab->AddListener([ref, t] {
      if (auto* p = ref.get()) p->SwitchContent(t);
    });
    rs->ButtonTree[static_cast<size_t>(t)] = tab;
    *tabTexts[t] = caption;

    auto* content = s.CreateUI("RuneContent" + std::to_string(t), window);
    content->SetBox(0, 330, 1000, 700);
    rs->content[static_cast<size_t>(t)] = content;
    // k is the node's place within its tab, so each tab fills from the top left. Node 15 has k =
    // 5, which is column 1 and row 1: x = 40 + 235 = 275 and y = 230. The first tab's ten nodes
    // take three rows and end at 660, inside the content height of 700.
    for (int n = kFirstNode[t]; n < kFirstNode[t + 1]; ++n) {
      const int k = n - kFirstNode[t];
      const float x = kNodesLeft + static_cast<float>(k % 4) * (kNodeW + kNodeGapX);
      const float y = static_cast<float>(k / 4) * (kNodeH + kNodeGapY);
      const std::string id = std::to_string(n);
      auto* node = uikit::Panel(s, "RuneNode" + id, content, {x, y, kNodeW, kNodeH}, kNodeColor);
      node->AddComponent<plat::Button>()->AddListener([ref, n] {
        if (auto* p = ref.get()) p->Skill(n);
      });
      // Must name the same picture as the node's own icon below, since Update copies this string
      // to the large icon when the node is selected.
      rs->SpriteSkill[static_cast<size_t>(n)] = "rune" + id;
      // The picture lies over the node's button and is left out of pointer hits, so a click there
      // lands on the node itself.
      uikit::Picture(s, "RuneIcon" + id, node, {45, 15, 120, 120}, "rune" + id, kIconColor)->raycastTarget = false;
      rs->lvltext[static_cast<size_t>(n)] = uikit::Label(s, "RuneLevel" + id, node, {0, 140, kNodeW, 55}, "0", 40);
    }
  }
  rs->countpoint = uikit::Label(s, "RunesPoints", window, {40, 245, 920, 70}, "", 44);
  rs->countpoint->color = kGold;

  // The selected node: its icon (a second upgrade button), description,
  // price line and the upgrade button.
  auto* icon = uikit::Picture(s, "RunesIcon", window, {40, 1060, 180, 180}, "rune0", kIconColor);
  rs->IconSkill = icon;
  auto* iconButton = icon->gameObject()->AddComponent<plat::Button>();
  iconButton->AddListener([ref] {
    if (auto* p = ref.get()) p->OnSkill();
  });
  iconButton->interactable = false;  // both buttons start disabled until a node is selected
  rs->upgimage = iconButton;
  rs->textrune = uikit::Label(s, "RunesDescription", window, {240, 1040, 720, 560},
                              std::string(nodetext::kSelect[en]), 32, plat::TextAlign::Left);
  rs->needpointtext = uikit::Label(s, "RunesPrice", window, {40, 1620, 600, 170}, "", 36, plat::TextAlign::Left);
  plat::Text* caption = nullptr;
  auto* upgrade = uikit::TextButton(s, "RunesUpgrade", window, {660, 1640, 300, 120},
                                    std::string(nodetext::kUpgrade[en]), 44, &caption);
  upgrade->AddListener([ref] {
    if (auto* p = ref.get()) p->OnSkill();
  });
  // Update enables it when CanUpgrade holds for the selected node.
  upgrade->interactable = false;
  rs->onskill = upgrade;
  rs->upgradeText = caption;

  panel->SetActive(false);
  return out;
}
