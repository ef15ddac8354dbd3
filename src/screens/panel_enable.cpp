/*
 * Shows one tab panel at a time, marks its button, and builds the objects this works on.
 * BuildMainTabs creates panels and buttons and fills the references of one PanelEnable; a click
 * then runs an Enable method, which goes through SwitchTab. The spell strip works differently: a
 * click flips a flag and the next Update applies it. Captions are polled as well, so a language
 * change shows up without any notification. PutInTab and AddAllButtonsEntry work on the MainTabs
 * being filled, so its panels and entry list have to exist first.
 */
#include "screens/panel_enable.h"

#include <string_view>

#include "battle/battle_scene.h"
#include "screens/captions.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// clang-format off
// Calendar title, the offline-income buttons and the three entries; ru and en
// only (en also while no language is picked).
struct FirstRow {
  std::string_view titlereward, collectwwwbutton, collectwwwx2button, rewardtext, achievtext, inventorytext;
};
constexpr FirstRow kFirst[2] = {
    {"Ежедневные награды", "Собрать", "Удвоить", "Награды", "Достижения", "Инвентарь"},
    {"Daily Reward", "Collect", "Collect x2", "Rewards", "Achievements", "Inventory"},
};

// The bottom bar, level, stage and the option caption, in every language.
struct SecondRow {
  std::array<std::string_view, 5> botbtn;
  std::string_view player_lv, player_stage, option;
};
// Rows follow the language number, and Update and TitleOf index the table without a check, so a
// new language needs its row at the matching position.
constexpr SecondRow kSecond[lang::kCount] = {
    {{"Партия", "Лидер", "Навык", "Работа", "Магазин"}, "Уровень", "стадия", "стадия"},
    {{"Party", "Leader", "Skill", "Extra Work", "Shop"}, "Level", "Stage", "Option"},
    {{"파티", "단장", "스킬", "N잡", "상점"}, "레벨", "스테이지", "옵션"},
    {{"パーティ", "リーダー", "スキル", "残業", "店"}, "レベル", "ステージ", "ステージ"},
    {{"聚會", "領導者", "技能", "額外的工作", "店鋪"}, "等級", "階段", "階段"},
    {{"Fiesta", "Líder", "Habilidad", "Trabajo extra", "Comercio"}, "Nivel", "Escenario", "Escenario"},
    {{"Party", "Führer", "Können", "Extra Arbeit", "Geschäft"}, "Eben", "Bühne", "Bühne"},
};
// clang-format on

using TabPanel = plat::Ref<plat::GameObject> PanelEnable::*;
constexpr TabPanel kPanels[10] = {&PanelEnable::Panel1, &PanelEnable::Panel2, &PanelEnable::Panel3,
                                  &PanelEnable::Panel4, &PanelEnable::Panel5, &PanelEnable::Panel6,
                                  &PanelEnable::Panel7, &PanelEnable::Panel8, &PanelEnable::Panel9,
                                  &PanelEnable::Panel10};
using Caption = plat::Ref<plat::Text> PanelEnable::*;
constexpr Caption kBar[5] = {&PanelEnable::botbtn_01, &PanelEnable::botbtn_02, &PanelEnable::botbtn_03,
                             &PanelEnable::botbtn_04, &PanelEnable::botbtn_05};

// Null means the language has no FirstRow. Callers then leave those captions alone, so an entry
// built as "Rewards" keeps that English word in Korean.
const FirstRow* FirstFor(int language) {
  return language == lang::kRu || language == lang::kEn ? &kFirst[language] : nullptr;
}

}  // namespace

// With the default false, the flag becomes true here. Start still hides the strip, but the first
// Update then shows it.
void PanelEnable::Awake() {
  EnablePanelOne();
  ispanelspell = !ispanelspell;
}

void PanelEnable::Start() {
  screens::SetShown(PanelAllButtons, false);
  screens::SetShown(PanelSpell, false);
  screens::SetShown(RunePanel, false);
  WriteCalendarCaptions();
}

