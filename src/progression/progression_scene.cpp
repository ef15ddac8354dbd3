/*
 * Builds the spells, jobs, leader and passive buff panels in code and connects their widgets to
 * the Skills, Quests, PersInfo and PassiveBonus components. BuildProgression runs the four
 * builders, then makes the links that cross between them, such as the buttons that open the
 * passive buff. BindProgressionOpeners is a later pass for buttons whose targets are made
 * elsewhere. Several links go through object names, so a renamed object must be renamed in the
 * lookups too. The leader, the boss spawner and HealthEnergyBar are looked up during the build and
 * have to be in the scene before it.
 */
#include "progression/progression_scene.h"

#include <string>
#include <utility>

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/ui.h"
#include "progression/passive_bonus.h"
#include "progression/pers_info.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "text/ui_kit.h"

namespace {

using plat::Color;
using plat::GameObject;
using plat::TextAlign;

constexpr Color kPanelColor{0.10f, 0.11f, 0.16f, 1};
constexpr Color kRowColor{0.17f, 0.19f, 0.27f, 1};
constexpr Color kStripColor{0.12f, 0.13f, 0.19f, 1};
constexpr Color kFrameColor{0.24f, 0.26f, 0.34f, 1};
constexpr Color kGold{1.0f, 0.92f, 0.3f, 1};
constexpr Color kGain{0.55f, 0.95f, 0.55f, 1};
// Reaches PersInfo as spriteStart1, which its Awake publishes as the shared empty-slot picture.
// The name must not be empty, or LateUpdate would hide the slots that hold it.
constexpr const char* kEmptySlotSprite = "slot_empty";
// The leader tab: its row of buttons' top above the panel's bottom, the
// height of a stat line.
constexpr float kLeaderButtonsH = 120;
// Used both for the height of a line and for the block of four lines, so changing it moves the
// block's top and keeps its bottom in place.
constexpr float kStatLineH = 60;

// An always-active holder over the panel area and its panel child.
GameObject* Holder(plat::Scene& s, const std::string& name, const ProgressionLayout& l) {
  GameObject* o = s.CreateUI(name);
  // The holder carries the offset from the top of the canvas, which is why the panels inside it
  // start at 0, 0.
  o->SetBox(0, l.top, plat::kCanvasWidth, l.height);
  return o;
}

// Returns the first match in the scene's order, or null when there is none. ForEach goes on after
// a match, so the check on leader is what keeps a later one from replacing it.
GameObject* FindLeader(plat::Scene& s) {
  GameObject* leader = nullptr;
  s.ForEach([&](GameObject* o) {
    auto* mc = o->GetComponent<MobController>();
    if (!leader && mc && mc->typemob == "Necromancer") leader = o;
  });
  return leader;
}

// Sets only the place and the fill color. The builders hand the finished bars to HealthEnergyBar.
plat::Slider* Bar(plat::Scene& s, const std::string& name, GameObject* parent, uikit::Box b, Color fill) {
  GameObject* o = s.CreateUI(name, parent);
  o->SetBox(b.x, b.y, b.w, b.h);
  auto* slider = o->AddComponent<plat::Slider>();
  slider->fillColor = fill;
  return slider;
}

// ------------------------------------------------------------------ spells

Skills* BuildSkills(plat::Scene& s, const ProgressionLayout& l, ProgressionScene& out) {
  GameObject* holder = Holder(s, "Skills", l);
  auto* sk = holder->AddComponent<Skills>();
  GameObject* panel = uikit::Panel(s, "SkillsPanel", holder, {0, 0, plat::kCanvasWidth, l.height}, kPanelColor);
  sk->Panel = panel;
  out.skillsPanel = panel;

  GameObject* leader = FindLeader(s);
  // May be null when the scene has no leader; the skills list is then left at its default as well.
  sk->MobObject = leader;
  sk->SpawnBossObject = s.Find("SpawnBoss");
  GameObject* notes = s.Create("FreeSpellNotes");
  notes->localPosition = {0, 5.6f, 0};
  sk->WhatAddHit = notes;
  if (auto* mc = leader ? leader->GetComponent<MobController>() : nullptr) sk->skills = mc->skills;

  // Rows repeat every 152 units, the height plus the gap: row 0 starts at 10, row 1 at 162, row 2
  // at 314.
  constexpr float kRowH = 145, kRowGap = 7;
  for (int i = 0; i < Skills::kSlots; ++i) {
    const std::string n = std::to_string(i);
    const size_t k = static_cast<size_t>(i);
    GameObject* row = uikit::Panel(s, "SkillRow" + n, panel, {10, 10 + i * (kRowH + kRowGap), 1060, kRowH}, kRowColor);
    sk->spawntext[k] = uikit::Label(s, "SkillDescription" + n, row, {15, 5, 620, kRowH - 10}, "", 28, TextAlign::Left);
    sk->whatupgtext[k] = uikit::Label(s, "SkillGain" + n, row, {650, 2, 400, 40}, "", 30);
    sk->whatupgtext[k]->color = kGain;
    sk->coinimage[k] = uikit::Picture(s, "SkillCoin" + n, row, {660, 44, 40, 40}, "gold")->gameObject();
    sk->cointext[k] = uikit::Label(s, "SkillPrice" + n, row, {705, 42, 345, 44}, "", 32, TextAlign::Left);
    sk->cointext[k]->color = kGold;
    // The last argument is the address of the Skills field that receives the button's caption
    // widget, so the component can rewrite the caption later.
    auto* buy = uikit::TextButton(s, "SkillButton" + n, row, {650, 88, 400, 52}, "", 28, &sk->skilltext[k]);
    // The index is captured by value because the loop variable is gone when the button is pressed.
    // The component is captured as a plain pointer and must live as long as the button, which sits
    // under the same holder.
    buy->AddListener([sk, i] { sk->Upgrade(i); });
    sk->skillupg[k] = buy;
  }

  // The first free position below the spell rows, so it follows when the number of slots or the
  // row size changes.
  const float y = 10 + Skills::kSlots * (kRowH + kRowGap);
  GameObject* rebirth = uikit::Panel(s, "SkillRebirth", panel, {10, y, 1060, 125}, kRowColor);
  sk->prestigetext = uikit::Label(s, "SkillRebirthText", rebirth, {15, 5, 620, 115}, "", 30, TextAlign::Left);
  // The confirm panel of the rebirth binds itself to this button.
  sk->PrestigeButton = uikit::TextButton(s, "SkillRebirthButton", rebirth, {650, 20, 400, 85}, "", 34, &sk->PrestigeText);

  // The rebirth box is 125 high, which leaves a gap of 15 above the buttons.
  const float y2 = y + 140;
  // Three buttons of this width with gaps of 10 start at 10, 360 and 710.
  const float w = 340;
  plat::Button* stones = uikit::TextButton(s, "SkillStonesButton", panel, {10, y2, w, 95}, "", 30, &sk->arttext);
  plat::Button* tree = uikit::TextButton(s, "SkillTreeButton", panel, {20 + w, y2, w, 95}, "", 30, &sk->taltext);
  // Opens the passive buff, bound once that panel exists.
  uikit::TextButton(s, "SkillPassiveButton", panel, {30 + 2 * w, y2, w, 95}, "", 30, &sk->passtext);
  // The magic stones and the attribute tree come with their own panels.
  stones->interactable = false;  // until BindProgressionOpeners finds their panels
  tree->interactable = false;
  return sk;
}

// ----------------------------------------------------------- passive buff

PassiveBonus* BuildPassive(plat::Scene& s, ProgressionScene& out) {
  // The pop-up takes no layout, unlike the other panels: its holder stretches over the area of its
  // parent instead of starting at the layout's top. The component sits on this holder and not on
  // the panel, so hiding the panel does not deactivate the component's own object.
  GameObject* holder = s.CreateUI("PassiveBonus");
  holder->Stretch();
  auto* pb = holder->AddComponent<PassiveBonus>();
  GameObject* panel = uikit::Dimmer(s, "PassivePanel", holder);
  pb->Panel = panel;
  out.passivePanel = panel;
  GameObject* window = uikit::Panel(s, "PassiveWindow", panel, {60, 560, 960, 1000}, kPanelColor);
  pb->title = uikit::Label(s, "PassiveTitle", window, {0, 20, 960, 80}, "", 50);
  plat::Slider* bar = Bar(s, "PassiveBar", window, {60, 120, 840, 60}, {0.95f, 0.75f, 0.2f, 1});
  // Shares the bar's box and is created after it, so that the numbers are drawn over the fill.
  pb->slidertext = uikit::Label(s, "PassiveProgress", window, {60, 120, 840, 60}, "", 30);
  pb->whenupgrade = uikit::Label(s, "PassiveNext", window, {40, 200, 880, 60}, "", 32);
  // The order is that of RefreshPanel's widget array, so PassiveRow0 is the gold row and
  // PassiveRow4 the job income. The rows start at 290 and repeat every 110, and the last ends at
  // 825, above the close button at 860.
  plat::Text** rows[] = {&pb->golddrop, &pb->powernecr, &pb->speednecr, &pb->manarate, &pb->incomequest};
  float y = 290;
  int k = 0;
  for (plat::Text** row : rows) {
    *row = uikit::Label(s, "PassiveRow" + std::to_string(k++), window, {50, y, 860, 95}, "", 32, TextAlign::Left);
    y += 110;
  }
  uikit::TextButton(s, "PassiveClose", window, {330, 860, 300, 100}, "X", 48)->AddListener([pb] { pb->Close(); });
  // Hidden from the start, so Update leaves the captions blank until Open shows the panel.
  panel->SetActive(false);
  // RefreshPanel does not touch the slider itself: it sets the current and maximum values on
  // HealthEnergyBar, which gets the slider here.
  if (auto* bars = s.FindComponent<HealthEnergyBar>()) bars->PassSlider = bar;
  return pb;
}

// -------------------------------------------------------------- income jobs

Quests* BuildQuests(plat::Scene& s, const ProgressionLayout& l, ProgressionScene& out) {
  GameObject* holder = Holder(s, "Quests", l);
  auto* q = holder->AddComponent<Quests>();
  GameObject* panel = uikit::Panel(s, "QuestsPanel", holder, {0, 0, plat::kCanvasWidth, l.height}, kPanelColor);
  q->Panel = panel;
  out.questsPanel = panel;
  q->title = uikit::Label(s, "QuestsTitle", panel, {0, 0, 1080, 65}, "", 44);
  q->overincometext = uikit::Label(s, "QuestsTotal", panel, {0, 62, 1080, 50}, "", 32);
  q->overincometext->color = kGold;

  constexpr float kTop = 120, kRowH = 190, kRowGap = 8;
  GameObject* viewport = s.CreateUI("QuestsScroll", panel);
  // The viewport takes what is left of the panel below the title and the total, and the taller
  // content moves inside it.
  viewport->SetBox(0, kTop, plat::kCanvasWidth, l.height - kTop);
  auto* scroll = viewport->AddComponent<plat::ScrollView>();
  GameObject* content = s.CreateUI("QuestsContent", viewport);
  // The height covers all rows, each with its gap, so it grows with the number of jobs and the
  // last row can be scrolled into view.
  content->SetBox(0, 0, plat::kCanvasWidth, Quests::kJobs * (kRowH + kRowGap));
  scroll->content = content;
  q->_ScrollRect = scroll;

  auto* bars = s.FindComponent<HealthEnergyBar>();
  // The bars are appended in job order, so an entry's index is its job number. Bars left from an
  // earlier build would shift every index.
  if (bars) bars->questSlider.clear();
  for (int i = 0; i < Quests::kJobs; ++i) {
    const std::string n = std::to_string(i);
    const size_t k = static_cast<size_t>(i);
    GameObject* row = uikit::Panel(s, "QuestRow" + n, content, {10, i * (kRowH + kRowGap), 1060, kRowH}, kRowColor);
    q->questText[k] = uikit::Label(s, "QuestName" + n, row, {15, 5, 480, 50}, "", 32, TextAlign::Left);
    q->lvlQuest[k] = uikit::Label(s, "QuestLevel" + n, row, {500, 5, 200, 50}, "", 30, TextAlign::Left);
    q->timerQuest[k] = uikit::Label(s, "QuestTimer" + n, row, {15, 62, 180, 44}, "", 30, TextAlign::Left);
    plat::Slider* bar = Bar(s, "QuestBar" + n, row, {200, 68, 500, 34}, {0.3f, 0.8f, 0.4f, 1});
    if (bars) bars->questSlider.push_back(bar);
    uikit::Picture(s, "QuestIncomeIcon" + n, row, {15, 125, 45, 45}, "gold");
    q->incomeQuest[k] = uikit::Label(s, "QuestIncome" + n, row, {70, 120, 630, 55}, "", 32, TextAlign::Left);
    q->incomeQuest[k]->color = kGold;
    auto* buy = uikit::TextButton(s, "QuestButton" + n, row, {715, 10, 335, 95}, "", 32, &q->buttonQuest[k]);
    buy->AddListener([q, i] { q->QuestButton(i); });
    q->UpgButtons[k] = buy;
    // This job gets no strip, so PanelX, X10Butt and X100Butt are not set at its index, and code
    // that walks those arrays has to allow for that. The continue must stay after the
    // single-purchase button, which this job does have.
    if (i == Quests::kNoBulkJob) continue;
    GameObject* strip = uikit::Panel(s, "QuestStrip" + n, row, {715, 112, 335, 72}, kStripColor);
    q->PanelX[k] = strip;
    q->X10Butt[k] = uikit::TextButton(s, "QuestX10_" + n, strip, {0, 0, 162, 72}, "x10", 34);
    // XUpgrade is told only the size, true for x10 and false for x100, and not the job whose strip
    // was pressed. The strips of different jobs therefore all make the same call.
    q->X10Butt[k]->AddListener([q] { q->XUpgrade(true); });
    q->X100Butt[k] = uikit::TextButton(s, "QuestX100_" + n, strip, {173, 0, 162, 72}, "x100", 34);
    q->X100Butt[k]->AddListener([q] { q->XUpgrade(false); });
  }
  return q;
}

// ------------------------------------------------------------ leader info

PersInfo* BuildLeaderInfo(plat::Scene& s, const ProgressionLayout& l, ProgressionScene& out) {
  GameObject* holder = Holder(s, "PersInfo", l);
  auto* pi = holder->AddComponent<PersInfo>();
  pi->spriteStart1 = kEmptySlotSprite;
  GameObject* panel = uikit::Panel(s, "LeaderPanel", holder, {0, 0, plat::kCanvasWidth, l.height}, kPanelColor);
  out.leaderPanel = panel;

  // Slots around the leader: helm, chest, weapon on the left; gloves, pants,
  // off-hand on the right.
  plat::Image** renderers[PersInfo::kSlots] = {&pi->ImageRendererhelm,   &pi->ImageRendererchest,
                                               &pi->ImageRendererweapon, &pi->ImageRenderergloves,
                                               &pi->ImageRendererpants,  &pi->ImageRendereroffhand};
  // Index k means the same slot here, in the array of image fields and in PersInfo::Slots. A
  // different order would make LateUpdate show or hide the wrong picture.
  const char* names[PersInfo::kSlots] = {"Helm", "Chest", "Weapon", "Gloves", "Pants", "Offhand"};
  for (int k = 0; k < PersInfo::kSlots; ++k) {
    // The first three slots go to the left column and the rest to the right, each column with rows
    // at 30, 230 and 430. The pants, k = 4, land at 860, 230.
    const float x = k < 3 ? 40 : 860;
    const float y = 30 + static_cast<float>(k % 3) * 200;
    GameObject* frame = uikit::Panel(s, std::string("LeaderSlot") + names[k], panel, {x, y, 180, 180}, kFrameColor);
    plat::Image* img = uikit::Picture(s, std::string("LeaderItem") + names[k], frame, {10, 10, 160, 160}, "");
    *renderers[k] = img;
    // The holder is the picture's own object and not the frame, so the frame stays visible when
    // LateUpdate hides an empty slot.
    pi->images[static_cast<size_t>(k)] = img->gameObject();
  }
  uikit::Picture(s, "LeaderPortrait", panel, {340, 60, 400, 400}, "leader");
  pi->charlevelinfo = uikit::Label(s, "LeaderLevelBig", panel, {340, 470, 400, 80}, "", 60);
  pi->charlevelinfo->color = kGold;
  // The stat lines end above the row of buttons under them (a line's
  // letters reach below its box's middle by half the line).
  const float statsTop = l.height - kLeaderButtonsH - 20 - 4 * kStatLineH;
  // Fields and names are paired by index. With a layout height of 1200 the lines start at 820,
  // 880, 940 and 1000 and end at 1060, which is 20 above the buttons at 1080.
  plat::Text** stats[] = {&pi->textinfo, &pi->textinfo3, &pi->charlevelinfo2, &pi->charlevelinfo3};
  const char* statNames[] = {"LeaderLevel", "LeaderAttack", "LeaderDps", "LeaderInterval"};
  for (int k = 0; k < 4; ++k)
    *stats[k] = uikit::Label(s, statNames[k], panel,
                             {60, statsTop + static_cast<float>(k) * kStatLineH, 960, kStatLineH}, "", 36,
                             TextAlign::Left);

  // Pairs a button's object name with the PersInfo field that receives its caption. Four of the
  // names are looked up again when the openers are bound, so they must match there.
  struct TabLabel {
    const char* name;
    plat::Text** caption;
  };
  const TabLabel tabs[] = {{"LeaderTabAttribute", &pi->Infobutton_attribute},
                           {"LeaderTabStone", &pi->Infobutton_stone},
                           {"LeaderTabPassive", &pi->Infobutton_passive},
                           {"LeaderTabInventory", &pi->Infobutton_inventory},
                           {"LeaderTabLeader", &pi->Infobutton_leader}};
  // Five buttons of 204 with gaps of 8 take 1052 units, from 10 to 1062. Tabs 2 and 4 are
  // interactable at once: the passive buff is bound at the end of BuildProgression, and the leader
  // tab gets no listener here.
  const float w = 204;
  for (int k = 0; k < 5; ++k) {
    auto* b = uikit::TextButton(s, tabs[k].name, panel, {10 + k * (w + 8), l.height - kLeaderButtonsH, w, 100}, "", 28,
                                tabs[k].caption);
    // The others wait for BindProgressionOpeners.
    b->interactable = k == 2 || k == 4;
  }
  return pi;
}

}  // namespace

