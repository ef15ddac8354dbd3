#include "platform/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

Camera* Camera::main = nullptr;

namespace {
// A camera standing on the plane still sees something.
constexpr float kMinDistance = 0.01f;
constexpr float kMinHalfHeight = 1e-4f;
}  // namespace

float Camera::PixelsPerUnit() const {
  float half = orthographicSize;
  if (!orthographic) {
    float distance = std::max(kMinDistance, std::fabs(gameObject() ? gameObject()->position().z : 0.f));
    half = distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.f);
  }
  return kCanvasHeight / (2.f * std::max(kMinHalfHeight, half));
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
  float ppu = PixelsPerUnit();
  return {kCanvasWidth / 2 + (world.x - c.x) * ppu, kCanvasHeight / 2 - (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 p) const {
  Vec3 c = gameObject() ? gameObject()->position() : Vec3{};
  float ppu = PixelsPerUnit();
  return {c.x + (p.x - kCanvasWidth / 2) / ppu, c.y - (p.y - kCanvasHeight / 2) / ppu, 0};
}

}  // namespace plat
