#pragma once
// CameraConstantWidth: keeps the portrait design's width on screen whatever
// the shape of the area the camera draws into, and plays the background
// music: random tracks of a playlist one after another, each once, muted
// while the music toggle is off.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {
class AudioSource;
class Camera;
}  // namespace plat

class CameraConstantWidth : public plat::Component {
  BOSS_COMPONENT(CameraConstantWidth)

 public:
  plat::Vec2 DefaultResolution{720, 1280};
  // 0 keeps the design width, 1 the camera's own size (clamped to 0 ... 1).
  float WidthOrHeight = 0;
  std::vector<std::string> music;  // the playlist
  int curmusicplay = 0;
  float curmusicstate = 0;  // seconds since the current track started

  plat::Camera* componentCamera = nullptr;
  plat::AudioSource* audioSource = nullptr;
  float initialSize = 0;
  float targetAspect = 0;
  float initialFov = 0;
  float horizontalFov = 120;

  void Start() override;
  void Update() override;

  // Degrees of vertical view that show `hFovInDeg` across at `aspectRatio`.
  static float CalcVerticalFov(float hFovInDeg, float aspectRatio);
  void ChangeMusic();

 private:
  void PlayRandomTrack();
  void Mute();
};

// The main camera's fit (design 720 x 1280 at size 8, so the 1080 x 2400
// canvas shows the world at size 10) and the playlist of the synthesised
// tracks. Its start is pinned after what the scene pinned before (the
// settings toggles), so it mutes by the restored music flag.
CameraConstantWidth* BuildCameraFit(plat::Scene& scene, plat::Camera* camera);
