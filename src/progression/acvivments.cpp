/*
 * Runs the repeatable missions: stores their progress, shows it and pays out claims. BuildMissions
 * creates the component, its widgets and their listeners; Start then restores the saved numbers.
 * Each Update stores the current state, snapshots the counters and refreshes bars, texts and
 * buttons from that snapshot. A click goes to GetReward, which changes only the static arrays and
 * gems, so its effect reaches the store and the screen with the next Update. One mission index
 * links captions, steps, counters, widgets and store keys, so these must keep the same order.
 */
#include "progression/acvivments.h"

#include <string>
#include <string_view>

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/ui.h"
#include "progression/quests.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// A mission caption: the requirement's number text goes between the two.
struct Caption {
  // Both are indexed by the language code. Korean at requirement 50 takes its text from both sides
  // of the number, while English has text only before it.
  lang::Texts before, after;
};

constexpr lang::Texts kTitle{"Достижения", "Mission", "업적", "業績.", "功", "logro", "die Leistung"};
constexpr lang::Texts kTitle2{"Достижения", "Mission", "업적", "業績", "功", "logro", "die Leistung"};
constexpr lang::Texts kCollect{"Собирать", "Collect", "Collect", "Collect", "Collect", "Collect", "Collect"};

constexpr lang::Texts kNone{"", "", "", "", "", "", ""};

// ru, en, kr, jp, tw, sp, ge.
constexpr std::array<Caption, Acvivments::kMissions> kCaptions{{
    {{"боссчерч ", "Kill Boss ", "보스처치 ", "ボスチャーチ ", "博斯彻奇 ", "eliminación del jefe ", "Die Bosch-Kirche "},
     {"", "", "마리", "", "", "", ""}},
    {{"Получить очки характеристик ", "Get Attribute ", "특성 포인트 획득 ", "属性ポイント獲得 ", "獲得屬性點 ",
      "Obtener atributo ", "Attribut erhalten "},
     kNone},
    {{"Использовать навык ", "Use Skill ", "스킬 사용 ", "スキル使用 ", "使用技能 ", "Usar habilidad ",
      "Fähigkeit einsetzen "},
     kNone},
    {{"Общий уровень отряда ", "Total Party Level ", "파티 레벨 합계 ", "パーティーレベル合計 ", "隊伍總等級 ",
      "Nivel total del grupo ", "Gesamtstufe der Gruppe "},
     kNone},
    {{"Призвать отряд ", "Summon Party", "파티 소환 ", "パーティー召喚 ", "召喚隊伍 ", "Invocar grupo ",
      "Gruppe beschwören "},
     kNone},
    {{"Получить предмет ", "Get Item", "아이템 획득 ", "アイテム獲得 ", "獲得物品 ", "Obtener objeto ",
      "Gegenstand erhalten "},
     kNone},
    {{"Возрождение", "Rebirh", "환생", "生き返ること.", "复生", "resurrección", "Reinkarnation"},
     {"", "time", "번", "", "次", "logro", ""}},
    {{"Получить/улучшить магический камень ", "Get/Enchant Magic Stone", "마법석 획득/강화 ", "魔法石の獲得/強化 ",
      "獲得/強化魔法石 ", "Obtener/encantar piedra mágica ", "Magischen Stein erhalten/verzaubern "},
     kNone},
    {{"Достичь этапа ", "Reach Stage", "스테이지 도달 ", "ステージ到達 ", "到達關卡 ", "Alcanzar la etapa ",
      "Stufe erreichen "},
     kNone},
    {{"Улучшить подработку ", "Upgrade Extra Work", "추가 작업 업그레이드 ", "追加作業のアップグレード ",
      "升級額外工作 ", "Mejorar trabajo extra ", "Zusatzarbeit verbessern "},
     kNone},
}};

