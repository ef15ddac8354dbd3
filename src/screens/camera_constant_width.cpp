/*
 * Refits the camera to its current aspect each frame and counts playing time to know when to pick
 * the next track. Start has to run before Update, since it records the size and field of view that
 * the fitting is computed from, and it also starts the first track.
 */
#include "screens/camera_constant_width.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/music_tracks.h"
#include "platform/random.h"
#include "platform/time.h"
#include "screens/custom_toggle.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
  float hFovInRads = hFovInDeg * kDegToRad;
  // Half angles are related through their tangents: 90 degrees across at aspect 2 gives tan 45 =
  // 1, halved to 0.5, so about 53.1 degrees of height.
  float vFovInRads = 2 * std::atan(std::tan(hFovInRads / 2) / aspectRatio);
  return vFovInRads * kRadToDeg;
}

void CameraConstantWidth::Start() {
  audioSource = gameObject()->GetComponent<plat::AudioSource>();
  componentCamera = gameObject()->GetComponent<plat::Camera>();
  if (componentCamera) {
    initialSize = componentCamera->orthographicSize;
    initialFov = componentCamera->fieldOfView;
  }
  targetAspect = DefaultResolution.x / DefaultResolution.y;
  const float designAspect = 1 / targetAspect;
  // With the aspect inverted the same formula runs the other way, turning the vertical angle into
  // the horizontal one that Update then holds constant.
  horizontalFov = CalcVerticalFov(initialFov, designAspect);
  PlayRandomTrack();
  Mute();
}

void CameraConstantWidth::Update() {
  curmusicstate += plat::Time::deltaTime;
  // Repeated each frame, so a change of the music toggle is heard without the toggle knowing about
  // this component.
  Mute();
  if (plat::Camera* cam = componentCamera) {
    const float t = std::clamp(WidthOrHeight, 0.f, 1.f);
    if (cam->orthographic) {
      // Size times aspect stays constant: from size 8 at 0.5625, an aspect of 0.75 gives 6, and
      // both products are 4.5. A blend of 0.5 would then give 7.
      float w = initialSize * (targetAspect / cam->aspect);
      cam->orthographicSize = w + t * (initialSize - w);
    } else {
      float f = CalcVerticalFov(horizontalFov, cam->aspect);
      cam->fieldOfView = f + t * (initialFov - f);
    }
  }
  // An empty playlist stays silent rather than asking for a track each frame.
  if (!music.empty() &&
      curmusicstate >= plat::Audio::ClipLength(music[static_cast<size_t>(curmusicplay)]))
    ChangeMusic();
}

void CameraConstantWidth::ChangeMusic() {
  PlayRandomTrack();
  // Restarts the count even when no track could be started, so the next attempt waits a full clip
  // length.
  curmusicstate = 0;
}

void CameraConstantWidth::PlayRandomTrack() {
  if (music.empty() || !audioSource) return;
  // The previous pick is not excluded, so a track may follow itself.
  curmusicplay = plat::Random::Int(0, static_cast<int>(music.size()) - 1);
  audioSource->clip = music[static_cast<size_t>(curmusicplay)];
  audioSource->loop = false;
  audioSource->volume = 1.f;
  audioSource->Play();
}

void CameraConstantWidth::Mute() {
  if (audioSource) audioSource->SetMute(!CustomToggle::TogleMusic);
}

CameraConstantWidth* BuildCameraFit(plat::Scene& s, plat::Camera* camera) {
  if (!camera) return nullptr;
  plat::GameObject* o = camera->gameObject();
  // Set ahead of the component's start, which records this size as the base of the fit.
  camera->orthographic = true;
  camera->orthographicSize = 8;
  auto* source = o->AddComponent<plat::AudioSource>();
  source->isMusic = true;
  auto* fit = o->AddComponent<CameraConstantWidth>();
  for (const plat::MusicTrack& t : plat::kMusicTracks) fit->music.emplace_back(t.name);
  s.PinStart(fit);
  return fit;
}
