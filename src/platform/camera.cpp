/*
 * Works out the perspective scale and turns canvas points back into world points at z = 0.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

Camera* Camera::main = nullptr;

float Camera::PerspectivePixelsPerUnit() const {
  float distance = std::max(kMinDistance, std::fabs(gameObject() ? gameObject()->position().z : 0.f));
  // Dividing by 360 halves the angle and turns degrees into radians at once: 60 degrees at
  // distance 10 gives about 5.77 units.
  float half = distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.f);
  return kCanvasHeight / (2.f * std::max(kMinHalfHeight, half));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 p) const {
  Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
  float ppu = PixelsPerUnit();
  return {c.x + (p.x - kCanvasWidth / 2) / ppu, c.y - (p.y - kCanvasHeight / 2) / ppu, 0};
}

}  // namespace plat