// How a claim moves each mission's requirement: multiplied, or added to.
struct Step {
  // True adds `by` to the requirement, false multiplies by it.
  bool add;
  double by;
};
// Indexed like kFirstRequirement. Mission 0 doubles, going 50, 100, 200; mission 8 adds 175, going
// 75, 250, 425.
constexpr std::array<Step, Acvivments::kMissions> kSteps{
    {{false, 2}, {true, 3}, {false, 5}, {false, 10}, {false, 4}, {false, 3}, {false, 5}, {false, 2}, {true, 175}, {false, 5}}};

std::string Number(double v) { return plat::Culture::FormatDouble(v); }

using uikit::SetText;

// Guards the array accesses, since GetReward takes its index from the caller.
bool Valid(int m) { return m >= 0 && m < Acvivments::kMissions; }

}  // namespace

// The case numbers are also the suffixes of the store keys, so renumbering them would attach saved
// levels and requirements to other missions. An unknown index reads as 0.
double Acvivments::Counter(int m) {
  switch (m) {
    case 0: return BossController::stagecount;
    case 1: return spawnenemy::talachiev;
    case 2: return MobController::useskillcount;
    case 3: return spawnenemy::achivelvl;
    case 4: return spawnenemy::nummobslevel;
    case 5: return spawnboss::equipCount;
    case 6: return spawnenemy::prestigecount;
    case 7: return spawnenemy::artachiev;
    case 8: return BossController::maxstage;
    case 9: return Quests::questcount;
    default: return 0;
  }
}

// Valid comes first so that a bad index never reaches the arrays. Meeting the requirement exactly
// is enough. At level 499 one more claim is allowed, at 500 none.
bool Acvivments::Claimable(int m) { return Valid(m) && Counter(m) >= requir[m] && lvl[m] < maxlvl[m]; }

// maxlvl is zero until this runs, so nothing can be claimed before the saved levels are loaded.
void Acvivments::Start() {
  if (auto* p = Panel.get()) p->SetActive(false);
  if (auto* p = ExPoint.get()) p->SetActive(false);
  for (int i = 0; i < buttonCount && i < kMissions; ++i) {
    if (auto* b = buttons[i].get()) b->interactable = false;
    const std::string n = std::to_string(i);
    lvl[i] = GameGPS::GetInt("lvl" + n, 0);
    // With nothing stored, reward and requirement keep their present static values, which on a
    // fresh start are the initial ones from the class.
    reward[i] = GameGPS::GetInt("reward" + n, reward[i]);
    requir[i] = GameGPS::GetDouble("requir" + n, requir[i]);
    maxlvl[i] = kMaxClaims;
  }
}

namespace {

// The store keys of the missions, built once.
struct MissionKeys {
  // These must be spelled exactly as the names Start reads, or progress would be saved under one
  // key and loaded from another.
  std::array<StoreKey, Acvivments::kMissions> lvl, reward, requir;
  MissionKeys() {
    for (int i = 0; i < Acvivments::kMissions; ++i) {
      const std::string n = std::to_string(i);
      lvl[i] = StoreKey("lvl" + n);
      reward[i] = StoreKey("reward" + n);
      requir[i] = StoreKey("requir" + n);
    }
  }
};
// Built on the first call and kept for the life of the process, so Update does not assemble thirty
// strings each frame.
const MissionKeys& Keys() {
  static const MissionKeys k;
  return k;
}

}  // namespace

