#pragma once
// The camera looking at the world plane (z = 0). World y grows upwards; the
// camera's position is the world point at the canvas centre.
//
// Orthographic, it shows `orthographicSize` world units above and below the
// centre; perspective, it shows what a vertical field of view of
// `fieldOfView` degrees takes in at its distance from the plane. `aspect` is
// the width over the height of the area it draws into: in the window that is
// the letterboxed portrait canvas, whatever the window's shape, so the world
// keeps the layout's proportions.
#include <algorithm>

#include "platform/engine.h"

namespace plat {

class Camera : public Component {
  BOSS_COMPONENT(Camera)
 public:
  static Camera* main;
  bool orthographic = true;
  float orthographicSize = 10.f;  // half the visible world height
  float fieldOfView = 60.f;       // vertical, degrees
  float aspect = kCanvasWidth / kCanvasHeight;
  Color background{0.08f, 0.09f, 0.12f, 1};

  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
  // World point -> canvas point (y down). Inline: every floating text asks
  // every frame.
  Vec2 WorldToScreenPoint(Vec3 world) const {
    const Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
    const float ppu = PixelsPerUnit();
    return {kCanvasWidth / 2 + (world.x - c.x) * ppu, kCanvasHeight / 2 - (world.y - c.y) * ppu};
  }
  Vec3 ScreenToWorldPoint(Vec2 canvas) const;
  // World units (on the world plane) -> canvas pixels.
  float PixelsPerUnit() const {
    if (!orthographic) return PerspectivePixelsPerUnit();
    return kCanvasHeight / (2.f * std::max(kMinHalfHeight, orthographicSize));
  }

 private:
  // A camera standing on the plane still sees something.
  static constexpr float kMinDistance = 0.01f;
  static constexpr float kMinHalfHeight = 1e-4f;
  float PerspectivePixelsPerUnit() const;
};

}  // namespace plat
