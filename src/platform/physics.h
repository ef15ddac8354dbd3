#pragma once
// Picking on the world plane: objects carry a box, and a canvas point finds
// the topmost box under it. The world is flat, so a ray from the camera and a
// point query on the plane find the same object.
#include "platform/engine.h"

namespace plat {

// An axis-aligned box around its object's position, in world units.
class BoxCollider : public Component {
  BOSS_COMPONENT(BoxCollider)
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool Contains(Vec3 world) const;
};

class Physics {
 public:
  // The topmost active object whose enabled box holds the world point under
  // `canvasPos` (seen through the main camera): the highest sprite sorting
  // order, then the latest in draw order. Null without a camera or a hit.
  static GameObject* PickAt(Vec2 canvasPos);
};

}  // namespace plat
