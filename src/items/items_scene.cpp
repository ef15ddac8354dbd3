#include "items/items_scene.h"

#include <memory>
#include <string>

#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/inventory_drop.h"
#include "items/inventory_shop.h"
#include "items/item_database.h"
#include "items/popup_equip.h"
#include "platform/ui.h"
#include "text/ui_kit.h"

namespace {

using plat::Color;
using plat::GameObject;

constexpr Color kWindowColor{0.09f, 0.10f, 0.15f, 1};
constexpr Color kGridColor{0.05f, 0.06f, 0.09f, 1};
constexpr Color kCellColor{0.18f, 0.20f, 0.28f, 1};
constexpr Color kIconColor{1, 1, 1, 1};
constexpr Color kBackingColor{0.25f, 0.28f, 0.38f, 1};
constexpr Color kInfoColor{0.14f, 0.15f, 0.22f, 1};
constexpr Color kGold{1.0f, 0.92f, 0.3f, 1};
constexpr int kCellLayer = 1;
constexpr float kGridSide = 5 * kCellSize;
// The grid at the window's left, the item info panel beside it.
constexpr float kGridLeft = 20;
constexpr float kInfoLeft = kGridLeft + kGridSide + 20;
constexpr float kInfoWidth = plat::kCanvasWidth - kInfoLeft - 10;
// The window's buttons in one row under the grid and the info panel, inside
// the window's height.
constexpr float kButtonRowY = 926, kButtonRowH = 78;
// The drop point: on the battle ground, right of the party.
constexpr plat::Vec3 kDropPlace{3.6f, 1.9f, 0};

// A box laid out around its centre (the pivot), relative to the parent's
// top-left corner.
void CentreBox(GameObject* o, float cx, float cy, float w, float h) {
  o->isUI = true;
  o->rect.anchorMin = o->rect.anchorMax = {0, 0};
  o->rect.pivot = {0.5f, 0.5f};
  o->rect.anchoredPosition = {cx, cy};
  o->rect.sizeDelta = {w, h};
}

std::unique_ptr<GameObject> MakeIcon(InventoryEnum size) {
  const Extent e = ExtentOf(size);
  const float w = static_cast<float>(e.columns + 1) * kCellSize, h = static_cast<float>(e.rows + 1) * kCellSize;
  auto o = std::make_unique<GameObject>("Icon" + std::to_string(static_cast<int>(size)));
  CentreBox(o.get(), 0, 0, w - 8, h - 8);
  // The whole footprint is shaded and takes the presses, so a tall item's
  // cells do not look free; its picture keeps its aspect in the middle.
  auto* backing = o->AddComponent<plat::Image>();
  backing->color = kBackingColor;
  GameObject* picture = o->AddChild("Picture");
  picture->SetBox(0, 0, w - 8, h - 8);
  auto* image = picture->AddComponent<plat::Image>();
  image->color = kIconColor;
  image->raycastTarget = false;
  auto* icon = o->AddComponent<InventoryIcon>();
  icon->iconImage = image;
  icon->backing = backing;
  icon->size = size;
  // One element point over the centre of each footprint cell, in first-fit
  // order: the first over the top-left cell, the last over the bottom-right.
  for (int dy = 0; dy <= e.rows; ++dy)
    for (int dx = 0; dx <= e.columns; ++dx) {
      GameObject* p = o->AddChild("Point" + std::to_string(dy) + std::to_string(dx));
      // The icon's box is inset by 4 from its footprint.
      CentreBox(p, (static_cast<float>(dx) + 0.5f) * kCellSize - 4, (static_cast<float>(dy) + 0.5f) * kCellSize - 4, 1,
                1);
      icon->element.push_back(p);
    }
  GameObject* count = picture->AddChild("Count");  // a badge on the picture
  count->SetBox(w - 8 - 90, h - 8 - 50, 86, 46);
  auto* text = count->AddComponent<plat::Text>();
  text->fontSize = 36;
  text->align = plat::TextAlign::Right;
  text->color = kGold;
  icon->iconCountText = text;
  icon->iconCountObject = count;
  return o;
}

// The cells of a grid of g.width x g.height, row after row, named prefix + index.
void BuildCells(plat::Scene& s, GameObject* content, ItemGrid& g, const std::string& prefix) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      GameObject* cell = s.CreateUI(prefix + std::to_string(y * g.width + x), content);
      CentreBox(cell, (static_cast<float>(x) + 0.5f) * kCellSize, (static_cast<float>(y) + 0.5f) * kCellSize,
                kCellSize - 6, kCellSize - 6);
      cell->layer = kCellLayer;
      auto* image = cell->AddComponent<plat::Image>();
      image->color = kCellColor;
      auto* c = cell->AddComponent<InventoryCells>();
      c->image = image;
      g.cells.push_back(c);
    }
}

