// The whole game as the executable assembles it: the boot scene leads into
// the game scene, and a long stretch of random pointer input on the game
// scene neither crashes nor drives a currency below zero.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/app.h"
#include "platform/cipher.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/nrbf.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/soft_canvas.h"
#include "platform/render.h"
#include "platform/types.h"
#include "platform/ui.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"
#include "server/services_server.h"
#include "screens_fixture.h"
#include "temp_folder.h"

namespace {

constexpr float kDt = 1.f / 60.f;

class GameScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    screentest::ResetSceneStatics();
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
    plat::Os::SetDataDir(dir_.string());
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
    plat::Prefs::Open(dir_.string());
    plat::Random::Seed(2024);
    RegisterGameScenes();
  }
  TempFolder tmp_{"boss-scenes"};
  std::filesystem::path dir_ = tmp_.path();
};

TEST_F(GameScenesTest, BootLeadsIntoTheGameSceneWhichSavesOnQuitting) {
  plat::Engine& e = plat::Engine::Get();
  e.LoadScene(FirstSceneName());
  EXPECT_EQ(e.activeScene()->name(), "boot");
  e.RunSeconds(2.5f, kDt);
  ASSERT_EQ(e.activeScene()->name(), "SampleScene");
  EXPECT_NE(e.FindObjectOfType<spawnboss>(), nullptr);
  EXPECT_NE(e.FindObjectOfType<spawnenemy>(), nullptr);
  e.RunSeconds(10.f, kDt);
  EXPECT_GT(BossController::deathnum, 1);
  e.NotifyQuit();
  EXPECT_TRUE(plat::Prefs::Has("profile"));
  plat::Prefs::Open(dir_.string());
  EXPECT_TRUE(plat::Prefs::Has("profile"));
}

TEST_F(GameScenesTest, RandomPointerInputNeverCrashesNorOverspends) {
  plat::Engine& e = plat::Engine::Get();
  e.LoadScene("SampleScene");
  plat::GameObject* party = e.Find("PartyPanel");
  ASSERT_NE(party, nullptr);
  bool switchedPanel = false;
  // MONKEY_SEED explores other input sequences by hand; the suite runs seed 7.
  const char* seedEnv = std::getenv("MONKEY_SEED");
  std::mt19937 rng(seedEnv ? static_cast<unsigned>(std::atoi(seedEnv)) : 7u);
  std::uniform_real_distribution<float> x(0, plat::kCanvasWidth), y(0, plat::kCanvasHeight);
  std::uniform_int_distribution<int> action(0, 9);
  for (int frame = 0; frame < 60 * 90; ++frame) {
    plat::Vec2 p{x(rng), y(rng)};
    int a = action(rng);
    if (a >= 6) {
      // Aim at a widget that is shown and not covered, as a player would.
      std::vector<plat::GameObject*> widgets;
      e.ForEachObject([&](plat::GameObject* o) {
        if (!o->activeInHierarchy() || !(o->GetComponent<plat::Button>() || o->GetComponent<plat::Toggle>())) return;
        plat::GameObject* top = e.HitTest(o->CanvasRect().Center());
        while (top && top != o) top = top->parent();
        if (top) widgets.push_back(o);
      });
      if (!widgets.empty()) {
        p = widgets[std::uniform_int_distribution<size_t>(0, widgets.size() - 1)(rng)]->CanvasRect().Center();
        a = 0;
      }
    }
    switch (a) {
      case 0:
      case 1:
      case 2:
        e.PointerDown(p);
        e.PointerUp(p);
        break;
      case 3:  // a double click inside one frame
        e.PointerDown(p);
        e.PointerUp(p);
        e.PointerDown(p);
        e.PointerUp(p);
        break;
      case 4:
        e.PointerDown(p);
        e.PointerMove({p.x, p.y + 200});
        e.PointerUp({p.x, p.y + 200});
        break;
      case 5:
        e.Scroll(p, action(rng) < 5 ? 1.f : -1.f);
        break;
      default:
        break;
    }
    e.Frame(kDt);
    switchedPanel = switchedPanel || !party->activeInHierarchy();
    ASSERT_GE(spawnboss::coins, 0) << "frame " << frame;
    ASSERT_GE(spawnboss::gems, 0) << "frame " << frame;
  }
  EXPECT_EQ(e.activeScene()->name(), "SampleScene");
  // The clicks did reach the game: gold was spent on members, jobs or spells,
  // or at least the tab row switched the panel they land on (with four
  // panels to wander through, a run may never afford anything).
  int bought = static_cast<int>(spawnenemy::nummobs) + Quests::questcount;
  for (int32_t level : Skills::lvl) bought += level;
  EXPECT_TRUE(bought > 0 || switchedPanel);
}

