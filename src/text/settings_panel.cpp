/*
 * Builds the settings screen and runs its captions and language choice. A language toggle that
 * turns on writes SettingOpen::language, and SettingsPanel::Update reads that code to pick each
 * caption from a table, so the two sides meet only in that static. SettOp shows and hides the two
 * panels and, at its start, takes the code from the device and marks the matching toggle.
 * BuildSettingsPanel has to fill the fields of both components before they can have an effect.
 */
#include "text/settings_panel.h"

#include <array>
#include <string>

#include "save/cloud_record.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// Pairs a caption field with its texts through a member pointer, so one loop in Update serves the
// whole table. A new caption needs a field, a row here and an assignment in BuildSettingsPanel. A
// row with fewer than seven texts still compiles, and the languages left out would show an empty
// caption.
struct CaptionRow {
  plat::Ref<plat::Text> SettingsPanel::*field;
  lang::Texts texts;  // ru, en, kr, jp, tw, sp, ge
};

// clang-format off
const CaptionRow kCaptions[] = {
    {&SettingsPanel::Title,    {"Вариант", "Option", "옵션", "オプション", "選項", "Opción", "Möglichkeit"}},
    {&SettingsPanel::music,    {"Музыка:", "Music:", "음악:", "音楽:", "音樂:", "Música:", "Musik"}},
    {&SettingsPanel::sound,    {"звуковой эффект", "SFX:", "효과음:", "効果音:", "音效:", "SFX:", "SFX"}},
    {&SettingsPanel::fps,      {"Показывать FPS:", "Show FPS:", "Show FPS:", "Show FPS:", "Show FPS:", "Show FPS:", "Show FPS:"}},
    {&SettingsPanel::tutorial, {"Руководство", "Tutorial", "튜토리얼", "チュートリアル", "教程", "Tutorial", "Lernprogramm"}},
    {&SettingsPanel::achiev,   {"Достижения", "Achievements", "업적", "実績", "成就", "Logros", "Erfolge"}},
    {&SettingsPanel::rating,   {"Рейтинг", "Rating", "순위", "Rating", "排行榜", "Clasificación", "Rangliste"}},
    {&SettingsPanel::language, {"Язык:", "Language:", "언어:", "言語:", "語言:", "Idioma:", "Sprache"}},
    {&SettingsPanel::feedback, {"Оставить отзыв", "Give Feedback", "Give Feedback", "Give Feedback", "Give Feedback", "Give Feedback", "Give Feedback"}},
    {&SettingsPanel::modefps,  {"Режим 60 FPS", "60 FPS Mode", "60 FPS Mode", "60 FPS Mode", "60 FPS Mode", "60 FPS Mode", "60 FPS Mode"}},
};
// clang-format on

// The language toggles, in code order. Each names its language in that
// language, so the list reads the same whatever the current code is.
struct LanguageRow {
  plat::Ref<plat::Toggle> SettOp::*toggle;
  std::string_view nativeName;
  // A plain function pointer: ChooseLanguageRU takes a bool, so its row wraps it in a lambda
  // without captures to fit this type.
  void (*choose)();
};

// Rows must follow the order of lang::kCodes, because Start indexes them with lang::IndexOf and
// the builder names row i after kCodes[i]. For example "ge" has index 6, which must be the row of
// langtoggle_ge; with two rows swapped, Start would mark the wrong language.
const std::array<LanguageRow, lang::kCount> kLanguages = {{
    {&SettOp::langtoggle_ru, "Русский", [] { SettingOpen::ChooseLanguageRU(true); }},
    {&SettOp::langtoggle_en, "English", &SettingOpen::ChooseLanguageEN},
    {&SettOp::langtoggle_kr, "한국어", &SettingOpen::ChooseLanguageKR},
    {&SettOp::langtoggle_jp, "日本語", &SettingOpen::ChooseLanguageJP},
    {&SettOp::langtoggle_tw, "繁體中文", &SettingOpen::ChooseLanguageTW},
    {&SettOp::langtoggle_sp, "Español", &SettingOpen::ChooseLanguageSP},
    {&SettOp::langtoggle_ge, "Deutsch", &SettingOpen::ChooseLanguageGE},
}};

// Language toggles act as one radio group.
constexpr int kLanguageGroup = 7;

// An empty or expired reference is skipped, so the open and close calls work even when a panel was
// not assigned.
void SetShown(const plat::Ref<plat::GameObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

}  // namespace