// The state is stored before anything is displayed, which also picks up claims made since the
// previous frame.
void Acvivments::Update() {
  const MissionKeys& keys = Keys();
  for (int i = 0; i < buttonCount && i < kMissions; ++i) {
    GameGPS::SetInt(keys.lvl[i], lvl[i]);
    GameGPS::SetInt(keys.reward[i], reward[i]);
    GameGPS::SetDouble(keys.requir[i], requir[i]);
  }
  // One reading per frame, so that the bar, the progress text and the button of a mission agree
  // with each other.
  for (int i = 0; i < kMissions; ++i) curstateachiv[i] = Counter(i);
  const int code = lang::Current();
  // Captions are rebuilt only when what they show changed: the missions
  // rewrite them every frame, and most frames nothing moved.
  if (code != shownCode_) {
    // A negative code has no column in the text tables, so the captions stay as they are until a
    // real language is set.
    if (code >= 0) {
      SetText(title2, kTitle2[code]);
      SetText(title, kTitle[code]);
      for (int i = 0; i < kMissions; ++i) SetText(collecttext[i], kCollect[code]);
    }
    // Remembered even when negative, so this block runs once per change. Invalidating the rows
    // makes the loop below rewrite their texts in the new language.
    shownCode_ = code;
    for (Shown& sh : shown_) sh.valid = false;
  }
  for (int i = 0; i < kMissions; ++i) {
    // The bars read shared arrays by mission index. They are refreshed every frame, outside the
    // checks that spare the texts.
    HealthEnergyBar::_currentProgress[i] = static_cast<float>(curstateachiv[i]);
    HealthEnergyBar::maxProgress[i] = static_cast<float>(requir[i]);
    Shown& sh = shown_[i];
    // The negated equality also counts a NaN as moved, so such a value is rewritten each frame
    // instead of being taken as shown.
    const bool requirMoved = !sh.valid || !(sh.requir == requir[i]);
    if (requirMoved && code >= 0)
      SetText(achivtext[i], std::string(kCaptions[i].before[code]) + Number(requir[i]) + std::string(kCaptions[i].after[code]));
    // This text holds both numbers, so a change of either one rebuilds it.
    if (requirMoved || !(sh.counter == curstateachiv[i]))
      SetText(progresstext[i], Number(curstateachiv[i]) + "/" + Number(requir[i]));
    if (!sh.valid || sh.reward != reward[i]) SetText(buttontext[i], std::to_string(reward[i]));
    // Recorded only after the comparisons above, which need the values of the previous frame.
    sh = {true, curstateachiv[i], requir[i], reward[i]};
    // Claimable(i), on the counter read above.
    const bool can = curstateachiv[i] >= requir[i] && lvl[i] < maxlvl[i];
    if (auto* b = buttons[i].get()) b->interactable = can;
    // Update only ever switches the mark on; Start and GetReward switch it off.
    if (can) {
      if (auto* p = ExPoint.get()) p->SetActive(true);
    }
  }
}

void Acvivments::Openbutton() {
  if (auto* p = Panel.get()) p->SetActive(true);
}

void Acvivments::CloseButton() {
  if (auto* p = Panel.get()) p->SetActive(false);
}

// Pays one claim per call, however far the counter is ahead. With a counter of 220, a fresh
// mission 0 can be claimed three times, at 50, 100 and 200, for 5, 6 and 7 gems; the requirement
// is then 400.
void Acvivments::GetReward(int m) {
  if (!Valid(m)) {
    plat::Log::Warning("Acvivments: no mission " + std::to_string(m));
    return;
  }
  // The button's state lags a frame: a second click of the same frame finds
  // the requirement already moved on.
  if (!Claimable(m)) return;
  // Hidden even if other missions are still claimable; the next Update shows it again in that
  // case.
  if (auto* p = ExPoint.get()) p->SetActive(false);
  // The gems must be added before the reward is raised, or the claim would pay one too many.
  spawnboss::gems = plat::AddSat(spawnboss::gems, reward[m]);
  reward[m] = plat::AddSat(reward[m], 1);
  lvl[m] = plat::AddSat(lvl[m], 1);
  requir[m] = kSteps[m].add ? requir[m] + kSteps[m].by : requir[m] * kSteps[m].by;
}

// ---------------------------------------------------------------- scene

