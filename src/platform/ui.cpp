/*
 * Turns pointer input into widget state and tells the listeners. Sliders and scroll views start a
 * drag on pointer down, then follow the mouse in Update until the button is up.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"

namespace plat {

bool Button::Press() {
  if (!interactable) return false;
  auto listeners = onClick;  // a listener may change the list
  for (auto& fn : listeners) fn();
  return true;
}

// The new state is stored first, so listeners already see it. Siblings turned off notify before
// this toggle does, and their nested calls stop there because the group step runs only when
// turning on.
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

void Slider::Notify() {
  auto listeners = onValueChanged;
  for (auto& fn : listeners) fn(value_);
}

void Slider::SetFromCanvasX(float x) {
  if (!gameObject()) return;
  Rect r = gameObject()->CanvasRect();
  // A slider without width maps to the minimum. With x 300, w 400 and a range of 0 to 10, a
  // pointer at 400 gives 0.25 and so 2.5.
  float t = r.w > 0 ? std::clamp((x - r.x) / r.w, 0.f, 1.f) : 0.f;
  SetValue(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!draggable) return;
  dragging_ = true;
  SetFromCanvasX(e.position.x);
}

void Slider::Update() {
  if (!dragging_) return;
  if (!Input::GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  SetFromCanvasX(Input::mousePosition.x);
}

float ScrollView::ContentHeight() const {
  if (!content) return 0;
  return content->CanvasRect().h;
}

void ScrollView::ScrollBy(float pixels) {
  if (!content || !gameObject()) return;
  float viewH = gameObject()->CanvasRect().h;
  // Content 3000 high in a view of 1000 scrolls from 0 to 2000; content that fits is pinned at 0.
  float maxScroll = std::max(0.f, content->rect.sizeDelta.y - viewH);
  scroll = std::clamp(scroll + pixels, 0.f, maxScroll);
  content->rect.anchoredPosition.y = -scroll;
}

namespace {
float MaxScroll(const ScrollView& v) {
  if (!v.content || !v.gameObject()) return 0;
  return std::max(0.f, v.content->rect.sizeDelta.y - v.gameObject()->CanvasRect().h);
}
}  // namespace

float ScrollView::verticalNormalizedPosition() const {
  const float range = MaxScroll(*this);
  return range <= 0 ? 1.f : 1.f - scroll / range;
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
  if (!content || !gameObject()) return;
  // ScrollBy takes a distance, so the current scroll is subtracted from the target. With a range
  // of 2000, 0.75 means a scroll of 500.
  ScrollBy((1.f - std::clamp(v, 0.f, 1.f)) * MaxScroll(*this) - scroll);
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
  // Updated even when the scroll was held at a limit, so reversing the drag moves the content at
  // once.
  lastY_ = y;
}

// The search starts at the parent, so a scroll view does not clip itself. The nearest one wins,
// and clip is left untouched when none is found.
bool ClipRectFor(const GameObject* obj, Rect* clip) {
  for (const GameObject* o = obj->parent(); o; o = o->parent())
    if (o->GetComponent<ScrollView>()) {
      *clip = o->CanvasRect();
      return true;
    }
  return false;
}

}  // namespace plat
