#pragma once
// The settings screen: its captions in seven languages, its language
// toggles, and the buttons that open and close it.
#include "platform/engine.h"
#include "platform/ui.h"

// Writes the panel's captions in the current language every frame while the
// panel is shown.
class SettingsPanel : public plat::Component {
  BOSS_COMPONENT(SettingsPanel)
 public:
  plat::Ref<plat::Text> Title;
  plat::Ref<plat::Text> Title2;  // keeps the scene's text
  plat::Ref<plat::Text> music;
  plat::Ref<plat::Text> sound;
  plat::Ref<plat::Text> fps;
  plat::Ref<plat::Text> tutorial;
  plat::Ref<plat::Text> achiev;
  plat::Ref<plat::Text> rating;
  plat::Ref<plat::Text> language;
  plat::Ref<plat::Text> feedback;
  plat::Ref<plat::Text> modefps;

  void Update() override;

  static void ChooseRU();
  static void ChooseEN();
  static void ChooseKR();
  static void ChooseJP();
  static void ChooseTW();
  static void ChooseSP();
  static void ChooseGE();

  // Opens the configured page of the developer's other apps ("urls.otherApps").
  static void ButtonReview2();
};

// Opens and closes the settings panels and, before the first frame, hides the
// panel and marks the device's language on its toggle.
class SettOp : public plat::Component {
  BOSS_COMPONENT(SettOp)
 public:
  plat::Ref<plat::GameObject> Panel;
  plat::Ref<plat::GameObject> Panel2;
  // Slots of the four settings toggles (music, sound, frame-rate counter,
  // 60-frame mode); their own component drives them.
  plat::Ref<plat::GameObject> togle;
  plat::Ref<plat::GameObject> togle2;
  plat::Ref<plat::GameObject> togle3;
  plat::Ref<plat::GameObject> togle4;
  plat::Ref<plat::Toggle> langtoggle_ru;
  plat::Ref<plat::Toggle> langtoggle_en;
  plat::Ref<plat::Toggle> langtoggle_kr;
  plat::Ref<plat::Toggle> langtoggle_jp;
  plat::Ref<plat::Toggle> langtoggle_tw;
  plat::Ref<plat::Toggle> langtoggle_sp;
  plat::Ref<plat::Toggle> langtoggle_ge;

  void Start() override;

  void OpenPanelSett();
  void ClosePanelSett();
  void OpenPanelSett2();
  void ClosePanelSett2();
};

// Builds the settings screen into the game scene: the open button in the top
// bar, the settings panel (hidden) and the language panel (hidden).
//
// Object names a later layer can rely on: "SettingsButton" (opens),
// "SettingsClose", "MusicLabel", "SoundLabel", "FpsLabel", "ModeFpsLabel"
// with the toggle slots "MusicToggle", "SoundToggle", "FpsToggle",
// "ModeFpsToggle", the buttons "TutorialButton" (no listener yet),
// "AchievementsButton", "RatingButton", "LanguageButton" (opens the language
// panel), "FeedbackButton", the language toggles "LangToggle_ru" ...
// "LangToggle_ge" and "LanguageClose".
void BuildSettingsPanel(plat::Scene& scene);
