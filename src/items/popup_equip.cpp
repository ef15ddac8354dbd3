/*
 * AddHitEquip fills in and activates the pop-up; from then on LateUpdate alone drives it from
 * curTime, and resets the counter and height before switching the object off.
 */
#include "items/popup_equip.h"

#include "platform/time.h"

void PopUpEquip::AddHitEquip(plat::Color, float, const std::string& spr, plat::Vec3 hitpos, const std::string& str) {
  hitPosition = hitpos;
  clear = {1, 1, 1, 1};
  clear3 = {1, 1, 1, 1};
  clear2 = {0, 1, 0, 1};
  lifeTime = 2.4f;
  if (About) About->SetText(str);
  if (Text1) Text1->SetText(label);
  if (_Image) _Image->sprite = spr;
  gameObject()->SetActive(true);
}

void PopUpEquip::LateUpdate() {
  const float dt = plat::Time::deltaTime;
  upPosition = upPosition + plat::Vec2{0, 1} * (speed * dt);
  // curTime is at most lifeTime here, so alpha stays within 0 to 1: at 0.6 of 2.4 s it is 0.75.
  const float a = 1.f - curTime / lifeTime;
  clear.a = clear2.a = clear3.a = a;
  if (About) About->color = clear2;
  if (Text1) Text1->color = clear;
  if (_Image) _Image->color = clear;
  if (frame) frame->color = clear;
  // The canvas grows downwards: climbing is a negative y.
  if (_RectTransform) _RectTransform->rect.anchoredPosition = {upPosition.x, -upPosition.y};
  curTime += dt;
  if (curTime > lifeTime) {
    if (_RectTransform) _RectTransform->rect.anchoredPosition = {0, 0};
    curTime = 0;
    upPosition = {0, 0};
    gameObject()->SetActive(false);
  }
}