void SettingsPanel::Update() {
  for (const auto& row : kCaptions) {
    // lang::Text falls back to English while no language is set, so a caption always has a table
    // entry to show. A new choice appears at the next Update without any notification.
    if (auto* text = (this->*row.field).get()) text->SetText(std::string(lang::Text(row.texts)));
  }
}

// These change only the language code; the marks on the language toggles stay as they are.
void SettingsPanel::ChooseRU() { SettingOpen::ChooseLanguageRU(true); }
void SettingsPanel::ChooseEN() { SettingOpen::ChooseLanguageEN(); }
void SettingsPanel::ChooseKR() { SettingOpen::ChooseLanguageKR(); }
void SettingsPanel::ChooseJP() { SettingOpen::ChooseLanguageJP(); }
void SettingsPanel::ChooseTW() { SettingOpen::ChooseLanguageTW(); }
void SettingsPanel::ChooseSP() { SettingOpen::ChooseLanguageSP(); }
void SettingsPanel::ChooseGE() { SettingOpen::ChooseLanguageGE(); }

void SettingsPanel::ButtonReview2() { uikit::OpenConfiguredPage("urls.otherApps"); }

void SettOp::Start() {
  // The builder leaves this panel active, so it is hidden here; the language panel is already
  // hidden by the builder.
  SetShown(Panel, false);
  int i = lang::IndexOf(lang::ApplyRussianOnlyMap());
  // A device language the map does not know gives an empty code and so index -1: the code stays
  // untouched and no toggle is marked. "German" gives "ge" and index 6, while "Ukrainian" gives
  // -1, since this map leaves it out.
  if (i < 0) return;
  if (auto* t = (this->*kLanguages[static_cast<size_t>(i)].toggle).get()) t->SetIsOn(true);
}

// The two panels are switched independently: closing one leaves the other as it was.
void SettOp::OpenPanelSett() { SetShown(Panel, true); }
void SettOp::ClosePanelSett() { SetShown(Panel, false); }
void SettOp::OpenPanelSett2() { SetShown(Panel2, true); }
void SettOp::ClosePanelSett2() { SetShown(Panel2, false); }

// ---------------------------------------------------------------- layout

namespace {

constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
constexpr plat::Color kRowColor{0.17f, 0.19f, 0.27f, 1};
constexpr plat::Color kToggleColor{0.30f, 0.36f, 0.52f, 1};

// A caption with the slot where a settings toggle will sit.
plat::Text* ToggleRow(plat::Scene& s, plat::GameObject* window, float y, const std::string& name,
                      const std::string& text, plat::GameObject** slot) {
  // The name is a prefix: "Music" yields MusicRow, MusicLabel and MusicToggle. Inside the 820-wide
  // row the label ends at 590 and the slot covers 620 to 800, so they do not overlap.
  auto* row = uikit::Panel(s, name + "Row", window, {40, y, 820, 110}, kRowColor);
  auto* label = uikit::Label(s, name + "Label", row, {30, 0, 560, 110}, text, 50, plat::TextAlign::Left);
  *slot = s.CreateUI(name + "Toggle", row);
  (*slot)->SetBox(620, 10, 180, 90);
  return label;
}

}  // namespace

