// Pointer and key input: the queued events of a frame, hit tests in draw
// order and the pointer events they raise.
#include "platform/engine.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace plat {

Vec2 Input::mousePosition;
float Input::scrollDelta = 0;
std::array<bool, Input::kButtons> Input::down_{}, Input::up_{}, Input::held_{};
std::array<int, 8> Input::keysDown_{};
int Input::keyCount_ = 0;

// ------------------------------------------------------------------- input

void Engine::PointerDown(Vec2 p, int button) { inputQueue_.push_back({0, p, 0, button}); }
void Engine::PointerUp(Vec2 p, int button) { inputQueue_.push_back({1, p, 0, button}); }
void Engine::PointerMove(Vec2 p) { inputQueue_.push_back({2, p, 0, 0}); }
void Engine::Scroll(Vec2 p, float amount) { inputQueue_.push_back({3, p, amount, 0}); }
void Engine::KeyDown(int key) { inputQueue_.push_back({4, {}, 0, key}); }

namespace {
// Raycast-target graphics take hits. A pointer handler without any image
// takes them too (a text button); one whose images are all no raycast
// target lets them through to what lies below.
bool TakesHits(const GameObject* o) {
  bool handler = false, image = false;
  for (const auto& c : o->components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
      if (g->raycastTarget) return true;
      if (dynamic_cast<const Image*>(g)) image = true;
    }
    if (c->HandlesPointer()) handler = true;
  }
  return handler && !image;
}

// Calls `fn` for every UI hit under `p`, in draw order (bottom first).
template <typename Fn>
void ForEachHit(const Scene* active, const std::vector<std::unique_ptr<GameObject>>& persistent, Vec2 p, Fn&& fn) {
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    if (!o->activeSelf() || o->pendingDestroy()) return;
    if (o->isUI && TakesHits(o) && o->CanvasRect().Contains(p)) {
      Rect clip;
      if (!ClipRectFor(o, &clip) || clip.Contains(p)) fn(o);
    }
    for (auto& ch : o->children()) walk(ch.get());
  };
  if (active)
    for (auto& r : active->roots()) walk(r.get());
  for (auto& r : persistent) walk(r.get());
}
}  // namespace

GameObject* Engine::HitTest(Vec2 p) const {
  GameObject* hit = nullptr;
  // Later in draw order is on top: keep the last match.
  ForEachHit(active_.get(), persistent_, p, [&](GameObject* o) { hit = o; });
  return hit;
}

void Engine::RaycastAll(Vec2 p, std::vector<GameObject*>* out) const {
  out->clear();
  ForEachHit(active_.get(), persistent_, p, [&](GameObject* o) { out->push_back(o); });
  std::reverse(out->begin(), out->end());
}

void Engine::SetSelectedObject(GameObject* o) {
  selected_ = o;
}

GameObject* Engine::DispatchPointer(GameObject* target, int kind, const PointerEvent& ev) {
  // The event goes to the nearest object up the hierarchy that handles pointers.
  for (GameObject* o = target; o; o = o->parent_) {
    bool handled = false;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->enabled() || !c->HandlesPointer()) continue;
      handled = true;
      switch (kind) {
        case 0: c->OnPointerDown(ev); break;
        case 1: c->OnPointerUp(ev); break;
        case 2: c->OnPointerEnter(ev); break;
        case 3: c->OnPointerExit(ev); break;
        case 4: c->OnPointerClick(ev); break;
      }
    }
    if (handled) return o;
  }
  return nullptr;
}

void Engine::RunInput() {
  Input::BeginFrame();
  auto events = std::move(inputQueue_);
  inputQueue_.clear();
  for (const auto& e : events) {
    PointerEvent ev{e.pos, 0};
    if (e.kind == 4) {
      Input::PressKey(e.key);
      continue;
    }
    Input::mousePosition = e.pos;
    if ((e.kind == 0 || e.kind == 1) && e.key != 0) {
      // Secondary buttons only set the per-frame state; UI events are the
      // primary button's.
      if (!Input::Valid(e.key)) continue;
      const size_t b = static_cast<size_t>(e.key);
      if (e.kind == 0) Input::down_[b] = Input::held_[b] = true;
      else {
        Input::up_[b] = true;
        Input::held_[b] = false;
      }
      continue;
    }
    if (e.kind == 3) {
      Input::scrollDelta += e.amount;
      if (GameObject* h = HitTest(e.pos))
        if (auto* sv = h->GetComponentInParent<ScrollView>()) sv->ScrollBy(-e.amount * 120.f);
      continue;
    }
    GameObject* h = HitTest(e.pos);
    GameObject* hov = hovered_.get();
    if (h != hov) {
      if (hov) DispatchPointer(hov, 3, ev);
      hovered_ = h;
      if (h) DispatchPointer(h, 2, ev);
    }
    if (e.kind == 0) {
      Input::down_[0] = Input::held_[0] = true;
      pressed_ = h;
      if (h) SetSelectedObject(DispatchPointer(h, 0, ev));
    } else if (e.kind == 1) {
      Input::up_[0] = true;
      Input::held_[0] = false;
      GameObject* pr = pressed_.get();
      if (pr) DispatchPointer(pr, 1, ev);
      if (pr && pr == h) DispatchPointer(h, 4, ev);
      pressed_ = nullptr;
    }
  }
}

bool Engine::Click(std::string_view objectName) {
  GameObject* o = Find(objectName);
  if (!o) return false;
  if (auto* b = o->GetComponent<Button>()) return b->isActiveAndEnabled() && b->Press();
  if (auto* t = o->GetComponent<Toggle>()) {
    if (!t->isActiveAndEnabled() || !t->interactable) return false;
    t->OnPointerClick(PointerEvent{o->CanvasRect().Center(), 0});
    return true;
  }
  return false;
}

}  // namespace plat
