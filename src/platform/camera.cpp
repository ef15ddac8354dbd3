#include "platform/camera.h"

namespace plat {

Camera* Camera::main = nullptr;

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
