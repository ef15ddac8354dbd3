/*
 * Boots the loading scene on a clean engine and checks what its loader leaves behind: the language
 * code, caption and logo chosen from the device language, the display request, and the change to
 * the game scene. The base fixture supplies a temporary data folder, an offline platform and an
 * empty SampleScene. Each test then calls Boot with a device language and, where timing matters,
 * steps frames of kDt. LoadScene runs the loader's start step before it returns, so a log capture
 * that needs the start messages is opened before Boot.
 */
#include <string>

#include "boot/loader.h"
#include "boot_fixture.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {

class LoaderTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    RegisterBootScene();
  }
  // The override goes in before the load, because the loader picks its language during LoadScene.
  void Boot(const char* deviceLanguage) {
    plat::Os::SetLanguageOverride(deviceLanguage);
    plat::Engine::Get().LoadScene("boot");
    loader_ = plat::Engine::Get().FindObjectOfType<GameGPSLoader>();
    ASSERT_NE(loader_, nullptr);
  }
  // Looked up anew at each Boot; the object outlives its own scene, so the pointer still holds
  // once the game scene is in.
  GameGPSLoader* loader_ = nullptr;
};

struct LanguageCase {
  const char* device;
  const char* code;
  const char* caption;
  bool logo1;
  bool logo2;
};

const LanguageCase kLanguageCases[] = {
    {"Russian", "ru", "Призывает только босса....", false, true},
    {"Ukrainian", "ru", "Призывает только босса....", false, true},
    {"Belarusian", "ru", "Призывает только босса....", false, true},
    {"English", "en", "Summons only boss....", false, true},
    {"Korean", "kr", "보스만 소환중.......", true, false},
    {"Japanese", "jp", "召喚専用ボス……", false, true},
    {"ChineseTraditional", "tw", "只召喚boss....", false, true},
    {"Spanish", "sp", "Solo invoca jefe....", false, true},
    {"German", "ge", "Beschwört nur Boss....", false, true},
    // No texts for these: the scene's caption, no code, no logo.
    {"ChineseSimplified", "", "Boss Ladder", false, false},
    {"French", "", "Boss Ladder", false, false},
    {"Unknown", "", "Boss Ladder", false, false},
};

TEST_F(LoaderTest, LanguageTableSetsCodeCaptionAndLogo) {
  for (const auto& c : kLanguageCases) {
    SCOPED_TRACE(c.device);
    // A code left by the case before would stay where the device language has no texts: after
    // German, ChineseSimplified would still read "ge". Scene registrations survive the reset, so
    // Boot finds its scene again.
    plat::Engine::Get().Reset();
    SettingOpen::language.clear();
    GameGPS::isInit = false;
    plat::LogCapture log;
    Boot(c.device);
    EXPECT_EQ(SettingOpen::language, c.code);
    EXPECT_EQ(loader_->loadtext->text(), c.caption);
    EXPECT_EQ(loader_->logo1->activeSelf(), c.logo1);
    EXPECT_EQ(loader_->logo2->activeSelf(), c.logo2);
    EXPECT_EQ(log.Count(std::string("System language: ") + c.device), 1);
  }
}

TEST_F(LoaderTest, UnknownLanguageLeavesAnEarlierCodeAlone) {
  SettingOpen::language = "sp";
  Boot("French");
  EXPECT_EQ(SettingOpen::language, "sp");
}

TEST_F(LoaderTest, PreparesTheDisplayAndSurvivesTheSceneChange) {
  // Starts at 1 so that the 0 below can only come from the loader.
  plat::Time::vSyncCount = 1;
  Boot("English");
  EXPECT_EQ(plat::Time::vSyncCount, 0);
  EXPECT_EQ(GameGPSLoader::requestedResolution.width, 1080);
  EXPECT_EQ(GameGPSLoader::requestedResolution.height, 2400);
  EXPECT_TRUE(GameGPSLoader::requestedResolution.fullScreen);
  EXPECT_TRUE(loader_->cloudSavedGames);
  EXPECT_TRUE(GameGPS::isInit);
  EXPECT_TRUE(GameGPS::enableSavedGames);

  plat::Engine::Get().RunSeconds(2.5f, kDt);
  ASSERT_EQ(ActiveScene(), "SampleScene");
  EXPECT_EQ(plat::Engine::Get().FindObjectOfType<GameGPSLoader>(), loader_);
  EXPECT_NE(plat::Engine::Get().Find("GameGPSLoader"), nullptr);
  EXPECT_NE(plat::Engine::Get().Find("GameSceneMarker"), nullptr);
  EXPECT_EQ(plat::Engine::Get().Find("LoadText"), nullptr);  // the loading screen itself is gone
}

TEST_F(LoaderTest, OfflineLaunchCompletesInStartAndLoadsTheGame2sLater) {
  plat::LogCapture log;
  Boot("Russian");
  // Reported inside the start step, before any frame ran.
  EXPECT_EQ(log.Count("Запуск без подключения к сети."), 1);
  EXPECT_EQ(plat::Time::frameCount, 0);
  auto* fill = loader_->image.get();
  ASSERT_NE(fill, nullptr);
  const float startFill = fill->fillAmount();

  float loadedAt = -1;
  std::vector<std::pair<float, float>> fills;  // (time, fill) at each change
  float last = startFill;
  while (plat::Time::time < 4.f && loadedAt < 0) {
    plat::Engine::Get().Frame(kDt);
    // Checked before the fill is read, since the bar goes away with the loading screen.
    if (ActiveScene() == "SampleScene") {
      loadedAt = plat::Time::time;
      break;
    }
    if (fill->fillAmount() != last) {
      last = fill->fillAmount();
      fills.emplace_back(plat::Time::time, last);
    }
  }
  ASSERT_GT(loadedAt, 0);
  EXPECT_GE(loadedAt, 2.f);
  // Time moves in whole frames, so the change falls on the first frame at or past 2 s. One and a
  // half frames, 0.025 s, allows for float rounding but not for a second late frame.
  EXPECT_LT(loadedAt, 2.f + 1.5f * kDt);
  ASSERT_EQ(fills.size(), 1u);  // 0.55; the full bar lands in the frame the game scene replaces it
  EXPECT_FLOAT_EQ(fills[0].second, 0.55f);
  EXPECT_GE(fills[0].first, 1.f);
  EXPECT_LT(fills[0].first, 1.f + 1.5f * kDt);
  EXPECT_EQ(log.Count("Запуск без подключения к сети."), 1);
}

TEST_F(LoaderTest, CompletionRaisesTheEventThenLogsTheText) {
  // Online, with a sign-in that fails: the completion comes later, once.
  plat::Os::SetOffline(false);
  plat::Config::Set("gameServices.signIn", "fail");
  Boot("English");
  std::vector<std::string> order;
  plat::LogCapture log;
  // Notes whether the log already holds the text when the event is raised. A single "before"
  // proves both the order and that the event came once.
  loader_->complete.push_back([&] { order.push_back(log.Contains("Ошибка авторизации") ? "after" : "before"); });

  plat::Engine::Get().RunSeconds(0.5f, kDt);
  EXPECT_EQ(log.Count("Ошибка авторизации / запуск без него."), 1);
  EXPECT_EQ(order, std::vector<std::string>{"before"});
  plat::Engine::Get().RunSeconds(2.5f, kDt);
  EXPECT_EQ(ActiveScene(), "SampleScene");
  EXPECT_EQ(log.Count("Ошибка авторизации / запуск без него."), 1);
}

}  // namespace
