// The camera fit's worked values and the background playlist's timing, on a
// scene of the camera alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/music_tracks.h"
#include "screens/camera_constant_width.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

// Builds small scenes with one camera and drives them frame by frame to check two jobs of
// CameraConstantWidth: resizing the view for the screen's aspect, and starting music tracks one
// after another. Build registers and loads the scene, leaving camera and fit pointing into it, so
// a test must call it before touching either. Tests then change the aspect or blend and run a
// frame before reading the result, while Rec exposes the recorded music calls. The last test
// checks the launched game's own camera instead.
class CameraTest : public ScreensTest {
 protected:
  // A scene of a camera with its fit and a playlist.
  CameraConstantWidth* Build(bool ortho, float sizeOrFov, std::vector<std::string> playlist = {"music0"}) {
    // The lambda copies the arguments but writes camera and fit through this, so both pointers
    // refer to the scene built last; a second Build replaces them.
    engine.RegisterScene("camera", [=, this](plat::Scene& s) {
      auto* o = s.Create("Main Camera");
      // Ten units back from the plane at zero, which is the distance 10 in the pixels-per-unit
      // check below.
      o->localPosition = {0, 0, -10};
      camera = o->AddComponent<plat::Camera>();
      camera->orthographic = ortho;
      camera->orthographicSize = sizeOrFov;
      camera->fieldOfView = sizeOrFov;
      o->AddComponent<plat::AudioSource>()->isMusic = true;
      fit = o->AddComponent<CameraConstantWidth>();
      fit->music = playlist;
    });
    // The builder has to run inside this call, since fit is returned right after it and the first
    // track is expected before any frame.
    engine.LoadScene("camera");
    return fit;
  }
  plat::RecordingAudio* Rec() { return plat::Audio::Recorder(); }
  plat::Camera* camera = nullptr;
  CameraConstantWidth* fit = nullptr;
};

TEST_F(CameraTest, TheFieldOfViewFormulaGivesTheWorkedValues) {
  // Turns a vertical 60 degrees at aspect 0.5625 into the horizontal angle: tan(30) * 0.5625 =
  // 0.3248, whose arctangent doubled is 35.98. Feeding that back with a screen aspect gives the
  // vertical angle for that screen.
  const float h = CameraConstantWidth::CalcVerticalFov(60, 1 / 0.5625f);
  EXPECT_NEAR(h, 35.98f, 0.01f);
  EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(h, 0.45f), 71.64f, 0.01f);
  EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(h, 0.75f), 46.83f, 0.01f);
}

TEST_F(CameraTest, AnOrthographicCameraKeepsTheDesignWidth) {
  struct Case {
    float aspect, t, size;
  };
  // At t 0 the size is 5 * 0.5625 / aspect, so 0.45 gives 6.25; at t 1 it stays 5, and 0.5 lands
  // midway at 5.625. Values of t outside 0 to 1 act as the nearer end.
  const Case cases[] = {
      {1080.f / 2400, 0, 6.25f}, {1536.f / 2048, 0, 3.75f}, {1080.f / 2400, 0.5f, 5.625f},
      {720.f / 1280, 0, 5},      {720.f / 1280, 0.7f, 5},   {1080.f / 2400, 1, 5},
      {1080.f / 2400, 3, 5},     {1080.f / 2400, -2, 6.25f}, {2.f, 0, 1.40625f},
  };
  Build(true, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aspect << " t " << c.t);
    camera->aspect = c.aspect;
    fit->WidthOrHeight = c.t;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
  }
  // A wider screen shows the same world width: the canvas spans it at both.
  camera->aspect = 1080.f / 2400;
  fit->WidthOrHeight = 0;
  Frames(1);
  const float wide = camera->aspect * 2 * camera->orthographicSize;
  camera->aspect = 1536.f / 2048;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->aspect * 2 * camera->orthographicSize, wide);
}