void PanelEnable::WriteCalendarCaptions() {
  if (const FirstRow* row = FirstFor(lang::Current())) {
    screens::WriteCaption(collectwwwbutton, row->collectwwwbutton);
    screens::WriteCaption(titlereward, row->titlereward);
  }
}

void PanelEnable::Update() {
  const int language = lang::Current();
  const FirstRow* first = FirstFor(language);
  if (first) {
    screens::WriteCaption(titlereward, first->titlereward);
    screens::WriteCaption(collectwwwbutton, first->collectwwwbutton);
    screens::WriteCaption(collectwwwx2button, first->collectwwwx2button);
    screens::WriteCaption(player_lv, kSecond[language].player_lv);
    screens::WriteCaption(player_stage, kSecond[language].player_stage);
  }
  if (auto* spell = PanelSpell.get(); spell && spell->activeSelf() != ispanelspell) spell->SetActive(ispanelspell);
  if (first) {
    screens::WriteCaption(rewardtext, first->rewardtext);
    screens::WriteCaption(achievtext, first->achievtext);
    screens::WriteCaption(inventorytext, first->inventorytext);
  }
  const SecondRow& second = kSecond[language];
  for (size_t k = 0; k < std::size(kBar); ++k) screens::WriteCaption(this->*kBar[k], second.botbtn[k]);
  screens::WriteCaption(option, second.option);
  if (!first) {
    screens::WriteCaption(player_lv, second.player_lv);
    screens::WriteCaption(player_stage, second.player_stage);
  }
}

// `panel` counts from 1, `button` from 0. EnablePanelTwo passes 2 and 3: kPanels[1] is shown, the
// other nine are hidden, MainButtons[3] is disabled and the other buttons are enabled.
void PanelEnable::SwitchTab(int panel, int button) {
  curbutton = button;
  for (int i = 0; i < 10; ++i) screens::SetShown(this->*kPanels[i], i == panel - 1);
  // The panels have switched by now, so with an empty or short MainButtons the tab still changes
  // and only the marking of buttons is left out.
  if (curbutton < 0 || static_cast<size_t>(curbutton) >= MainButtons.size()) return;
  plat::Button* current = MainButtons[static_cast<size_t>(curbutton)].get();
  for (const auto& ref : MainButtons) {
    if (current) current->interactable = false;
    if (plat::Button* b = ref.get(); b && b != current) b->interactable = true;
  }
}

// Panels and buttons are numbered separately: panel 2 goes with button 3, panels 3 and 4 with
// buttons 1 and 2. Reordering MainButtons in BuildMainTabs means changing the second numbers here
// too.
void PanelEnable::EnablePanelOne() { SwitchTab(1, 0); }
void PanelEnable::EnablePanelTwo() { SwitchTab(2, 3); }
void PanelEnable::EnablePanelThree() { SwitchTab(3, 1); }
void PanelEnable::EnablePanelFour() { SwitchTab(4, 2); }
void PanelEnable::EnablePanelFive() { SwitchTab(5, 4); }
void PanelEnable::EnablePanelSix() { SwitchTab(6, 5); }

// Changes the flag and not the object, because Update would undo a direct SetActive on the strip
// in the next frame.
void PanelEnable::PanelSpellOpen() { ispanelspell = !ispanelspell; }

void PanelEnable::OpenAllButtons() {
  if (auto* p = PanelAllButtons.get()) p->SetActive(!p->activeSelf());
}

void PanelEnable::OpenSkillPanel() { screens::SetShown(RunePanel, true); }
void PanelEnable::CloseSkillPanel() { screens::SetShown(RunePanel, false); }

// ---------------------------------------------------------------- layout

