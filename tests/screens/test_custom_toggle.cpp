// The settings toggles: what a restore loads and writes, what a click
// changes, the frame rate, and a press that leaves the toggle.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "save/gamegps.h"
#include "screens_fixture.h"
#include "screens/tutorial_script.h"
#include "text/settings_panel.h"

namespace screentest {
namespace {

// What the store holds under the eight keys ("" when missing).
std::map<std::string, std::string> ToggleKeys() {
  std::map<std::string, std::string> out;
  // Each setting has two keys, the flag and the same name with isOn added for the widget's state.
  for (const char* k : {"TogleMusic", "TogleSound", "TogleFPS", "TogleModeFPS", "TogleMusicisOn", "TogleSoundisOn",
                        "TogleFPSisOn", "TogleModeFPSisOn"})
    out[k] = GameGPS::HasKey(k) ? GameGPS::GetString(k) : "";
  return out;
}

bool WidgetOn(const char* name) {
  // Nothing is checked for null, so the name must exist in the active scene. It also has to be
  // found while the settings panel is hidden, as it is straight after a launch.
  return plat::Engine::Get().activeScene()->Find(name)->GetComponent<plat::Toggle>()->isOn();
}

TEST_F(ScreensTest, FirstLaunchRestoresTheSceneStatesAndWritesAllEightKeys) {
  Launch();  // the settings panel is hidden: the toggles restored anyway
  EXPECT_FALSE(Obj("SettingsPanel")->activeSelf());
  EXPECT_TRUE(CustomToggle::TogleMusic);
  EXPECT_TRUE(CustomToggle::TogleSound);
  EXPECT_FALSE(CustomToggle::TogleFPS);
  EXPECT_TRUE(CustomToggle::TogleModeFPS);
  EXPECT_EQ(plat::Time::targetFrameRate, 60);
  const std::map<std::string, std::string> want = {
      {"TogleMusic", "1"},     {"TogleSound", "1"},     {"TogleFPS", "0"},     {"TogleModeFPS", "1"},
      {"TogleMusicisOn", "1"}, {"TogleSoundisOn", "1"}, {"TogleFPSisOn", "0"}, {"TogleModeFPSisOn", "1"}};
  EXPECT_EQ(ToggleKeys(), want);
}

TEST_F(ScreensTest, AStoredStateWinsOverTheStoredFlag) {
  // The saved settings of an earlier run, flags and states disagreeing.
  GameGPS::SetBool("TogleMusic", true);
  // Music has flag 1 but state 0, so the state decides and the flag key is rewritten to 0. The
  // other two settings store a state alone, and sound stores nothing and keeps its scene default
  // of on.
  GameGPS::SetBool("TogleMusicisOn", false);
  GameGPS::SetBool("TogleFPSisOn", true);
  GameGPS::SetBool("TogleModeFPSisOn", false);
  Launch();
  EXPECT_FALSE(CustomToggle::TogleMusic);
  EXPECT_TRUE(CustomToggle::TogleFPS);
  EXPECT_FALSE(CustomToggle::TogleModeFPS);
  EXPECT_TRUE(CustomToggle::TogleSound);
  // The mode flag selects the target rate: 60 when on, 40 when off.
  EXPECT_EQ(plat::Time::targetFrameRate, 40);
  EXPECT_FALSE(WidgetOn("ToggleMusic"));
  EXPECT_TRUE(WidgetOn("ToggleFPS"));
  EXPECT_EQ(GameGPS::GetString("TogleMusic"), "0");
  EXPECT_EQ(GameGPS::GetString("TogleFPS"), "1");
  EXPECT_EQ(GameGPS::GetString("TogleModeFPS"), "0");
  // The music is muted from the first frame.
  Frames(1);
  EXPECT_TRUE(plat::Audio::Recorder()->musicMuted);
}

TEST_F(ScreensTest, AClickChangesOnlyItsOwnFlagAndActsAtOnce) {
  Launch();
  Frames(1);
  // The toggles sit in the settings panel, so it must be open before they can be clicked.
  ASSERT_TRUE(engine.Click("SettingsButton"));
  struct Case {
    const char* toggle;
    bool* flag;
    const char* stateKey;
  };
  const Case cases[] = {{"ToggleFPS", &CustomToggle::TogleFPS, "TogleFPSisOn"},
                        {"ToggleMusic", &CustomToggle::TogleMusic, "TogleMusicisOn"},
                        {"ToggleSound", &CustomToggle::TogleSound, "TogleSoundisOn"},
                        {"ToggleModeFPS", &CustomToggle::TogleModeFPS, "TogleModeFPSisOn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    const bool before = *c.flag;
    // Taken before the click and then patched in two places, so comparing the whole map also
    // catches a write to another toggle's keys.
    auto keys = ToggleKeys();
    ASSERT_TRUE(engine.Click(c.toggle));
    EXPECT_EQ(*c.flag, !before);
    keys[c.stateKey] = before ? "0" : "1";
    // Dropping the last four characters, isOn, yields the flag key: TogleFPSisOn becomes TogleFPS.
    keys[std::string(c.stateKey).substr(0, std::string(c.stateKey).size() - 4)] = before ? "0" : "1";
    EXPECT_EQ(ToggleKeys(), keys) << "only the clicked toggle's flag and state change";
    auto* anim = Obj(c.toggle)->GetComponent<plat::Animator>();
    EXPECT_EQ(anim->GetBool("IsOn"), !before);
    // Checked without running a frame, so the animator must already have switched state within the
    // click.
    EXPECT_EQ(anim->currentState(), before ? "ToggleOff" : "ToggleOn");
  }
  // The loop clicked the mode toggle last, turning it from on to off; the next click brings back
  // 60.
  EXPECT_EQ(plat::Time::targetFrameRate, 40);
  ASSERT_TRUE(engine.Click("ToggleModeFPS"));
  EXPECT_EQ(plat::Time::targetFrameRate, 60);
  // The frame-rate label shows from the next frame, the music is muted.
  Frames(1);
  EXPECT_FALSE(Obj("PartyFps")->GetComponent<plat::Text>()->text().empty());
  EXPECT_TRUE(plat::Audio::Recorder()->musicMuted);
}

TEST_F(ScreensTest, AToggleOfAnotherNameDrivesNoFlagButStillLoadsAndWritesThem) {
  Launch();
  auto* extra = engine.activeScene()->CreateUI("ToggleOther");
  auto* widget = extra->AddComponent<plat::Toggle>();
  auto* ct = extra->AddComponent<CustomToggle>();
  // The widget has to be assigned before OnStart and Apply are called by hand.
  ct->toggle = widget;
  // Only the flag key changes. The launch left TogleSoundisOn at 1, so a false flag after OnStart
  // shows that this toggle loads the flag key and ignores another toggle's state.
  GameGPS::SetBool("TogleSound", false);
  ct->OnStart();
  EXPECT_FALSE(CustomToggle::TogleSound) << "loaded from its key";
  // Turned on without a callback, so that the widget disagrees with the false flags and Apply
  // alone could copy its value into one of them.
  widget->SetIsOnWithoutNotify(true);
  ct->Apply();
  EXPECT_FALSE(CustomToggle::TogleSound);
  EXPECT_FALSE(CustomToggle::TogleFPS);
  EXPECT_FALSE(GameGPS::HasKey("TogleOtherisOn"));
  EXPECT_EQ(GameGPS::GetString("TogleSound"), "0");
}

TEST_F(ScreensTest, APressThatLeavesTheToggleClicksNothingAndClearsTheSelection) {
  Launch();
  ASSERT_TRUE(engine.Click("SettingsButton"));
  Frames(1);
  plat::GameObject* toggle = Obj("ToggleSound");
  // The second point is 500 canvas units to the left, well outside the toggle.
  plat::Vec2 on = toggle->CanvasRect().Center(), off{on.x - 500, on.y};
  engine.PointerDown(on);
  Frames(1);
  EXPECT_EQ(engine.selectedObject(), toggle);
  engine.PointerMove(off);
  // Leaving once cancels the press for good: the release lands on the toggle, yet sound stays on.
  engine.PointerMove(on);  // back over it before letting go
  engine.PointerUp(on);
  Frames(1);
  EXPECT_TRUE(CustomToggle::TogleSound);
  EXPECT_EQ(engine.selectedObject(), nullptr);
  // A plain click still works.
  engine.PointerDown(on);
  engine.PointerUp(on);
  Frames(1);
  EXPECT_FALSE(CustomToggle::TogleSound);
}

TEST_F(ScreensTest, TheSettingsTutorialButtonClosesSettingsAndStartsAtPageZero) {
  // A counter above zero keeps the tutorial from opening at launch, so the step from 5 to 6 comes
  // from the button.
  GameGPS::SetInt("tutnumenter", 5);
  Launch();
  EXPECT_FALSE(Shown("TutorialPanel"));
  ASSERT_TRUE(engine.Click("SettingsButton"));
  ASSERT_TRUE(engine.Click("TutorialButton"));
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_TRUE(Shown("TutorialPanel"));
  EXPECT_EQ(engine.FindObjectOfType<TutorialScript>()->numtut, 0);
  EXPECT_EQ(GameGPS::GetInt("tutnumenter"), 6);
}

}  // namespace
}  // namespace screentest

namespace screentest {
namespace {

TEST_F(ScreensTest, SettingsAndTheTutorialCounterSurviveARelaunch) {
  Launch();
  Frames(1);
  ASSERT_TRUE(engine.Click("SettingsButton"));
  ASSERT_TRUE(engine.Click("ToggleFPS"));
  ASSERT_TRUE(engine.Click("ToggleMusic"));
  engine.NotifyQuit();  // the full save of a player closing the game
  // The flags are static and outlive a launch in this process. They are set opposite to the saved
  // values, and the store is emptied before loading, so the later checks can pass only if the save
  // on disk restores them.
  CustomToggle::TogleFPS = false;
  CustomToggle::TogleMusic = true;
  GameGPS::ReplaceData(DataState{});
  GameGPS::LoadLocal();
  Launch();
  EXPECT_TRUE(CustomToggle::TogleFPS);
  EXPECT_FALSE(CustomToggle::TogleMusic);
  // The first launch opened the tour and counted 1; the second finds that count and adds nothing.
  EXPECT_EQ(GameGPS::GetInt("tutnumenter"), 1);
  EXPECT_FALSE(Shown("TutorialPanel")) << "the tour opens by itself only once";
}

}  // namespace
}  // namespace screentest
