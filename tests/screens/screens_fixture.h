#pragma once
// The game scene as the executable builds it, on the headless engine with a
// fixed step, a fresh store and forced random values; the statics of the
// battle and of the screens back at their starting values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/battle_fixture.h"
#include "platform/config.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "screens/custom_toggle.h"
#include "screens/game_scenes.h"
#include "screens/panel_enable.h"
#include "temp_folder.h"

namespace screentest {

using battletest::kDt;

// Starting values of what the game scene's components keep in statics.
inline void ResetSceneStatics() {
  battletest::ResetBattleStatics();
  CustomToggle::TogleMusic = CustomToggle::TogleSound = CustomToggle::TogleModeFPS = true;
  CustomToggle::TogleFPS = false;
  plat::Time::targetFrameRate = -1;
}

// The battle fixture's clean start, with the whole game scene registered.
class ScreensTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ResetSceneStatics();
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
    plat::Os::SetDataDir(tmp_.path().string());
    plat::Os::SetOffline(true);
    plat::Os::SetUrlRecorder(true);
    plat::Prefs::Open(tmp_.path().string());
    RegisterGameScenes();
  }
  void TearDown() override {
    BattleTest::TearDown();
    plat::Os::SetUrlRecorder(false);
  }

  // Loads the game scene on the store as the test left it.
  void Launch() { engine.LoadScene("SampleScene"); }

  plat::GameObject* Obj(std::string_view name) const {
    plat::GameObject* o = engine.activeScene()->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  std::string TextOf(std::string_view name) const {
    plat::GameObject* o = Obj(name);
    auto* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
  bool Shown(std::string_view name) const {
    plat::GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  PanelEnable* Tabs() const { return engine.FindObjectOfType<PanelEnable>(); }
  // The tab panel shown (1 ... 10), or 0 when none or several are.
  int ShownTab() const {
    int shown = 0;
    for (int i = 1; i <= 10; ++i)
      if (Obj("Panel" + std::to_string(i))->activeSelf()) shown = shown ? -1 : i;
    return shown < 0 ? 0 : shown;
  }

  TempFolder tmp_{"boss-screens"};
};

}  // namespace screentest
