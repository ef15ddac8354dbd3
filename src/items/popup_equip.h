#pragma once
// The item-received pop-up: the item's picture and green name under a white
// label, climbing and fading until 2.4 s have been counted since it was last
// hidden. A new item while it is shown changes picture and name at once and
// keeps the height and the fade.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

class PopUpEquip : public plat::Component {
  BOSS_COMPONENT(PopUpEquip)
 public:
  float speed = 121.f;  // canvas units per second
  plat::Image* _Image = nullptr;
  plat::GameObject* _RectTransform = nullptr;  // moved by its anchored position
  plat::GameObject* Place = nullptr;
  plat::Image* frame = nullptr;
  float lifeTime = 2.4f;
  plat::Vec3 hitPosition;
  float curTime = 0;
  plat::Color clear{1, 1, 1, 1};
  plat::Color clear2{0, 1, 0, 1};
  plat::Color clear3{1, 1, 1, 1};
  plat::Vec2 upPosition;
  std::string sprite;
  plat::Text* About = nullptr;
  plat::Text* Text1 = nullptr;
  std::string label = "Get: ";  // the fixed label, one text for every language

  plat::GameObject* getTransform() const { return _RectTransform; }
  plat::Image* getImage() const { return _Image; }

  void AddHitEquip(plat::Color clearColor, float time, const std::string& spr, plat::Vec3 hitpos,
                   const std::string& str);
  void LateUpdate() override;
};