void BuildSettingsPanel(plat::Scene& s) {
  auto* screen = s.CreateUI("SettingsScreen");
  screen->Stretch();
  screen->AddComponent<SettingOpen>();
  // SettOp sits on the screen object, which stays active, because it has to open panels that are
  // hidden. SettingsPanel goes on the panel itself, so its Update is tied to that panel being
  // shown.
  auto* op = screen->AddComponent<SettOp>();
  plat::Ref<SettOp> opRef(op);

  // Top bar: the gear-like button at the right.
  auto* openButton = uikit::TextButton(s, "SettingsButton", screen, {960, 24, 100, 100}, "\u2261", 72);
  uikit::PictureFace(openButton->gameObject(), "button_settings");
  openButton->AddListener([opRef] {
    if (auto* o = opRef.get()) o->OpenPanelSett();
  });

  // The settings panel.
  auto* panel = uikit::Dimmer(s, "SettingsPanel", screen);
  auto* sp = panel->AddComponent<SettingsPanel>();
  auto* window = uikit::Panel(s, "SettingsWindow", panel, {90, 400, 900, 1600}, kWindowColor);
  sp->Title = uikit::Label(s, "SettingsTitle", window, {120, 30, 660, 110}, "Option", 68);
  sp->Title->bold = true;
  sp->Title2 = uikit::Label(s, "SettingsTitle2", window, {120, 140, 660, 70}, "Boss Ladder", 40);
  auto* close = uikit::TextButton(s, "SettingsClose", window, {780, 20, 100, 100}, "\u00d7", 72);
  close->AddListener([opRef] {
    if (auto* o = opRef.get()) o->ClosePanelSett();
  });

  // Starts without values; each ToggleRow call fills one entry, so the copies into `op` must come
  // after all four calls.
  plat::GameObject* slots[4];
  sp->music = ToggleRow(s, window, 250, "Music", "Music:", &slots[0]);
  sp->sound = ToggleRow(s, window, 380, "Sound", "SFX:", &slots[1]);
  sp->fps = ToggleRow(s, window, 510, "Fps", "Show FPS:", &slots[2]);
  sp->modefps = ToggleRow(s, window, 640, "ModeFps", "60 FPS Mode", &slots[3]);
  op->togle = slots[0];
  op->togle2 = slots[1];
  op->togle3 = slots[2];
  op->togle4 = slots[3];

  // Shared by the five buttons below: each TextButton call overwrites it, so it must be copied
  // into its field before the next button is made.
  plat::Text* caption = nullptr;
  uikit::TextButton(s, "TutorialButton", window, {90, 820, 720, 120}, "Tutorial", 52, &caption);
  sp->tutorial = caption;
  uikit::TextButton(s, "AchievementsButton", window, {90, 970, 720, 120}, "Achievements", 52, &caption)
      ->AddListener([] { GameGPS::ShowAchievementsUI(); });
  sp->achiev = caption;
  uikit::TextButton(s, "RatingButton", window, {90, 1120, 720, 120}, "Rating", 52, &caption)
      ->AddListener([] { GameGPS::ShowLeaderboardsUI(GameServicesId(10)); });
  sp->rating = caption;
  uikit::TextButton(s, "LanguageButton", window, {90, 1270, 720, 120}, "Language:", 52, &caption)
      ->AddListener([opRef] {
        if (auto* o = opRef.get()) o->OpenPanelSett2();
      });
  sp->language = caption;
  uikit::TextButton(s, "FeedbackButton", window, {90, 1420, 720, 120}, "Give Feedback", 52, &caption)
      ->AddListener(&SettingsPanel::ButtonReview2);
  sp->feedback = caption;
  op->Panel = panel;

  // The language panel, above the settings panel.
  auto* langPanel = uikit::Dimmer(s, "SettingsLanguagePanel", screen);
  auto* langWindow = uikit::Panel(s, "LanguageWindow", langPanel, {190, 420, 700, 1240}, kWindowColor);
  auto* langClose = uikit::TextButton(s, "LanguageClose", langWindow, {590, 10, 100, 100}, "\u00d7", 72);
  langClose->AddListener([opRef] {
    if (auto* o = opRef.get()) o->ClosePanelSett2();
  });
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const auto& row = kLanguages[i];
    std::string name = "LangToggle_" + std::string(lang::kCodes[i]);
    // The step of 150 leaves 30 between toggles of height 120. The last one, i = 6, starts at 130
    // + 900 = 1030 and ends at 1150, inside the window's height of 1240; an eighth would end at
    // 1300, beyond it.
    auto* obj = uikit::Panel(s, name, langWindow, {60, 130 + 150.f * static_cast<float>(i), 580, 120}, kToggleColor);
    // The check box is drawn at the toggle's left edge; the name sits beside it.
    uikit::Label(s, name + "Text", obj, {150, 0, 410, 120}, std::string(row.nativeName), 52, plat::TextAlign::Left);
    auto* toggle = obj->AddComponent<plat::Toggle>();
    toggle->group = kLanguageGroup;
    // Copied so that the listener holds the function pointer itself and not the loop's reference.
    auto choose = row.choose;
    // Only the toggle that turns on picks its language; the group's others
    // turning off must not overwrite that choice.
    toggle->AddListener([choose](bool on) {
      if (on) choose();
    });
    // Stores the toggle in the SettOp field named by the row, the same field Start later reads to
    // mark the device's language.
    op->*row.toggle = toggle;
  }
  langPanel->SetActive(false);
  op->Panel2 = langPanel;
}
