/*
 * Turns a canvas point into a world point through the main camera, then tests it against the box
 * of each eligible object and keeps the topmost hit.
 */
#include "platform/physics.h"

#include "platform/camera.h"
#include "platform/ui.h"

namespace plat {

bool BoxCollider::Contains(Vec3 world) const {
  if (!gameObject()) return false;
  Vec3 c = gameObject()->position();
  // Depth is ignored and all four edges count as inside.
  float cx = c.x + offset.x, cy = c.y + offset.y;
  return world.x >= cx - size.x / 2 && world.x <= cx + size.x / 2 && world.y >= cy - size.y / 2 &&
         world.y <= cy + size.y / 2;
}

GameObject* Physics::PickAt(Vec2 canvasPos) {
  if (!Camera::main) return nullptr;
  Vec3 world = Camera::main->ScreenToWorldPoint(canvasPos);
  GameObject* best = nullptr;
  int bestOrder = 0;
  Engine::Get().ForEachObject([&](GameObject* o) {
    if (o->isUI || o->pendingDestroy() || !o->activeInHierarchy()) return;
    auto* box = o->GetComponent<BoxCollider>();
    if (!box || !box->enabled() || !box->Contains(world)) return;
    auto* sr = o->GetComponent<SpriteRenderer>();
    int order = sr ? sr->sortingOrder : 0;
    // On equal order the object visited later wins; one without a sprite counts as order 0.
    if (!best || order >= bestOrder) {
      best = o;
      bestOrder = order;
    }
  });
  return best;
}

}  // namespace plat
