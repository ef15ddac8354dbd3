/*
 * Builds the magic-stone screen as a widget tree and ties it to one Artifacts component on its
 * root. Widgets whose text or visibility can change are stored in the component's fields, while
 * clicks on the open, close, summon, slot and enchant buttons travel back as calls of its methods.
 * The objects carrying InventoryShop and Quests are looked up once, during the build.
 */
#include "stones/stones_scene.h"

#include <string>

#include "items/inventory_shop.h"
#include "progression/quests.h"
#include "stones/artifacts.h"
#include "stones/stone_texts.h"
#include "text/ui_kit.h"

namespace {

constexpr plat::Color kWindowColor{0.11f, 0.10f, 0.18f, 1};
constexpr plat::Color kSlotColor{0.20f, 0.19f, 0.30f, 1};
constexpr plat::Color kStoneColor{1, 1, 1, 1};  // the pictures bring their colours
constexpr plat::Color kGold{1.0f, 0.85f, 0.3f, 1};

// The stone grid: four rows of four.
constexpr float kGridLeft = 55, kGridTop = 420, kCell = 200, kGap = 30;

// Returns the object carrying the T found in the scene, or null when there is none, so a missing
// panel does not stop the build.
template <typename T>
plat::GameObject* ObjectWith(plat::Scene& s) {
  auto* c = s.FindComponent<T>();
  return c ? c->gameObject() : nullptr;
}

}  // namespace

StonesScene BuildStonesPanel(plat::Scene& s) {
  StonesScene out;
  auto* root = s.CreateUI("MagicStones");
  root->Stretch();
  auto* a = root->AddComponent<Artifacts>();
  out.stones = a;
  out.root = root;
  a->InventoryObj = ObjectWith<InventoryShop>(s);
  a->QuestObj = ObjectWith<Quests>(s);
  // The listeners capture this Ref instead of the raw pointer and ask it again at each click, so a
  // click after the component is gone does nothing.
  plat::Ref<Artifacts> ref(a);

  const auto en = static_cast<size_t>(lang::kEn);
  // The open button in the top bar (the tabs take over later).
  auto* open = uikit::Picture(s, "StonesButton", root, {850, 24, 100, 100}, "magic_stones");
  open->gameObject()->AddComponent<plat::Button>()->AddListener([ref] {
    if (auto* p = ref.get()) p->OpenButton();
  });

  auto* panel = uikit::Dimmer(s, "StonesPanel", root);
  a->Panel = panel;
  auto* window = uikit::Panel(s, "StonesWindow", panel, {40, 180, 1000, 2000}, kWindowColor);
  a->title = uikit::Label(s, "StonesTitle", window, {110, 20, 780, 100}, std::string(stonetext::kTitle[en]), 60);
  a->title->bold = true;
  uikit::TextButton(s, "StonesClose", window, {880, 20, 100, 100}, "\u00d7", 72)->AddListener([ref] {
    if (auto* p = ref.get()) p->ExitButton();
  });
  a->relicsstock = uikit::Label(s, "StonesStock", window, {40, 130, 920, 70}, "", 44);
  a->relicsstock->color = kGold;

  // Summon: caption, price, button.
  a->buyartifact = uikit::Label(s, "StonesSummonCaption", window, {40, 210, 920, 60},
                                std::string(stonetext::kSummonCaption[en]), 40);
  a->cost = uikit::Label(s, "StonesPrice", window, {40, 280, 440, 110}, "", 50);
  a->cost->color = kGold;
  plat::Text* label = nullptr;
  auto* summon = uikit::TextButton(s, "StonesSummon", window, {520, 280, 440, 110},
                                   std::string(stonetext::kSummonButton[en]), 46, &label);
  summon->AddListener([ref] {
    if (auto* p = ref.get()) p->ActivateArtifact();
  });
  // `label` is reused for the enchant button further down, so its value has to be stored before
  // that call overwrites it.
  a->buyart = summon;
  a->buyartifact2 = label;

  // The sixteen slots: always there to be chosen, the stone inside shown once summoned.
  for (int i = 0; i < Artifacts::kStones; ++i) {
    // Slots fill row by row with a step of 230. Slot 6 is column 2, row 1: x = 55 + 2 * 230 = 515,
    // y = 420 + 230 = 650. A full row ends at 945, leaving the same 55 at the right of the
    // 1000-wide window.
    const float x = kGridLeft + static_cast<float>(i % 4) * (kCell + kGap);
    const float y = kGridTop + static_cast<float>(i / 4) * (kCell + kGap);
    auto* slot = uikit::Panel(s, "StoneSlot" + std::to_string(i), window, {x, y, kCell, kCell}, kSlotColor);
    slot->AddComponent<plat::Button>()->AddListener([ref, i] {
      if (auto* p = ref.get()) p->ArtInfo(i);
    });
    auto* stone = uikit::Picture(s, "Stone" + std::to_string(i), slot, {20, 20, kCell - 40, kCell - 40},
                                 "stone" + std::to_string(i), kStoneColor);
    stone->raycastTarget = false;  // the slot takes the click
    stone->gameObject()->SetActive(false);
    // One index ties together the slot, the picture name, this entry and the argument of ArtInfo;
    // they must stay in step.
    a->artifacts[static_cast<size_t>(i)] = stone->gameObject();
  }

  // The chosen stone.
  const float infoTop = kGridTop + 4 * (kCell + kGap);
  // infoTop is 420 + 4 * 230 = 1340, so the enchant area below spans 1830 to 1960 and still fits
  // the window's height of 2000.
  a->titleart = uikit::Label(s, "StonesInfoTitle", window, {40, infoTop, 920, 80},
                             std::string(stonetext::kInfoTitle[en]), 46);
  a->titleart->bold = true;
  a->aboutart = uikit::Label(s, "StonesInfo", window, {40, infoTop + 90, 920, 380}, "", 34, plat::TextAlign::Left);

  auto* enchantArea = s.CreateUI("StonesEnchantArea", window);
  enchantArea->SetBox(0, infoTop + 490, 1000, 130);
  // Price and button are children of this one object, so switching it off hides both.
  a->upgradeart = enchantArea;
  a->costupgrade = uikit::Label(s, "StonesEnchantPrice", enchantArea, {40, 10, 440, 110}, "", 50);
  a->costupgrade->color = kGold;
  auto* enchant = uikit::TextButton(s, "StonesEnchant", enchantArea, {520, 10, 440, 110},
                                    std::string(stonetext::kEnchantButton[en]), 46, &label);
  enchant->AddListener([ref] {
    if (auto* p = ref.get()) p->LvlArtifact();
  });
  a->upgart = enchant;
  a->upgartifact = label;

  // Only the dimmer is hidden; the root stays active because it holds the component and the open
  // button.
  panel->SetActive(false);
  return out;
}
