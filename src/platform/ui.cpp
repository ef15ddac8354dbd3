#include "platform/ui.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"

namespace plat {

bool Button::Press() {
  if (!interactable) return false;
  auto listeners = onClick;  // a listener may change the list
  for (auto& fn : listeners) fn();
  return true;
}

void Toggle::SetIsOn(bool v) {
  if (v == on_) return;
  on_ = v;
  if (v && group != 0 && gameObject() && gameObject()->parent()) {
    // Radio behaviour inside one parent: the others turn off (and say so).
    for (const auto& sib : gameObject()->parent()->children())
      if (auto* t = sib->GetComponent<Toggle>(); t && t != this && t->group == group && t->on_) t->SetIsOn(false);
  }
  auto listeners = onValueChanged;
  for (auto& fn : listeners) fn(v);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  // A toggle in a group cannot be turned off by clicking it again.
  if (group != 0 && on_) return;
  SetIsOn(!on_);
}

float ScrollView::ContentHeight() const {
  if (!content) return 0;
  return content->CanvasRect().h;
}

void ScrollView::ScrollBy(float pixels) {
  if (!content || !gameObject()) return;
  float viewH = gameObject()->CanvasRect().h;
  float maxScroll = std::max(0.f, content->rect.sizeDelta.y - viewH);
  scroll = std::clamp(scroll + pixels, 0.f, maxScroll);
  content->rect.anchoredPosition.y = -scroll;
}

void ScrollView::OnPointerDown(const PointerEvent& e) {
  dragging_ = true;
  lastY_ = e.position.y;
}

void ScrollView::Update() {
  if (!dragging_) return;
  if (!Input::GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  float y = Input::mousePosition.y;
  ScrollBy(lastY_ - y);
  lastY_ = y;
}

bool ClipRectFor(const GameObject* obj, Rect* clip) {
  for (const GameObject* o = obj->parent(); o; o = o->parent())
    if (o->GetComponent<ScrollView>()) {
      *clip = o->CanvasRect();
      return true;
    }
  return false;
}

}  // namespace plat
