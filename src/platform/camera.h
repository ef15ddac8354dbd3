#pragma once
// An orthographic camera looking at the world plane. World y grows upwards;
// the camera's position is the world point at the canvas centre.
#include "platform/engine.h"

namespace plat {

class Camera : public Component {
  BOSS_COMPONENT(Camera)
 public:
  static Camera* main;
  float orthographicSize = 10.f;  // half the visible world height
  Color background{0.08f, 0.09f, 0.12f, 1};

  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
  // World point -> canvas point (y down).
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 canvas) const;
  // World units -> canvas pixels.
  float PixelsPerUnit() const { return kCanvasHeight / (2.f * orthographicSize); }
};

}  // namespace plat