// A fresh process on the same data folder, as far as the store is concerned.
void NewLaunch(const std::filesystem::path& dir) {
  plat::Engine::Get().Reset();
  GameGPS::isInit = false;
  GameGPS::localLoaded = false;
  battletest::ResetBattleStatics();  // also empties the store
  plat::Prefs::Open(dir.string());
  RegisterGameScenes();
}

// The stage and play time in the save on disk.
std::pair<int, float> SavedGame() {
  DataState state;
  std::string error;
  EXPECT_TRUE(GameGPS::DecodeBlob(plat::Prefs::GetString("profile"), state, error)) << error;
  GameGPS::ReplaceData(std::move(state));
  return {GameGPS::GetInt("deathnum"), GameGPS::data.realtimeSinceStartup};
}

// The version-check screen does not start the store; the game scene it
// leads to must still continue the stored game.
TEST_F(GameScenesTest, ALaunchThroughTheVersionCheckContinuesTheStoredGame) {
  plat::AppOptions run;
  run.headless = true;
  run.seconds = 70;
  NewLaunch(dir_);
  plat::Engine::Get().LoadScene(FirstSceneName());
  ASSERT_EQ(plat::RunHeadless(run), 0);
  auto [stage, played] = SavedGame();
  ASSERT_GT(stage, 3);
  ASSERT_GT(played, 5.f);

  boss::ServicesServer server(boss::ServicesOptions{plat::Os::AppVersion(), {}});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  plat::Config::Set("services.scheme", "http");
  plat::Config::Set("services.host", "127.0.0.1");
  plat::Config::Set("services.port", port);
  plat::Os::SetOffline(false);
  NewLaunch(dir_);
  plat::Engine::Get().LoadScene("versioncheck");
  run.seconds = 10;
  ASSERT_EQ(plat::RunHeadless(run), 0);
  server.Stop();
  ASSERT_EQ(plat::Engine::Get().activeScene()->name(), "SampleScene");
  EXPECT_FALSE(GameGPS::isInit);
  plat::Prefs::Open(dir_.string());
  auto [stageAfter, playedAfter] = SavedGame();
  EXPECT_GE(stageAfter, stage);
  EXPECT_NEAR(playedAfter, played + 10.f, 0.5f);
}

// Signed in, every save uploads: the one at quit too, although its upload
// steps arrive after the last frame.
// The window keeps its frame and paints again only where something
// changed; over a stretch of play through every tab that frame stays the one
// a whole new painting of the scene makes.
TEST_F(GameScenesTest, TheKeptWindowFrameStaysTheWholeScene) {
  plat::Engine& e = plat::Engine::Get();
  e.LoadScene("SampleScene");
  const char* const presses[] = {"TabButton2", "TabButton3",      "TabButton4",     "TabButton5",
                                 "TabButton1", "AllButtonsButton", "SpellFoldButton", "SpellFoldButton"};
  softcanvas::SoftCanvas kept(450, 1000);
  size_t next = 0;
  for (int frame = 1; frame <= 60 * 20; ++frame) {
    e.Frame(kDt);
    kept.Draw();
    if (frame % 20 == 0) {
      softcanvas::SoftCanvas whole(450, 1000);
      whole.Draw();
      ASSERT_EQ(kept.Differences(whole), 0) << "pixels differ at frame " << frame;
    }
    if (frame % 120 == 0 && next < std::size(presses)) e.Click(presses[next++]);
  }
  EXPECT_EQ(next, std::size(presses));
}

TEST_F(GameScenesTest, TheQuitSaveReachesTheCloudCopy) {
  plat::Os::SetOffline(false);
  plat::Config::Set("gameServices.signIn", "succeed");
  plat::Config::Set("services.port", 1);  // no services server: the clock requests fail at once
  plat::GameServices::ResetForTest();
  NewLaunch(dir_);
  plat::Engine::Get().LoadScene(FirstSceneName());
  plat::AppOptions run;
  run.headless = true;
  run.seconds = 70;
  ASSERT_EQ(plat::RunHeadless(run), 0);
  EXPECT_TRUE(GameGPS::IsSignedIn());

  auto text = plat::ReadFile(plat::GameServices::Folder() + "/saves/profile.json");
  ASSERT_TRUE(text);
  auto cloud = nlohmann::json::parse(*text);
  EXPECT_NEAR(cloud["playedTimeMs"].get<double>(), 70000.0, 20.0);
  std::string bytes;
  ASSERT_TRUE(plat::cipher::Base64Decode(cloud["data"].get<std::string>(), bytes));
  EXPECT_TRUE(plat::nrbf::ReadString(std::vector<uint8_t>(bytes.begin(), bytes.end())) ==
              plat::Prefs::GetString("profile"));
  EXPECT_EQ(plat::MainQueue::ExitHolds(), 0);
  plat::GameServices::ResetForTest();
}

}  // namespace