namespace {

constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
constexpr plat::Color kRowColor{0.19f, 0.21f, 0.30f, 1};
constexpr plat::Color kGemColor{0.28f, 0.79f, 0.69f, 1};

// Fills slot i of the component's widget arrays. Rows are 126 apart, so the tenth starts at 1134
// and ends at 1252, within the list's height of 1270.
void BuildRow(plat::Scene& s, plat::GameObject* list, Acvivments* a, HealthEnergyBar* bars, int i) {
  constexpr float kH = 118, kGap = 8;
  const std::string n = std::to_string(i);
  auto* row = uikit::Panel(s, "MissionRow" + n, list, {0, i * (kH + kGap), 900, kH}, kRowColor);
  // The caption has the row's width up to the button; the reward sits on
  // the progress bar's line, after it.
  a->achivtext[i] = uikit::Label(s, "MissionCaption" + n, row, {16, 6, 610, 50}, "", 32, plat::TextAlign::Left);
  auto* barObj = s.CreateUI("MissionBar" + n, row);
  barObj->SetBox(16, 64, 420, 34);
  auto* bar = barObj->AddComponent<plat::Slider>();
  bar->fillColor = {0.35f, 0.7f, 1, 1};
  // Appended without an index, so rows have to be built in mission order for a slider's position
  // to follow its mission number.
  if (bars) bars->progressSlider.push_back(bar);
  a->progresstext[i] = uikit::Label(s, "MissionProgress" + n, row, {16, 60, 420, 40}, "", 26);
  uikit::Picture(s, "MissionGem" + n, row, {452, 58, 46, 46}, "gem");
  a->buttontext[i] = uikit::Label(s, "MissionReward" + n, row, {504, 56, 120, 50}, "", 34, plat::TextAlign::Left);
  a->buttontext[i]->color = kGemColor;
  plat::Text* collect = nullptr;
  // The last argument hands back the button's text, which Update needs to translate the caption.
  auto* button = uikit::TextButton(s, "MissionCollect" + n, row, {640, 14, 244, 90}, "Collect", 34, &collect);
  // The index is captured by value because the building loop is over by the time of a click.
  button->AddListener([a, i] { a->GetReward(i); });
  a->buttons[i] = button;
  a->collecttext[i] = collect;
}

}  // namespace

void BuildMissions(plat::Scene& s) {
  auto* root = s.CreateUI("Acvivments");
  root->Stretch();
  auto* a = root->AddComponent<Acvivments>();
  // Looked up once here, so the bars component must already be in the scene; without it the rows
  // are built but their sliders are not registered.
  auto* bars = s.FindComponent<HealthEnergyBar>();

  auto* open = uikit::TextButton(s, "MissionsOpenButton", root, {16, 540, 150, 100}, "Mission", 34);
  open->AddListener([a] { a->Openbutton(); });
  a->OpenButton = open;
  // Overhangs the 150 wide button by 12 at its right edge and by 12 at the top.
  auto* mark = uikit::Label(s, "MissionsExPoint", open->gameObject(), {118, -12, 44, 44}, "!", 40);
  mark->color = {1, 0.3f, 0.25f, 1};
  a->ExPoint = mark->gameObject();

  auto* panel = uikit::Dimmer(s, "MissionsPanel", root);
  auto* window = uikit::Panel(s, "MissionsWindow", panel, {60, 260, 960, 1640}, kWindowColor);
  a->title2 = uikit::Label(s, "MissionsTitle2", window, {0, 16, 960, 80}, "Mission", 54);
  a->title = uikit::Label(s, "MissionsTitle", window, {0, 96, 960, 50}, "Mission", 30);
  auto* list = s.CreateUI("MissionsList", window);
  list->SetBox(30, 160, 900, 1270);
  for (int i = 0; i < Acvivments::kMissions; ++i) BuildRow(s, list, a, bars, i);
  auto* exit = uikit::TextButton(s, "MissionsExitButton", window, {280, 1490, 400, 120}, "OK", 46);
  exit->AddListener([a] { a->CloseButton(); });
  a->ExitButton = exit;
  // Start, Openbutton and CloseButton reach the panel through this reference and skip it when
  // null, so it has to be set before Start for the panel to begin hidden.
  a->Panel = panel;
}