namespace {

constexpr plat::Color kTabColor{0.10f, 0.11f, 0.16f, 1};
constexpr plat::Color kBarColor{0.07f, 0.08f, 0.12f, 1};
constexpr plat::Color kListColor{0.12f, 0.13f, 0.19f, 1};
constexpr float kBarHeight = plat::kCanvasHeight - kTabBarTop;
constexpr float kEntryHeight = 95, kEntryGap = 10;

lang::Texts TitleOf(int panel) {
  // Tab 2 holds the missions; the others are named as their bar buttons.
  if (panel == 2) return {"Миссии", "Missions", "미션", "ミッション", "任務", "Misiones", "Missionen"};
  // Panel number to bar position: panel 5 gives 3, "Extra Work" in English. The -1 entries are not
  // reached, as panels start at 1 and panel 2 has already returned.
  constexpr int kBarIndex[7] = {-1, 0, -1, 1, 2, 3, 4};
  lang::Texts t{};
  for (size_t i = 0; i < t.size(); ++i) t[i] = kSecond[i].botbtn[static_cast<size_t>(kBarIndex[panel])];
  return t;
}

template <typename Op>
void Bind(plat::Button* b, plat::Ref<PanelEnable> ref, Op op) {
  b->AddListener([ref, op] {
    if (auto* p = ref.get()) (p->*op)();
  });
}

}  // namespace

// The order of steps matters: AddAllButtonsEntry reads out.tabs and out.allButtons, so both are
// set before the first entry, and MainButtons comes last because it mixes bar buttons with the
// achievements entry.
MainTabs BuildMainTabs(plat::Scene& s, const BattleScene& battle) {
  MainTabs out;
  auto* root = s.CreateUI("MainTabs");
  root->Stretch();
  auto* pe = root->AddComponent<PanelEnable>();
  out.tabs = pe;
  out.object = root;
  plat::Ref<PanelEnable> ref(pe);

  const float tabTop = kBattleAreaBottom, tabHeight = kTabBarTop - kBattleAreaBottom;
  for (int i = 1; i <= 10; ++i) {
    auto* panel = s.CreateUI("Panel" + std::to_string(i), root);
    panel->Stretch();
    pe->*kPanels[i - 1] = panel;
    out.panels[static_cast<size_t>(i - 1)] = panel;
    if (i > 6) continue;
    auto* holder = uikit::Panel(s, "TabPlaceholder" + std::to_string(i), panel, {0, tabTop, 1080, tabHeight}, kTabColor);
    // The title a tab shows while nothing has been put in it.
    screens::Localise(uikit::Label(s, "TabPlaceholderTitle" + std::to_string(i), holder, {0, 40, 1080, 120}, "", 60),
                      TitleOf(i));
  }

  // The bottom bar: five tabs; the sixth tab button (missions) is an entry
  // of the all-buttons panel.
  auto* bar = uikit::Panel(s, "TabBar", root, {0, kTabBarTop, plat::kCanvasWidth, kBarHeight}, kBarColor);
  using Op = void (PanelEnable::*)();
  // Follows the bar from left to right. Panel 2 is absent because the achievements entry opens it.
  const Op barOps[5] = {&PanelEnable::EnablePanelOne, &PanelEnable::EnablePanelThree, &PanelEnable::EnablePanelFour,
                        &PanelEnable::EnablePanelFive, &PanelEnable::EnablePanelSix};
  std::array<plat::Button*, 5> barButtons{};
  for (size_t k = 0; k < 5; ++k) {
    // On a canvas 1080 wide a slot is 216, so the second button starts at 222 and is 204 wide,
    // which leaves 12 between neighbours.
    const float w = plat::kCanvasWidth / 5;
    plat::Text* caption = nullptr;
    barButtons[k] = uikit::TextButton(s, "TabButton" + std::to_string(k + 1), bar,
                                      {w * static_cast<float>(k) + 6, 12, w - 12, kBarHeight - 24},
                                      std::string(kSecond[lang::kEn].botbtn[k]), 40, &caption);
    Bind(barButtons[k], ref, barOps[k]);
    pe->*kBar[k] = caption;
  }

  // The spell strip and its fold button; the "..." button and its panel.
  auto* strip = s.CreateUI("PanelSpell", battle.panel);
  strip->Stretch();
  for (int k = 0; k < 5; ++k)
    if (auto* icon = s.Find("SpellIcon" + std::to_string(k))) icon->SetParent(strip);
  pe->PanelSpell = strip;
  Bind(uikit::TextButton(s, "SpellFoldButton", battle.panel, {4, 1036, 58, 58}, "\u2013", 44), ref,
       &PanelEnable::PanelSpellOpen);
  Bind(uikit::TextButton(s, "AllButtonsButton", battle.panel, {1008, 1036, 66, 66}, "\u2026", 44), ref,
       &PanelEnable::OpenAllButtons);
  uikit::PictureFace(s.Find("SpellFoldButton"), "button_fold");
  uikit::PictureFace(s.Find("AllButtonsButton"), "button_more");

  auto* list = uikit::Panel(s, "PanelAllButtons", root, {560, tabTop + 10, 510, tabHeight - 20}, kListColor);
  pe->PanelAllButtons = list;
  out.allButtons = list;
  // Shared by the three entries below. Each call overwrites it, so it has to be stored in its
  // field before the next call.
  plat::Text* caption = nullptr;
  out.rewardEntry = AddAllButtonsEntry(s, out, "RewardsEntry", "Rewards", &caption);
  pe->rewardtext = caption;
  // Doubles as the button of the missions tab: it sits at MainButtons[3] and is disabled while
  // panel 2 is open. It gets two listeners, one toggling the list and one switching the tab.
  auto* achievements =
      AddAllButtonsEntry(s, out, "AchievementsEntry", "Achievements", &caption);
  Bind(achievements, ref, &PanelEnable::EnablePanelTwo);
  pe->achievtext = caption;
  out.inventoryEntry =
      AddAllButtonsEntry(s, out, "InventoryEntry", "Inventory", &caption);
  pe->inventorytext = caption;
  uikit::EntryPicture(s, out.rewardEntry->gameObject(), "button_calendar");
  uikit::EntryPicture(s, achievements->gameObject(), "button_missions");
  uikit::EntryPicture(s, out.inventoryEntry->gameObject(), "inventory");

  // The caption of the stage, under its number (the level's sits with the
  // leader's level, see the scene's composition).
  pe->player_stage = uikit::Label(s, "PlayerStageCaption", battle.panel, {400, 212, 280, 28}, "Stage", 24);

  // MainButtons: 0 party, 1 leader, 2 skill, 3 missions, 4 jobs, 5 shop.
  pe->MainButtons = {barButtons[0], barButtons[1], barButtons[2], achievements, barButtons[3], barButtons[4]};
  return out;
}