TEST_F(CameraTest, APerspectiveCameraKeepsItsHorizontalView) {
  Build(false, 60);
  EXPECT_NEAR(fit->horizontalFov, 35.98f, 0.01f);
  const std::pair<float, float> cases[] = {{0.45f, 71.64f}, {0.75f, 46.83f}, {0.5625f, 60.f}};
  for (auto [aspect, fov] : cases) {
    camera->aspect = aspect;
    Frames(1);
    EXPECT_NEAR(camera->fieldOfView, fov, 0.01f) << aspect;
  }
  // At 1 the height is kept instead, so the narrow aspect no longer widens the angle to 71.64.
  fit->WidthOrHeight = 1;
  camera->aspect = 0.45f;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
  // The world drawn through it: a wider view shows more per canvas pixel.
  EXPECT_NEAR(camera->PixelsPerUnit(), plat::kCanvasHeight / (2 * 10 * std::tan(30 * 3.14159265f / 180)), 0.01f);
}

TEST_F(CameraTest, ThePlaylistPlaysRandomTracksOnceEachForTheirLength) {
  // Forced before Build because the first track is picked while the scene loads; index 1 is
  // music1.
  plat::Random::ForceInt(1);
  Build(true, 5, {"music0", "music1", "music2"});
  ASSERT_EQ(Rec()->musicPlayed.size(), 1u);
  EXPECT_EQ(Rec()->musicPlayed[0].clip, "music1");
  EXPECT_FALSE(Rec()->musicPlayed[0].loop);
  EXPECT_FLOAT_EQ(Rec()->musicPlayed[0].volume, 1.f);
  const float len1 = plat::Audio::ClipLength("music1");
  EXPECT_GT(len1, 0.f);
  // The lengths must differ, or the timing bounds below could not tell which track's length was
  // waited for.
  EXPECT_NE(len1, plat::Audio::ClipLength("music0"));
  EXPECT_NE(len1, plat::Audio::ClipLength("music2"));
  // Muting from the next frame neither stops nor delays the playlist.
  CustomToggle::TogleMusic = false;
  Frames(1);
  EXPECT_TRUE(Rec()->musicMuted);
  plat::Random::ForceInt(1);
  ASSERT_TRUE(FramesUntil([&] { return Rec()->musicPlayed.size() == 2; }));
  EXPECT_EQ(Rec()->musicPlayed[1].clip, "music1") << "the same track may come again";
  EXPECT_NEAR(fit->curmusicstate, 0.f, 1e-6f) << "the excess time is dropped";
  EXPECT_GE(static_cast<float>(plat::Time::timeAsDouble), len1);
  EXPECT_LT(static_cast<float>(plat::Time::timeAsDouble), len1 + 2 * kDt);
  CustomToggle::TogleMusic = true;
  Frames(1);
  EXPECT_FALSE(Rec()->musicMuted);
}

TEST_F(CameraTest, OneTrackReplaysAndNoTrackStaysSilent) {
  Build(true, 5, {"music2"});
  const float len = plat::Audio::ClipLength("music2");
  // Plays start at about 0, len and 2 * len, which makes three; the extra half second absorbs the
  // frame by which each restart may lag.
  engine.RunSeconds(2 * len + 0.5f, kDt);
  EXPECT_EQ(Rec()->musicPlayed.size(), 3u);
  for (const auto& p : Rec()->musicPlayed) EXPECT_EQ(p.clip, "music2");

  // The recorder keeps its entries across scene loads, so the earlier plays would otherwise count
  // against the empty playlist.
  Rec()->musicPlayed.clear();
  Build(true, 5, {});
  camera->aspect = 0.45f;
  Frames(30);
  EXPECT_TRUE(Rec()->musicPlayed.empty());
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.25f);
}

TEST_F(ScreensTest, TheGameCameraShowsTheCanvasAtSizeTenAndPlaysThePlaylist) {
  Launch();
  Frames(1);
  auto* cam = plat::Camera::main;
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10.f);
  auto* rec = plat::Audio::Recorder();
  ASSERT_EQ(rec->musicPlayed.size(), 1u);
  // A positive length shows that the clip name is one the track table knows.
  EXPECT_GT(plat::MusicTrackLength(rec->musicPlayed[0].clip), 0.f);
}

}  // namespace
}  // namespace screentest
