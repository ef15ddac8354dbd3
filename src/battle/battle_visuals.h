#pragma once
// Components that only show things: the battle background, the failed-fight
// caption's hiding, projectiles and a launcher, and effects that remove
// themselves after a lifetime or at the end of their animation.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/types.h"

namespace plat {
class SpriteRenderer;
}

class BackChange : public plat::Component {
  BOSS_COMPONENT(BackChange)

 public:
  std::vector<std::string> sprite1;  // background images
  int32_t ran = 0;
  plat::SpriteRenderer* spriteRenderer = nullptr;
  void Start() override;
  void ChangeTheDamnSprite();
};

class AnimFailed : public plat::Component {
  BOSS_COMPONENT(AnimFailed)

 public:
  plat::GameObject* FailedText = nullptr;
  void StopAnimFailed();  // end of the caption's animation
};

// A projectile: flies at its velocity and goes away after 1.8 s or when it
// reaches the boss.
class Bullet2D : public plat::Component {
  BOSS_COMPONENT(Bullet2D)

 public:
  plat::Vec2 velocity;  // world units per second
  float contactRadius = 0.6f;
  void Start() override;
  void Update() override;

 private:
  plat::Ref<plat::GameObject> target_;
};

class FireScript2D : public plat::Component {
  BOSS_COMPONENT(FireScript2D)

 public:
  const plat::Template* bullet = nullptr;
  plat::GameObject* gunPoint = nullptr;
  float speed = 10.0f;
  float fireRate = 1.0f;
  float curTimeout = 0;
  plat::Vec2 direction{0, 1};
  void Update() override { Fire(); }
  void Fire();
};

class Explosion : public plat::Component {
  BOSS_COMPONENT(Explosion)

 public:
  float life = 2.0f;
  void Start() override;
};

class Spells : public plat::Component {
  BOSS_COMPONENT(Spells)

 public:
  float deathtime = 1.0f;
  void Start() override;
};

class Effects2_DestroyEvent : public plat::Component {
  BOSS_COMPONENT(Effects2_DestroyEvent)

 public:
  void destroyEvent();
};

class Effects2_PlayEffect : public plat::Component {
  BOSS_COMPONENT(Effects2_PlayEffect)

 public:
  std::vector<const plat::Template*> m_Effects;
  std::vector<plat::Vec3> m_SpawnLocations;  // one per template, same order
  void Update() override;
};