// Every builder also stores its panel in out, so the result carries both the components and the
// panels. The links below need all four components and therefore come last.
ProgressionScene BuildProgression(plat::Scene& s, const ProgressionLayout& layout) {
  ProgressionScene out;
  out.quests = BuildQuests(s, layout, out);
  out.leaderInfo = BuildLeaderInfo(s, layout, out);
  out.skills = BuildSkills(s, layout, out);
  // The pop-up is drawn over the panels that open it.
  out.passive = BuildPassive(s, out);
  PassiveBonus* pb = out.passive;
  // Both buttons come from the builders above and are found by name; a name without an object is
  // skipped and opens nothing.
  for (const char* opener : {"SkillPassiveButton", "LeaderTabPassive"})
    if (GameObject* o = s.Find(opener)) o->GetComponent<plat::Button>()->AddListener([pb] { pb->Open(); });
  // PassiveBonus::Start fetches its Quests component from this object, so the reference has to be
  // set before Start runs.
  out.passive->QuestObj = out.quests->gameObject();
  // The spawners are optional: a scene without one is built all the same, just without these
  // references.
  if (auto* sb = s.FindComponent<spawnboss>()) sb->SkillsObj = out.skills->gameObject();
  if (auto* se = s.FindComponent<spawnenemy>()) {
    se->PassObj = out.passive->gameObject();
    se->QuestObj = out.quests->gameObject();
  }
  return out;
}

// Call once, after the panels with the target buttons have been built. Each call adds another
// listener, so a second call would press the target twice for one tap.
void BindProgressionOpeners(plat::Scene& s) {
  const std::pair<const char*, const char*> pairs[] = {{"SkillStonesButton", "StonesButton"},
                                                       {"SkillTreeButton", "RunesButton"},
                                                       {"LeaderTabStone", "StonesButton"},
                                                       {"LeaderTabAttribute", "RunesButton"},
                                                       {"LeaderTabInventory", "InventoryButton"}};
  for (const auto& [mine, opener] : pairs) {
    GameObject* from = s.Find(mine);
    GameObject* to = s.Find(opener);
    auto* button = from ? from->GetComponent<plat::Button>() : nullptr;
    auto* target = to ? to->GetComponent<plat::Button>() : nullptr;
    // If either button is missing, the pair is skipped and the button keeps the state it was built
    // with, not interactable.
    if (!button || !target) continue;
    button->interactable = true;
    // Presses the other button instead of opening its panel directly, so whatever is bound to that
    // button decides what happens. The target is held as a plain pointer and must live as long as
    // this button.
    button->AddListener([target] { target->Press(); });
  }
}