// The item info panel, beside the grid inside the inventory window.
void BuildItemInfo(plat::Scene& s, GameObject* window, InventoryShop* shop) {
  GameObject* info = uikit::Panel(s, "ItemInfoPanel", window, {kInfoLeft, 78, kInfoWidth, 840}, kInfoColor);
  shop->parentDrop = info;
  const float w = kInfoWidth - 20;
  shop->titleshop = uikit::Label(s, "ItemInfoHeading", info, {10, 6, w, 44}, "Information", 28);
  shop->avatarDrop = uikit::Picture(s, "ItemInfoPicture", info, {(kInfoWidth - 130) / 2, 54, 130, 130}, "");
  shop->avatarDrop->raycastTarget = false;
  shop->textTitle = uikit::Label(s, "ItemInfoName", info, {10, 190, w, 50}, "", 30);
  shop->textTitle->color = kGold;
  shop->priceDrop = uikit::Label(s, "ItemInfoPrice", info, {10, 240, w, 110}, "", 26);
  shop->textaboutitem = uikit::Label(s, "ItemInfoText", info, {10, 350, w, 130}, "", 22);
  plat::Text* marker = uikit::Label(s, "ItemInfoEquipped", info, {10, 480, w, 40}, "Equipped", 26);
  marker->color = {0.4f, 0.9f, 0.45f, 1};
  shop->textisequip = marker->gameObject();
  shop->textisequip2 = marker;
  struct Row {
    const char* name;
    plat::Button** button;
    plat::Text** caption;
    void (InventoryShop::*action)();
  };
  const Row rows[] = {{"ItemInfoEquip", &shop->buttonequip, &shop->equiptext, &InventoryShop::OnEquip},
                      {"ItemInfoUnequip", &shop->buttoffequip, &shop->disequiptext, &InventoryShop::OffEquip},
                      {"ItemInfoUse", &shop->buttuse, &shop->usetext, &InventoryShop::UseItem},
                      {"ItemInfoSell", &shop->ButtonSell, &shop->selltext, &InventoryShop::SellButton}};
  float y = 526;
  for (const Row& r : rows) {
    *r.button = uikit::TextButton(s, r.name, info, {10, y, w, 70}, "", 30, r.caption);
    (*r.button)->AddListener([shop, a = r.action] { (shop->*a)(); });
    y += 78;
  }
  info->SetActive(false);

  // Sell all: revealed by the small button under the panel.
  uikit::TextButton(s, "ItemSellAllReveal", window, {kInfoLeft, kButtonRowY, 110, kButtonRowH}, "\u2026", 48)->AddListener([shop] {
    shop->OpenSellAll();
  });
  plat::Text* sellAll = nullptr;
  auto* all = uikit::TextButton(s, "ItemSellAll", window, {kInfoLeft + 120, kButtonRowY, kInfoWidth - 120, kButtonRowH}, "", 28, &sellAll);
  all->AddListener([shop] { shop->SellAll(); });
  shop->ButtonSellAll = all->gameObject();
  shop->sellalltext = sellAll;
}

