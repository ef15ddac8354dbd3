#pragma once
// Floating texts: damage numbers, gold and short notes shown over a world
// point, climbing and fading over their lifetime. They come from a pool of
// texts built once per scene and reused; a request with no free text is
// dropped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/types.h"

namespace plat {
class Text;
}

class HitsComponent : public plat::Component {
  BOSS_COMPONENT(HitsComponent)

 public:
  float speed = 100;  // climb, canvas units per second
  plat::Text* _Text = nullptr;
  plat::GameObject* _RectTransform = nullptr;  // the text's object, laid out on the canvas
  float lifeTime = 0;
  plat::Vec3 hitPosition;
  float curTime = 0;
  plat::Color clear{1, 1, 1, 0};
  plat::Vec2 upPosition;

  plat::Text* getText() const { return _Text; }
  plat::GameObject* getTransform() const { return _RectTransform; }
  void SetOptions(plat::Color clearColor, float time, plat::Vec3 hitPos);

  ~HitsComponent() override;
  void Awake() override;
  void LateUpdate() override;
};

class Hits {
 public:
  inline static std::vector<HitsComponent*> sample;
  static const std::vector<HitsComponent*>& Sample() { return sample; }
  static void SetHitsComponent(std::vector<HitsComponent*> arr) { sample = std::move(arr); }

  static void AddSmth(plat::Vec3 position, std::string_view text, plat::Color color, int fontSize, float lifeTime);
  static void AddHit(plat::Vec3 position, const std::string& damage, plat::Color color, int fontSize,
                     float lifeTime);
  static void AddGold(plat::Vec3 position, const std::string& gold, plat::Color color, int fontSize,
                      float lifeTime);
  static void AddString(plat::Vec3 position, const std::string& text, plat::Color color, int fontSize,
                        float lifeTime);
  static bool IsBehind(plat::Vec3 position);
};

// Builds the pool from a template text when the scene is created.
class HitsPool : public plat::Component {
  BOSS_COMPONENT(HitsPool)

 public:
  const plat::Template* sample = nullptr;  // a text object with a HitsComponent
  int objectCount = 30;
  void Awake() override;
};
