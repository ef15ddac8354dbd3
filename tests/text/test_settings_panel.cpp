/*
 * Drives the settings and language panels through a real scene: clicks and frames go in, while the
 * language code, toggle states and caption texts are read back. The fixture registers the scene,
 * and Launch sets the device language, loads the scene and finds the two components under test.
 * SettingOpen::language links them: toggles write it, and the open panel turns it into captions on
 * a later frame. Device language and code therefore have to be in place before Launch, and a frame
 * has to run before captions are compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/settings_panel.h"

namespace {

constexpr float kDt = 1.f / 60.f;

class SettingsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    // The code is static and would otherwise carry over from the previous test.
    SettingOpen::language.clear();
    plat::Engine::Get().RegisterScene("SampleScene", [](plat::Scene& s) { BuildSettingsPanel(s); });
  }
  // The override outlives the engine's scene, so it is cleared for whatever test runs next.
  void TearDown() override { plat::Os::SetLanguageOverride(""); }

  void Launch(const char* deviceLanguage) {
    // Has to precede LoadScene, because the start of the scene marks the toggle that belongs to
    // the device language.
    plat::Os::SetLanguageOverride(deviceLanguage);
    plat::Engine::Get().LoadScene("SampleScene");
    op_ = plat::Engine::Get().FindObjectOfType<SettOp>();
    panel_ = plat::Engine::Get().FindObjectOfType<SettingsPanel>();
    ASSERT_NE(op_, nullptr);
    ASSERT_NE(panel_, nullptr);
  }
  void Frame() { plat::Engine::Get().Frame(kDt); }
  bool Click(const char* name) { return plat::Engine::Get().Click(name); }

  // Same order as lang::kCodes, from ru at 0 to ge at 6, so an index here is also an index into
  // the codes.
  std::array<plat::Toggle*, 7> LanguageToggles() const {
    return {op_->langtoggle_ru.get(), op_->langtoggle_en.get(), op_->langtoggle_kr.get(), op_->langtoggle_jp.get(),
            op_->langtoggle_tw.get(), op_->langtoggle_sp.get(), op_->langtoggle_ge.get()};
  }
  // Index of the one toggle that is on; -1 for none, -2 for several.
  int OnToggle() const {
    // Only -1 is ever replaced by an index, so -2 sticks: with toggles 0, 5 and 6 on, the value
    // goes 0, -2, -2.
    int found = -1;
    auto toggles = LanguageToggles();
    for (int i = 0; i < 7; ++i)
      if (toggles[i]->isOn()) found = found == -1 ? i : -2;
    return found;
  }
  std::array<std::string, 10> Captions() const {
    // Pointers to members, listed in the column order of Row, so that entry i here is compared
    // with entry i of a table row.
    const plat::Ref<plat::Text> SettingsPanel::*fields[] = {
        &SettingsPanel::Title,  &SettingsPanel::music,    &SettingsPanel::sound,    &SettingsPanel::fps,
        &SettingsPanel::tutorial, &SettingsPanel::achiev, &SettingsPanel::rating,   &SettingsPanel::language,
        &SettingsPanel::feedback, &SettingsPanel::modefps};
    std::array<std::string, 10> out;
    for (size_t i = 0; i < 10; ++i) out[i] = (panel_->*fields[i])->text();
    return out;
  }

  // Not owned: the engine holds the components, and each Launch looks them up again after loading
  // the scene.
  SettOp* op_ = nullptr;
  SettingsPanel* panel_ = nullptr;
};

// Title, music, sound, fps, tutorial, achiev, rating, language, feedback, modefps.
using Row = std::array<const char*, 10>;
// Outside the Russian row the FPS, feedback and 60 FPS captions are English in every language, and
// the Japanese rating is too. These are the expected texts, not gaps in the table.
const std::pair<const char*, Row> kCaptionTable[] = {
    {"ru", {"Вариант", "Музыка:", "звуковой эффект", "Показывать FPS:", "Руководство", "Достижения", "Рейтинг", "Язык:",
            "Оставить отзыв", "Режим 60 FPS"}},
    {"en", {"Option", "Music:", "SFX:", "Show FPS:", "Tutorial", "Achievements", "Rating", "Language:", "Give Feedback",
            "60 FPS Mode"}},
    {"kr", {"옵션", "음악:", "효과음:", "Show FPS:", "튜토리얼", "업적", "순위", "언어:", "Give Feedback", "60 FPS Mode"}},
    {"jp", {"オプション", "音楽:", "効果音:", "Show FPS:", "チュートリアル", "実績", "Rating", "言語:", "Give Feedback",
            "60 FPS Mode"}},
    {"tw", {"選項", "音樂:", "音效:", "Show FPS:", "教程", "成就", "排行榜", "語言:", "Give Feedback", "60 FPS Mode"}},
    {"sp", {"Opción", "Música:", "SFX:", "Show FPS:", "Tutorial", "Logros", "Clasificación", "Idioma:", "Give Feedback",
            "60 FPS Mode"}},
    {"ge", {"Möglichkeit", "Musik", "SFX", "Show FPS:", "Lernprogramm", "Erfolge", "Rangliste", "Sprache",
            "Give Feedback", "60 FPS Mode"}},
};

TEST_F(SettingsScreenTest, CaptionsFollowTheCodeInEveryLanguage) {
  // French matches no code, so every caption checked below comes from the code the loop sets.
  Launch("French");
  ASSERT_TRUE(Click("SettingsButton"));
  for (const auto& [code, row] : kCaptionTable) {
    SCOPED_TRACE(code);
    SettingOpen::language = code;
    Frame();
    auto got = Captions();
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(got[i], row[i]) << "caption " << i;
    // The second title has the same text in all seven languages.
    EXPECT_EQ(panel_->Title2->text(), "Boss Ladder");
  }
}

TEST_F(SettingsScreenTest, FrenchDeviceKeepsSceneTextsUntilALanguageIsPicked) {
  Launch("French");
  EXPECT_EQ(SettingOpen::language, "");
  EXPECT_EQ(OnToggle(), -1);
  ASSERT_TRUE(Click("SettingsButton"));
  auto before = Captions();
  Frame();
  // With no code chosen, a frame of the open panel leaves the captions as they were.
  EXPECT_EQ(Captions(), before);
  EXPECT_EQ(panel_->Title->text(), "Option");  // the scene's own text

  // The player picks German on the language panel.
  ASSERT_TRUE(Click("LanguageButton"));
  ASSERT_TRUE(Click("LangToggle_ge"));
  EXPECT_EQ(SettingOpen::language, "ge");
  EXPECT_EQ(panel_->Title->text(), "Option");  // captions change at the panel's next write
  Frame();
  EXPECT_EQ(panel_->Title->text(), "Möglichkeit");
}

TEST_F(SettingsScreenTest, StartHidesThePanelAndMarksTheDeviceLanguage) {
  struct Case {
    const char* device;
    const char* presetCode;  // what the loading screen left behind
    const char* code;
    int toggle;
  };
  // The toggle column is an OnToggle index, so Korean expects 2. The Ukrainian row starts with
  // "ru" already set: the start finds no match for that device, keeps the code and marks nothing,
  // as the Russian-only map would.
  const Case cases[] = {
      {"Korean", "", "kr", 2},   {"Russian", "", "ru", 0}, {"English", "", "en", 1},
      {"German", "", "ge", 6},   {"ChineseTraditional", "", "tw", 4},
      {"Ukrainian", "ru", "ru", -1},  // Russian captions, but no toggle marked
      {"French", "", "", -1},    {"ChineseSimplified", "", "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    // Launch loads SampleScene by name again, so this relies on the registration made in SetUp
    // outlasting the reset.
    plat::Engine::Get().Reset();
    SettingOpen::language = c.presetCode;
    Launch(c.device);
    EXPECT_FALSE(op_->Panel->activeSelf());
    EXPECT_FALSE(op_->Panel2->activeSelf());
    EXPECT_EQ(SettingOpen::language, c.code);
    EXPECT_EQ(OnToggle(), c.toggle);
  }
}

TEST_F(SettingsScreenTest, UkrainianDeviceShowsRussianCaptions) {
  SettingOpen::language = "ru";  // from the loading screen
  Launch("Ukrainian");
  ASSERT_TRUE(Click("SettingsButton"));
  Frame();
  EXPECT_EQ(panel_->Title->text(), "Вариант");
  // Neither opening the panel nor a frame derives a toggle from the code, so Russian captions can
  // show with no toggle on.
  EXPECT_EQ(OnToggle(), -1);
}

TEST_F(SettingsScreenTest, OnlyTheToggleTurningOnPicksItsLanguage) {
  Launch("Korean");
  auto toggles = LanguageToggles();
  ASSERT_TRUE(Click("SettingsButton"));
  ASSERT_TRUE(Click("LanguageButton"));

  // Russian turns on, Korean turns off (radio group): Russian must win.
  ASSERT_TRUE(Click("LangToggle_ru"));
  // One click changes two toggles. If the one turning off also wrote its code, "kr" could replace
  // "ru" here.
  EXPECT_EQ(SettingOpen::language, "ru");
  EXPECT_EQ(OnToggle(), 0);

  // Then Spanish: the Russian toggle's turning off must not bring back "ru".
  ASSERT_TRUE(Click("LangToggle_sp"));
  EXPECT_EQ(SettingOpen::language, "sp");
  EXPECT_EQ(OnToggle(), 5);

  // Clicking the toggle that is already on changes nothing.
  ASSERT_TRUE(Click("LangToggle_sp"));
  EXPECT_TRUE(toggles[5]->isOn());
  EXPECT_EQ(SettingOpen::language, "sp");

  // A toggle switched off by code does not pick its language either.
  SettingOpen::language = "en";
  toggles[5]->SetIsOn(false);
  EXPECT_EQ(SettingOpen::language, "en");

  // Every toggle picks its own code.
  for (size_t i = 0; i < toggles.size(); ++i) {
    // Builds the object name from the code, "LangToggle_kr" for index 2, which ties the scene's
    // names to the order of lang::kCodes.
    std::string name = "LangToggle_" + std::string(lang::kCodes[i]);
    ASSERT_TRUE(Click(name.c_str())) << name;
    EXPECT_EQ(SettingOpen::language, lang::kCodes[i]);
    EXPECT_EQ(OnToggle(), static_cast<int>(i));
  }
}

TEST_F(SettingsScreenTest, ButtonsOpenAndCloseThePanels) {
  Launch("English");
  EXPECT_FALSE(Click("SettingsClose"));  // hidden: nothing to press
  ASSERT_TRUE(Click("SettingsButton"));
  EXPECT_TRUE(op_->Panel->activeSelf());
  ASSERT_TRUE(Click("LanguageButton"));
  EXPECT_TRUE(op_->Panel2->activeSelf());
  ASSERT_TRUE(Click("LanguageClose"));
  EXPECT_FALSE(op_->Panel2->activeSelf());
  // Closing the language panel leaves the settings panel beneath it open.
  EXPECT_TRUE(op_->Panel->activeSelf());
  ASSERT_TRUE(Click("SettingsClose"));
  EXPECT_FALSE(op_->Panel->activeSelf());

  // The slots the settings toggles will sit in, with their captions beside them.
  for (const char* name : {"MusicToggle", "SoundToggle", "FpsToggle", "ModeFpsToggle"})
    EXPECT_NE(plat::Engine::Get().FindIncludingInactive(name), nullptr) << name;
  // Compares identity, not just presence: the component's references have to point at the very
  // objects the scene holds under these names.
  EXPECT_EQ(op_->togle.get(), plat::Engine::Get().FindIncludingInactive("MusicToggle"));
  EXPECT_EQ(op_->togle4.get(), plat::Engine::Get().FindIncludingInactive("ModeFpsToggle"));
  EXPECT_EQ(panel_->music.get(), plat::Engine::Get().FindIncludingInactive("MusicLabel")->GetComponent<plat::Text>());
}

TEST_F(SettingsScreenTest, HiddenPanelWritesNoCaptions) {
  Launch("French");
  SettingOpen::language = "kr";
  Frame();
  // The code was already "kr" during that frame, but the closed panel wrote nothing, so the
  // scene's own text remains.
  EXPECT_EQ(panel_->Title->text(), "Option");
  ASSERT_TRUE(Click("SettingsButton"));
  Frame();
  EXPECT_EQ(panel_->Title->text(), "옵션");
}

TEST_F(SettingsScreenTest, FeedbackOpensTheConfiguredHttpsPageOnly) {
  // With the recorder on, LastOpenedUrl reports what the feedback button opened.
  plat::Os::SetUrlRecorder(true);
  Launch("English");
  ASSERT_TRUE(Click("SettingsButton"));

  plat::Config::Set("urls.otherApps", "https://store.example.invalid/dev?id=1");
  ASSERT_TRUE(Click("FeedbackButton"));
  EXPECT_EQ(plat::Os::LastOpenedUrl(), "https://store.example.invalid/dev?id=1");

  // Begins capturing before the two refused addresses, so messages from either click are kept.
  plat::LogCapture log;
  plat::Config::Set("urls.otherApps", "javascript:alert(1)");
  ASSERT_TRUE(Click("FeedbackButton"));
  // The click itself succeeds, but the last opened page is still the https one, which shows that
  // the other scheme was not opened.
  EXPECT_EQ(plat::Os::LastOpenedUrl(), "https://store.example.invalid/dev?id=1");

  plat::Config::Set("urls.otherApps", "");
  ASSERT_TRUE(Click("FeedbackButton"));
  // An empty address does not make the button dead: the click still counts, and the log names the
  // setting concerned.
  EXPECT_TRUE(log.Contains("urls.otherApps"));
}

}  // namespace