// The shop grid's window (kept hidden by the game) with its trade dialog.
void BuildShopGrid(plat::Scene& s, GameObject* root, InventoryShop* shop) {
  constexpr int kW = 5, kH = 7;
  // Above the inventory window, never over it: trades take icons from both.
  GameObject* window = uikit::Panel(s, "ShopWindow", root, {10, 80, plat::kCanvasWidth - 20, kH * kCellSize + 30}, kWindowColor);
  shop->shopping = window;
  GameObject* content = uikit::Panel(s, "ShopGrid", window, {15, 15, kW * kCellSize, kH * kCellSize}, kGridColor);
  ItemGrid& g = shop->shopGrid;
  g.width = kW;
  g.height = kH;
  g.content = content;
  BuildCells(s, content, g, "ShopCell");
  // The trade dialog beside the shop grid.
  const float left = 30 + kW * kCellSize, w = plat::kCanvasWidth - 20 - left - 15;
  shop->textDrop = uikit::Label(s, "ShopDropCount", window, {left, 40, w, 90}, "", 30);
  shop->textDropInfo = uikit::Label(s, "ShopDropInfo", window, {left, 40, w, 90}, "-- // --", 30)->gameObject();
  GameObject* slider = s.CreateUI("ShopDropSlider", window);
  slider->SetBox(left, 150, w, 60);
  shop->sliderDrop = slider->AddComponent<plat::Slider>();
  shop->applyButton = uikit::TextButton(s, "ShopApply", window, {left, 240, w, 90}, "OK", 40);
  shop->cancelButton = uikit::TextButton(s, "ShopCancel", window, {left, 350, w, 90}, "\u00d7", 52);
  shop->sortButton = uikit::TextButton(s, "ShopSort", window, {left, 460, w, 90}, "Sort", 40);
  GameObject* overlap = s.CreateUI("ShopDrag", window);
  overlap->Stretch();
  g.overlap = overlap;
  window->SetActive(false);
}

// The leader panel's six slot pictures show the equipped item's details.
void BindLeaderSlots(plat::Scene& s, InventoryShop* shop) {
  struct Slot {
    const char* frame;
    void (InventoryShop::*about)();
  };
  const Slot slots[] = {{"LeaderSlotHelm", &InventoryShop::AboutItemHelm},
                        {"LeaderSlotChest", &InventoryShop::AboutItemChest},
                        {"LeaderSlotWeapon", &InventoryShop::AboutItemWeapon},
                        {"LeaderSlotGloves", &InventoryShop::AboutItemGloves},
                        {"LeaderSlotPants", &InventoryShop::AboutItemPants},
                        {"LeaderSlotOffhand", &InventoryShop::AboutItemOffHand}};
  GameObject* panel = s.Find("LeaderPanel");
  if (!panel) return;
  for (const Slot& slot : slots)
    if (GameObject* frame = s.Find(slot.frame))
      frame->AddComponent<plat::Button>()->AddListener([shop, a = slot.about] { (shop->*a)(); });
  shop->aboutitem = uikit::Label(s, "LeaderItemAbout", panel, {240, 555, 600, 84}, "", 22);
  // The leader panel's inventory tab opens the inventory with the shop logic.
  if (GameObject* tab = s.Find("LeaderTabInventory"))
    if (auto* b = tab->GetComponent<plat::Button>()) {
      b->interactable = true;
      b->AddListener([shop] { shop->Open("Store-1"); });
    }
}

}  // namespace

void RegisterIconTemplates() {
  plat::Engine& engine = plat::Engine::Get();
  for (int v = 0; v < kFootprintCount; ++v) {
    const std::string name = "Icon" + std::to_string(v);
    if (engine.FindTemplate(name)) continue;
    engine.RegisterTemplate(name, "Icons", [v] { return MakeIcon(static_cast<InventoryEnum>(v)); });
  }
}

