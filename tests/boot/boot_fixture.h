#pragma once
// A clean engine, a throw-away data folder and the settings the start-up
// needs, for the loading-screen tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "shipped_cipher.h"
#include "temp_folder.h"

class BootTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    SettingOpen::language.clear();
    GameGPS::isInit = false;
    GameGPS::complete = nullptr;
    GameGPS::iAchievement = nullptr;

    plat::Os::SetDataDir(dir_.string());
    plat::Prefs::Open(dir_.string());

    plat::Config::Clear();
    UseShippedCipher();
    plat::Config::Set("gameServices.signIn", "succeed");
    plat::Os::SetOffline(true);
    plat::Os::SetUrlRecorder(true);

    // The game scene itself is other code's; an empty stand-in is enough here.
    plat::Engine::Get().RegisterScene("SampleScene", [](plat::Scene& s) { s.Create("GameSceneMarker"); });
  }

  void TearDown() override {
    plat::Engine::Get().Reset();
    plat::Os::SetLanguageOverride("");
    plat::Os::SetOffline(false);
  }

  static std::string ActiveScene() {
    auto* s = plat::Engine::Get().activeScene();
    return s ? s->name() : "";
  }

  TempFolder tmp_{"boss-boot"};
  std::filesystem::path dir_ = tmp_.path();
};
