/*
 * Runs the version-check screen against a real HTTP server on the local machine, and checks that
 * an equal version lets the game scene in while a different one, or a failed request, keeps the
 * player on the screen. Serve or ServeNothing puts a port into the config, Open loads the scene,
 * and Run steps frames while it records caption and progress changes. They have to be called in
 * that order. Game time moves by kDt a frame but the answer takes real time, so Run keeps an eye
 * on both clocks.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "boot/version_check.h"
#include "boot_fixture.h"
#include "platform/http.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "server/services_server.h"

namespace {

class VersionCheckTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    // The base fixture starts offline; these tests need requests to go out.
    plat::Os::SetOffline(false);
    plat::Config::Set("services.scheme", "http");
    plat::Config::Set("services.host", "127.0.0.1");
    plat::Config::Set("urls.updatePage", "https://store.example.invalid/boss-ladder?update=1");
    RegisterVersionCheckScene();
  }
  void TearDown() override {
    // There is no server in tests that use only ServeNothing.
    if (server_) server_->Stop();
    BootTest::TearDown();
  }

  void Serve(const std::string& versionText) {
    server_ = std::make_unique<boss::ServicesServer>(boss::ServicesOptions{versionText, {}});
    // Port 0 asks the system for any free port, and Start returns the one it got.
    int port = server_->Start(0);
    ASSERT_GT(port, 0);
    plat::Config::Set("services.port", port);
  }
  // A port that was just free: nothing listens there.
  void ServeNothing() {
    boss::ServicesServer probe(boss::ServicesOptions{"x", {}});
    int port = probe.Start(0);
    ASSERT_GT(port, 0);
    probe.Stop();
    plat::Config::Set("services.port", port);
  }

  // Sets the code before the load, because the screen reads it while opening. The caption and fill
  // seen right after the load become the first records; Run compares with back(), so it needs them
  // there.
  void Open(const char* code) {
    SettingOpen::language = code;
    plat::Engine::Get().LoadScene("versioncheck");
    access_ = plat::Engine::Get().FindObjectOfType<InternetAccess>();
    ASSERT_NE(access_, nullptr);
    captions_.push_back(access_->Text->text());
    fills_.push_back(access_->image->fillAmount());
  }

  // Runs frames (letting the server's answer arrive) until the game scene is
  // in or the screen has rested for `restSeconds` of game time after the
  // answer. Records each new caption and progress value.
  void Run(float restSeconds = 3.f) {
    // A limit in real time, since an answer that never came would let game time run on forever.
    auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    float answeredAt = -1;
    while (std::chrono::steady_clock::now() < wallLimit) {
      plat::Engine::Get().Frame(kDt);
      // Leaves before access_ is read, as its scene has just been replaced.
      if (ActiveScene() == "SampleScene") return;
      if (access_->Text->text() != captions_.back()) captions_.push_back(access_->Text->text());
      if (access_->image->fillAmount() != fills_.back()) fills_.push_back(access_->image->fillAmount());
      // No request in flight also describes the time before one is sent, 0.7 s after opening. At
      // 0.5 s the count is 0 with nothing answered, so the answer is looked for only past 1 s.
      if (answeredAt < 0 && plat::HttpInFlight() == 0 && plat::Time::time > 1.f) answeredAt = plat::Time::time;
      // The default rest of 3 s is longer than the 2.1 s the screen takes from the answer to the
      // game scene, so a successful check is not cut short.
      if (answeredAt >= 0 && plat::Time::time > answeredAt + restSeconds) return;
      // While waiting, gives the server real time to answer. Once the answer is in, frames run
      // without pause.
      if (answeredAt < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the version check never settled";
  }

  bool UpdateButtonShown() const { return access_->ButtonObn->activeSelf(); }

  std::unique_ptr<boss::ServicesServer> server_;
  InternetAccess* access_ = nullptr;
  std::vector<std::string> captions_;
  // Holds a value only when it differs from the last one, so it lists the steps of the bar, not
  // its frames.
  std::vector<float> fills_;
};

TEST_F(VersionCheckTest, SameVersionLetsTheGameSceneIn) {
  Serve(plat::Os::AppVersion());
  Open("en");
  EXPECT_FALSE(UpdateButtonShown());
  EXPECT_FLOAT_EQ(access_->image->fillAmount(), 0.25f);
  Run();
  ASSERT_EQ(ActiveScene(), "SampleScene");
  // 0.7 s before the request and 2.1 s after it, then one frame.
  EXPECT_GE(plat::Time::time, 2.8f);
  EXPECT_EQ(captions_, (std::vector<std::string>{"Retrieving data...", "Loading...", "Preparing the scene..."}));
  const std::vector<float> want = {0.25f, 0.3f, 0.4f, 0.55f, 0.68f, 0.89f, 1.f};
  ASSERT_EQ(fills_.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(fills_[i], want[i]);
}

TEST_F(VersionCheckTest, GameSceneIsHeldBackWhileChecking) {
  Serve(plat::Os::AppVersion());
  Open("en");
  plat::Engine::Get().RunSeconds(0.6f, kDt);  // before the request is even sent
  EXPECT_EQ(ActiveScene(), "versioncheck");
  // The game scene is already loading before the version is known; the activation flag is what
  // holds it back.
  ASSERT_NE(access_->op, nullptr);
  EXPECT_FALSE(access_->op->allowSceneActivation);
  EXPECT_EQ(access_->op->sceneName, "SampleScene");
}

TEST_F(VersionCheckTest, DifferentVersionShowsTheUpdatePrompt) {
  Serve("9.9.9");
  Open("en");
  Run();
  EXPECT_EQ(ActiveScene(), "versioncheck");
  EXPECT_FALSE(access_->op->allowSceneActivation);
  EXPECT_TRUE(UpdateButtonShown());
  // Both bars are emptied when the game is not let in; a failed request does the same.
  EXPECT_FLOAT_EQ(access_->image->fillAmount(), 0.f);
  EXPECT_FLOAT_EQ(access_->image1->fillAmount(), 0.f);
  EXPECT_EQ(access_->Text->text(),
            "<size=45>Your version of the game is out of date. Please install an updated version\n\n"
            "<b>Installed version: </b>" + plat::Os::AppVersion() + "\n<b>Correct version:</b> 9.9.9</size>");

  ASSERT_TRUE(plat::Engine::Get().Click("UpdateButton"));
  EXPECT_EQ(plat::Os::LastOpenedUrl(), "https://store.example.invalid/boss-ladder?update=1");
}

// The served text is compared as it comes, without trimming, so a line break alone makes an equal
// version differ.
TEST_F(VersionCheckTest, VersionWithATrailingLineBreakIsOutOfDate) {
  Serve(plat::Os::AppVersion() + "\n");
  Open("ru");
  Run();
  EXPECT_TRUE(UpdateButtonShown());
  const std::string& t = access_->Text->text();
  EXPECT_EQ(t.rfind("<size=45>Ваша версия игры устарела.", 0), 0u) << t;
  // The space after the tag tells the two lines apart: the installed version has none before it,
  // the served one has. The served line break then stands right before the closing tag.
  EXPECT_NE(t.find("</b>" + plat::Os::AppVersion() + "\n"), std::string::npos) << t;
  EXPECT_NE(t.find("</b> " + plat::Os::AppVersion() + "\n</size>"), std::string::npos) << t;
}

TEST_F(VersionCheckTest, ServerTextCannotInjectTagsOrFloodTheCaption) {
  Serve("</size><size=400><color=red>HACKED</color>" + std::string(1000, 'z'));
  Open("en");
  Run();
  const std::string& t = access_->Text->text();
  // The first "</b> " with a space is the one before the served version; 5 is its length.
  std::string shown = t.substr(t.find("</b> ") + 5);
  // If the first opening bracket is already that of the closing size tag, none of the served ones
  // came through.
  EXPECT_EQ(shown.find('<'), shown.size() - std::string("</size>").size()) << "only the closing tag remains";
  EXPECT_EQ(shown.find('>'), shown.size() - 1);
  // Angle brackets are swapped for look-alike quotation marks, so the tag is shown as plain text.
  EXPECT_NE(shown.find("\u2039color=red\u203aHACKED"), std::string::npos);
  // Over 1000 served characters are cut to a short caption ending in an ellipsis. The size counts
  // bytes, and each swapped bracket takes three in UTF-8.
  EXPECT_LT(shown.size(), 260u);
  EXPECT_NE(shown.find("\u2026</size>"), std::string::npos);
}

TEST_F(VersionCheckTest, UnreachableServerShowsTheErrorAndStays) {
  ServeNothing();
  Open("en");
  Run();
  EXPECT_EQ(ActiveScene(), "versioncheck");
  EXPECT_FALSE(UpdateButtonShown());
  EXPECT_FLOAT_EQ(access_->image->fillAmount(), 0.f);
  EXPECT_FLOAT_EQ(access_->image1->fillAmount(), 0.f);
  const std::string& t = access_->Text->text();
  ASSERT_EQ(t.rfind("Error: \n", 0), 0u) << t;
  EXPECT_GT(t.size(), std::string("Error: \n").size());
  EXPECT_EQ(t.find('<'), std::string::npos);
}

TEST_F(VersionCheckTest, OfflineDeviceShowsTheErrorInRussian) {
  // The server is up with the right version, so only the offline setting can cause the error.
  Serve(plat::Os::AppVersion());
  plat::Os::SetOffline(true);
  Open("ru");
  Run();
  EXPECT_EQ(ActiveScene(), "versioncheck");
  EXPECT_EQ(access_->Text->text().rfind("Ошибка: \n", 0), 0u) << access_->Text->text();
}

// Opened first in a launch, the screen speaks the device's language.
TEST_F(VersionCheckTest, DeviceLanguageSetsTheCodeWhenNoneIsSet) {
  struct Case {
    const char* device;
    const char* preset;  // the code before the screen opens
    const char* code;    // the code after
    const char* errorPrefix;
  };
  const Case cases[] = {
      {"en_US.UTF-8", "", "en", "Error: \n"},
      {"uk_UA.UTF-8", "", "ru", "Ошибка: \n"},
      {"ru_RU.UTF-8", "en", "en", "Error: \n"},  // a code already set stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    // Open and Run add to the records, so each case clears them along with the engine.
    plat::Engine::Get().Reset();
    RegisterVersionCheckScene();
    captions_.clear();
    fills_.clear();
    plat::Os::SetLanguageOverride(c.device);
    // Every case ends in an error, whose prefix shows which language the screen used.
    ServeNothing();
    Open(c.preset);
    EXPECT_EQ(SettingOpen::language, c.code);
    Run();
    EXPECT_EQ(access_->Text->text().rfind(c.errorPrefix, 0), 0u) << access_->Text->text();
  }
}

// Korean has a code but no texts on this screen, so even an error leaves the scene's caption. With
// no code at all the error is in English.
TEST_F(VersionCheckTest, OtherLanguagesKeepTheSceneCaptionAndNoLanguageReadsEnglish) {
  plat::Os::SetLanguageOverride("fr_FR.UTF-8");  // no texts: the code stays unset
  for (const char* code : {"kr", ""}) {
    SCOPED_TRACE(code);
    plat::Engine::Get().Reset();
    RegisterVersionCheckScene();
    captions_.clear();
    fills_.clear();
    ServeNothing();
    Open(code);
    Run();
    EXPECT_EQ(SettingOpen::language, code);
    if (*code) {
      EXPECT_EQ(captions_, std::vector<std::string>{"Retrieving data..."});
    } else {
      // The scene's caption, then the error in its place.
      ASSERT_EQ(captions_.size(), 2u);
      EXPECT_EQ(captions_[1].rfind("Error: \n", 0), 0u) << captions_[1];
    }
    EXPECT_FLOAT_EQ(access_->image->fillAmount(), 0.f);
    EXPECT_FLOAT_EQ(access_->image1->fillAmount(), 0.f);
  }
  captions_.clear();
  fills_.clear();
  // An outdated version under Korean: the button appears though the caption stays. The port set
  // here and the registered scene both outlast the reset that follows.
  Serve("2.0");
  plat::Engine::Get().Reset();
  Open("kr");
  Run();
  EXPECT_EQ(access_->Text->text(), "Retrieving data...");
  EXPECT_TRUE(UpdateButtonShown());
}

}  // namespace