void PutInTab(const MainTabs& tabs, int panel, plat::GameObject* root) {
  if (!root || panel < 1 || panel > 10) return;
  plat::GameObject* tab = tabs.panels[static_cast<size_t>(panel - 1)];
  // Each tab covers the canvas, so the root keeps its place on it.
  const plat::Rect r = root->CanvasRect();
  // The canvas box was read before the move and is written back after it, so changing the parent
  // does not shift the root.
  root->SetParent(tab);
  root->SetBox(r.x, r.y, r.w, r.h);
  if (auto* holder = tab->FindChild("TabPlaceholder" + std::to_string(panel))) holder->SetActive(false);
}

// Counts the list's children before adding its own, so entries land at y 14, 119 and 224. Any
// other direct child of the list would take up a row as well.
plat::Button* AddAllButtonsEntry(plat::Scene& s, const MainTabs& tabs, const std::string& name,
                                 const std::string& caption, plat::Text** captionOut) {
  const float y = 14 + static_cast<float>(tabs.allButtons->children().size()) * (kEntryHeight + kEntryGap);
  auto* b = uikit::TextButton(s, name, tabs.allButtons, {15, y, 480, kEntryHeight}, caption, 40, captionOut);
  // OpenAllButtons is a toggle. An entry is clicked while the list is open, so the toggle closes
  // it.
  Bind(b, plat::Ref<PanelEnable>(tabs.tabs), &PanelEnable::OpenAllButtons);
  return b;
}
