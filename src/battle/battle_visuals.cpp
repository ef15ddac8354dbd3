/*
 * Runs the small visual components: most remove or hide their own object, by a timer set in Start,
 * by contact or by an animation event. Bullets also move each frame and look for the boss by the
 * spawner's name. The launcher and the effect player create objects from templates.
 */
#include "battle/battle_visuals.h"

#include "platform/input.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {
constexpr int kSpaceKey = ' ';
}

void BackChange::Start() { spriteRenderer = gameObject()->GetComponent<plat::SpriteRenderer>(); }

void BackChange::ChangeTheDamnSprite() {
  if (sprite1.empty()) return;
  // Both bounds are included: five images give 0 to 4, and the current one may come up again.
  ran = plat::Random::Int(0, static_cast<int>(sprite1.size()) - 1);
  if (spriteRenderer) spriteRenderer->sprite = sprite1[static_cast<size_t>(ran)];
}

void AnimFailed::StopAnimFailed() {
  if (FailedText) FailedText->SetActive(false);
}

void Bullet2D::Start() {
  plat::Engine::Get().Destroy(gameObject(), 1.8f);
  target_ = plat::Engine::Get().Find("SpawnBoss");
}

void Bullet2D::Update() {
  plat::Vec3 p = gameObject()->position();
  p.x += velocity.x * plat::Time::deltaTime;
  p.y += velocity.y * plat::Time::deltaTime;
  gameObject()->SetPosition(p);
  // The boss is the only solid body on the battle field.
  if (plat::GameObject* target = target_.get()) {
    plat::Vec3 t = target->position();
    float dx = t.x - p.x, dy = t.y - p.y;
    // Compares squares to avoid a root: with radius 0.6, contact begins at a squared distance of
    // 0.36.
    if (dx * dx + dy * dy <= contactRadius * contactRadius) plat::Engine::Get().Destroy(gameObject());
  }
}

void FireScript2D::Fire() {
  curTimeout += plat::Time::deltaTime;
  if (!(fireRate < curTimeout)) return;
  // Reset before the null check, so a launcher without a bullet or gun point still waits out the
  // full interval.
  curTimeout = 0;
  if (!bullet || !gunPoint) return;
  plat::GameObject* shot = plat::Engine::Get().Instantiate(*bullet, gunPoint->position());
  if (auto* b = shot ? shot->GetComponent<Bullet2D>() : nullptr) b->velocity = direction * speed;
}

void Explosion::Start() { plat::Engine::Get().Destroy(gameObject(), life); }

void Spells::Start() { plat::Engine::Get().Destroy(gameObject(), deathtime); }

void Effects2_DestroyEvent::destroyEvent() { plat::Engine::Get().Destroy(gameObject()); }

void Effects2_PlayEffect::Update() {
  if (!plat::Input::GetKeyDown(kSpaceKey)) return;
  plat::Engine& e = plat::Engine::Get();
  for (size_t i = 0; i < m_Effects.size() && i < m_SpawnLocations.size(); ++i)
    if (m_Effects[i]) e.Instantiate(*m_Effects[i], m_SpawnLocations[i]);
}