ItemsScene BuildItems(plat::Scene& s, const StoreData* store) {
  ItemsScene out;
  plat::Engine& engine = plat::Engine::Get();
  itemdb::RegisterItemTemplates();
  RegisterIconTemplates();

  // The drop point wakes before the inventory, which may drop at its load.
  GameObject* drop = s.Create("InventoryDrop");
  drop->localPosition = kDropPlace;
  drop->AddComponent<InventoryDrop>();
  out.dropPoint = drop;

  GameObject* root = s.CreateUI("Inventory");
  root->Stretch();
  auto* inv = root->AddComponent<Inventory>();
  auto* shop = root->AddComponent<InventoryShop>();
  if (store) shop->stores.push_back(*store);
  out.inventory = inv;
  out.shop = shop;

  // The open button in the top bar (the tabs take over later).
  // It opens the shop logic with the window, which the item info panel needs.
  auto* open = uikit::Picture(s, "InventoryButton", root, {630, 24, 100, 100}, "inventory");
  open->gameObject()->AddComponent<plat::Button>()->AddListener([shop] { shop->Open("Store-1"); });

  // The window over the lower half, the battle visible above it.
  GameObject* window = uikit::Panel(s, "InventoryWindow", root, {0, kInventoryTop, plat::kCanvasWidth, kInventoryHeight}, kWindowColor);
  out.window = window;
  inv->inventory = window;
  inv->titletext = uikit::Label(s, "InventoryTitle", window, {0, 6, plat::kCanvasWidth, 70}, "Inventory", 56);
  inv->titletext->bold = true;
  inv->textMoney = uikit::Label(s, "InventoryMoney", window, {kGridLeft, 78, 600, 52}, "", 38, plat::TextAlign::Left);
  inv->textMoney->color = kGold;

  GameObject* content = uikit::Panel(s, "InventoryGrid", window, {kGridLeft, 136, kGridSide, kGridSide}, kGridColor);
  ItemGrid& g = inv->grid;
  g.width = g.height = 5;
  g.content = content;
  g.layerMask = kCellLayer;
  BuildCells(s, content, g, "Cell");
  for (int v = 0; v < kFootprintCount; ++v) g.icons.push_back(engine.FindTemplate("Icon" + std::to_string(v)));

  plat::Text* caption = nullptr;
  inv->sortButton = uikit::TextButton(s, "InventorySort", window, {kGridLeft, kButtonRowY, 360, kButtonRowH}, "Sort", 42, &caption);
  inv->sorttext = caption;
  inv->exitButton = uikit::TextButton(s, "InventoryClose", window, {kGridLeft + 390, kButtonRowY, 360, kButtonRowH}, "Close", 42, &caption);
  inv->exittext = caption;

  // The window's close button also closes the shop logic.
  shop->exitButton = inv->exitButton;
  BuildItemInfo(s, window, shop);
  BuildShopGrid(s, root, shop);

  // The drag layer over the grid.
  GameObject* overlap = s.CreateUI("InventoryDrag", window);
  overlap->Stretch();
  g.overlap = overlap;

  // The quantity dialog.
  GameObject* dialog = uikit::Dimmer(s, "InventoryDropDialog", window);
  GameObject* box = uikit::Panel(s, "InventoryDropBox", dialog, {240, 280, 600, 420}, {0.16f, 0.18f, 0.26f, 1});
  inv->dropParent = dialog;
  inv->textDrop = uikit::Label(s, "InventoryDropCount", box, {0, 30, 600, 90}, "1", 60);
  GameObject* slider = s.CreateUI("InventoryDropSlider", box);
  slider->SetBox(50, 150, 500, 70);
  inv->sliderDrop = slider->AddComponent<plat::Slider>();
  inv->applyDrop = uikit::TextButton(s, "InventoryDropApply", box, {50, 280, 230, 100}, "OK", 48);
  inv->cancelDrop = uikit::TextButton(s, "InventoryDropCancel", box, {320, 280, 230, 100}, "\u00d7", 60);

  // The item-received pop-up, over the battle.
  GameObject* pop = s.CreateUI("ItemPopUp", root);
  pop->SetBox(290, 900, 500, 150);
  auto* popUp = pop->AddComponent<PopUpEquip>();
  GameObject* body = s.CreateUI("ItemPopUpBody", pop);
  body->SetBox(0, 0, 500, 150);
  popUp->_RectTransform = body;
  popUp->frame = body->AddComponent<plat::Image>();
  popUp->frame->color = {1, 1, 1, 1};
  popUp->frame->sprite = "popupframe";
  popUp->frame->raycastTarget = false;
  popUp->_Image = uikit::Picture(s, "ItemPopUpPicture", body, {15, 15, 120, 120}, "");
  popUp->_Image->raycastTarget = false;
  popUp->Text1 = uikit::Label(s, "ItemPopUpLabel", body, {150, 10, 340, 60}, popUp->label, 36, plat::TextAlign::Left);
  popUp->About = uikit::Label(s, "ItemPopUpName", body, {150, 70, 340, 70}, "", 36, plat::TextAlign::Left);
  inv->receivedText = popUp->Text1;
  inv->PopUp = pop;
  inv->WhatAddHit = pop;
  pop->SetActive(false);
  out.popUp = popUp;

  BindLeaderSlots(s, shop);

  // Every full save writes the inventory record first.
  if (auto* se = s.FindComponent<spawnenemy>()) {
    se->TargetObj = root;
    shop->spawnenemyobj = se->gameObject();
  }
  return out;
}
