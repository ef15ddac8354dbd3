#include "platform/engine.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "platform/ads.h"
#include "platform/anim.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace plat {

float Time::deltaTime = 0;
float Time::time = 0;
double Time::timeAsDouble = 0;
float Time::realtimeSinceStartup = 0;
int64_t Time::frameCount = 0;
int Time::targetFrameRate = -1;
int Time::vSyncCount = 1;

Vec2 Input::mousePosition;
float Input::scrollDelta = 0;
std::array<bool, Input::kButtons> Input::down_{}, Input::up_{}, Input::held_{};
std::array<int, 8> Input::keysDown_{};
int Input::keyCount_ = 0;

namespace detail {
int64_t CurrentFrame() { return Time::frameCount; }
double CurrentTime() { return Time::timeAsDouble; }
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an exception");
  }
}

struct RoutineRec {
  Component* owner;
  uint64_t id;
  Routine::Handle h;
  bool running = false;
  bool dead = false;
};

struct TimerRec {
  Component* owner;
  uint64_t id;
  std::function<void()> fn;
  double next;
  double interval;  // <= 0: once
  bool dead = false;
};

// ---------------------------------------------------------------- Component

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (registered_) Engine::Get().Refresh(this);
  if (object_ && object_->live_ && object_->activeInHierarchy()) {
    if (on)
      OnEnable();
    else
      OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

std::string Component::str() const {
  return (object_ ? object_->name.str() : std::string("null")) + " (" + TypeName() + ")";
}

uint64_t Component::StartRoutine(Routine r) { return Engine::Get().AddRoutine(this, r.Release()); }
void Component::StopRoutine(uint64_t id) { Engine::Get().StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(this); }
uint64_t Component::InvokeRepeating(std::function<void()> fn, float firstDelay, float interval) {
  return Engine::Get().AddTimer(this, std::move(fn), firstDelay, interval > 0 ? interval : 0.0001f);
}
uint64_t Component::Invoke(std::function<void()> fn, float delay) {
  return Engine::Get().AddTimer(this, std::move(fn), delay, 0);
}
void Component::CancelInvoke(uint64_t id) { Engine::Get().CancelTimer(this, id); }
void Component::CancelInvoke() { Engine::Get().CancelTimers(this); }

// -------------------------------------------------------------- ObjectLabel

ObjectLabel::ObjectLabel(GameObject* owner, bool isTag, std::string text)
    : owner_(owner), isTag_(isTag), text_(std::move(text)) {
  Engine::Get().IndexLabel(isTag_, text_, owner_);
}

ObjectLabel::~ObjectLabel() { Engine::Get().UnindexLabel(isTag_, text_, owner_); }

ObjectLabel& ObjectLabel::operator=(std::string text) {
  if (text == text_) return *this;
  Engine& e = Engine::Get();
  e.UnindexLabel(isTag_, text_, owner_);
  text_ = std::move(text);
  e.IndexLabel(isTag_, text_, owner_);
  return *this;
}

std::ostream& operator<<(std::ostream& os, const ObjectLabel& l) { return os << l.str(); }

// --------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n)
    : name(this, false, std::move(n)), tag(this, true, std::string()), life_(std::make_shared<int>(0)) {}

GameObject::~GameObject() {
  life_.reset();
  children_.clear();
  for (auto& c : components_) {
    Engine::Get().StopRoutines(c.get());
    Engine::Get().CancelTimers(c.get());
    Engine::Get().Unregister(c.get());
  }
  components_.clear();
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  bool was = inHierarchy_;
  active_ = on;
  RefreshHierarchy();
  NotifyActiveChanged(was);
}

void GameObject::RefreshHierarchy() {
  bool now = active_ && (!parent_ || parent_->inHierarchy_);
  if (now == inHierarchy_) return;
  inHierarchy_ = now;
  for (auto& c : components_)
    if (c->registered_) Engine::Get().Refresh(c.get());
  for (auto& ch : children_) ch->RefreshHierarchy();
}

void GameObject::NotifyActiveChanged(bool wasActive) {
  if (!live_) return;
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o != this && !o->active_) continue;
    for (auto& c : o->components_) {
      if (!c->enabled_ || !c->awoken_) continue;
      if (now)
        c->OnEnable();
      else
        c->OnDisable();
    }
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
}

Vec3 GameObject::position() const {
  Vec3 p = localPosition;
  for (const GameObject* o = parent_; o; o = o->parent_) p = p + o->localPosition;
  return p;
}

void GameObject::SetPosition(Vec3 world) {
  Vec3 base = parent_ ? parent_->position() : Vec3{};
  localPosition = world - base;
}

Rect GameObject::CanvasRect() const {
  Rect pr = parent_ && parent_->isUI ? parent_->CanvasRect() : Rect{0, 0, kCanvasWidth, kCanvasHeight};
  const RectTransform& t = rect;
  float ax0 = pr.x + t.anchorMin.x * pr.w, ay0 = pr.y + t.anchorMin.y * pr.h;
  float ax1 = pr.x + t.anchorMax.x * pr.w, ay1 = pr.y + t.anchorMax.y * pr.h;
  float w = (ax1 - ax0) + t.sizeDelta.x, h = (ay1 - ay0) + t.sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y;
  float s = localScale;
  return {px - w * s * t.pivot.x, py - h * s * t.pivot.y, w * s, h * s};
}

void GameObject::SetBox(float x, float y, float w, float h) {
  isUI = true;
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {x, y};
  rect.sizeDelta = {w, h};
}

void GameObject::Stretch(float left, float top, float right, float bottom) {
  isUI = true;
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {left, top};
  rect.sizeDelta = {-(left + right), -(top + bottom)};
}

Vec2 GameObject::CanvasPosition() const {
  Rect r = CanvasRect();
  return {r.x + r.w * rect.pivot.x, r.y + r.h * rect.pivot.y};
}

void GameObject::SetCanvasPosition(Vec2 p) {
  Vec2 now = CanvasPosition();
  rect.anchoredPosition = rect.anchoredPosition + (p - now);
}

Vec2 GameObject::LocalCanvasPosition() const {
  Vec2 base = parent_ && parent_->isUI ? parent_->CanvasPosition() : Vec2{};
  return CanvasPosition() - base;
}

void GameObject::SetLocalCanvasPosition(Vec2 p) {
  Vec2 base = parent_ && parent_->isUI ? parent_->CanvasPosition() : Vec2{};
  SetCanvasPosition(base + p);
}

std::array<Vec2, 4> GameObject::CanvasCorners() const {
  Rect r = CanvasRect();
  return {Vec2{r.x, r.y + r.h}, Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}};
}

void GameObject::SetParentKeepCanvas(GameObject* newParent) {
  Vec2 at = CanvasPosition();
  SetParent(newParent);
  SetCanvasPosition(at);
}

std::string GameObject::str() const { return name + " (GameObject)"; }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (live_) {
    Engine& e = Engine::Get();
    e.Register(raw);
    raw->awoken_ = true;
    raw->Awake();
    if (activeInHierarchy() && raw->enabled_) raw->OnEnable();
    e.QueueStart(raw);
  }
}

GameObject* GameObject::AddChild(const std::string& childName) {
  auto child = std::make_unique<GameObject>(childName);
  GameObject* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  raw->isUI = isUI;
  raw->inHierarchy_ = inHierarchy_;
  children_.push_back(std::move(child));
  raw->live_ = live_;
  return raw;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& ch : children_) {
    if (ch->name == childName) return ch.get();
    if (auto* f = ch->FindChild(childName)) return f;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_ || newParent == this) return;
  std::unique_ptr<GameObject> self;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        v.erase(it);
        return true;
      }
    return false;
  };
  if (parent_)
    take(parent_->children_);
  else if (scene_)
    take(scene_->roots_);
  if (!self) return;
  Vec3 world = position();
  parent_ = newParent;
  if (newParent) {
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else if (scene_) {
    scene_->roots_.push_back(std::move(self));
  }
  RefreshHierarchy();
  SetPosition(world);
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

GameObject* Template::Prototype() const {
  if (!proto && build) proto = build();
  return proto.get();
}

// -------------------------------------------------------------------- Scene

GameObject* Scene::Create(const std::string& name, GameObject* parent) {
  if (parent) return parent->AddChild(name);
  auto obj = std::make_unique<GameObject>(name);
  GameObject* raw = obj.get();
  raw->scene_ = this;
  roots_.push_back(std::move(obj));
  return raw;
}

void Scene::ForEach(const std::function<void(GameObject*)>& fn) const {
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    fn(o);
    for (auto& ch : o->children_) walk(ch.get());
  };
  for (auto& r : roots_) walk(r.get());
}

GameObject* Scene::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEach([&](GameObject* o) {
    if (!found && o->name == name) found = o;
  });
  return found;
}

GameObject* Scene::Canvas() {
  if (!canvas_) {
    canvas_ = Create("Canvas");
    canvas_->isUI = true;
    canvas_->Stretch();
  }
  return canvas_;
}

GameObject* Scene::CreateUI(const std::string& name, GameObject* parent) {
  GameObject* o = (parent ? parent : Canvas())->AddChild(name);
  o->isUI = true;
  return o;
}

// ------------------------------------------------------------------- Engine

Engine::Engine() = default;

Engine& Engine::Get() {
  static Engine* e = new Engine();  // never destroyed: statics may still use it at exit
  return *e;
}

void Engine::Reset() {
  active_.reset();
  persistent_.clear();
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  timers_.clear();
  components_.clear();
  for (auto& l : runLists_) l.items.clear();
  pendingStarts_.clear();
  destroyQueue_.clear();
  Camera::main = nullptr;
  templates_.clear();
  pendingLoad_.reset();
  inputQueue_.clear();
  pressed_ = hovered_ = selected_ = nullptr;
  quitRequested_ = false;
  quitNotified_ = false;
  Time::deltaTime = 0;
  Time::time = 0;
  Time::timeAsDouble = 0;
  Time::realtimeSinceStartup = 0;
  Time::frameCount = 0;
  AdNetwork::DropPending();
}

void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  builders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

void Engine::LoadScene(const std::string& name) { ActivateScene(name); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  op->progress = 0.1f;
  pendingLoad_ = op;
  return op;
}

std::vector<Component*> Engine::Awaken(const std::vector<GameObject*>& roots) {
  // Scene order: depth first over the roots, each object's components in order.
  std::vector<Component*> order;
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    o->live_ = true;
    for (auto& c : o->components_) order.push_back(c.get());
    for (auto& ch : o->children_) walk(ch.get());
  };
  for (GameObject* r : roots) walk(r);
  for (Component* c : order) Register(c);
  for (Component* c : order) {
    c->awoken_ = true;
    c->Awake();
  }
  for (Component* c : order)
    if (c->enabled_ && c->object_->inHierarchy_) c->OnEnable();
  return order;
}

void Engine::ActivateScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("scene not found: " + name);
    return;
  }
  if (active_) {
    // Persistent objects survive; everything else ends now.
    std::vector<GameObject*> all;
    for (auto& r : active_->roots_) CollectDestroy(r.get(), all);
    for (GameObject* o : all)
      for (auto& c : o->components_)
        if (c->awoken_) c->OnDestroy();
    active_.reset();
  }
  auto scene = std::make_unique<Scene>(name);
  Scene* s = scene.get();
  active_ = std::move(scene);
  building_ = true;
  it->second(*s);
  building_ = false;
  std::vector<GameObject*> roots;
  for (auto& r : s->roots_) roots.push_back(r.get());
  std::vector<Component*> order = Awaken(roots);
  // Starts: pinned first, then scene order; every component, shown or not.
  auto start = [this](Component* c) {
    if (c->started_) return;
    c->started_ = true;
    Refresh(c);
    c->Start();
  };
  for (Component* c : s->pinned_) start(c);
  for (Component* c : order) start(c);
  char line[160];
  std::snprintf(line, sizeof line, "scene \"%s\" loaded at %.2f s", name.c_str(), Time::timeAsDouble);
  Log::Info(line);
}

void Engine::Register(Component* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->seq_ = nextSeq_++;
  if (dynamic_cast<Animator*>(c)) c->phases_ |= kPhaseAnimation;
  c->slot_ = components_.size();
  components_.push_back(c);
  Refresh(c);
}

void Engine::Unregister(Component* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  Refresh(c);
  if (c->slot_ < components_.size() && components_[c->slot_] == c) {
    components_[c->slot_] = nullptr;  // compacted after the frame
    holes_ = true;
  }
  // Only a start still queued is forgotten; one already taken by the frame's
  // start step is passed over there (its object is being destroyed).
  if (c->startSlot_ < pendingStarts_.size() && pendingStarts_[c->startSlot_] == c)
    pendingStarts_[c->startSlot_] = nullptr;
}

void Engine::Refresh(Component* c) {
  const GameObject* o = c->object_;
  bool runs = c->registered_ && c->started_ && c->enabled_ && o && !o->pendingDestroy_ && o->inHierarchy_;
  uint8_t want = runs ? c->phases_ : 0;
  if (want == c->listed_) return;
  static constexpr uint8_t kBits[kRunLists] = {kPhaseUpdate, kPhaseLateUpdate, kPhaseAnimation};
  auto bySeq = [](const Component* a, uint64_t seq) { return a->seq_ < seq; };
  for (int i = 0; i < kRunLists; ++i) {
    if (((want ^ c->listed_) & kBits[i]) == 0) continue;
    RunList& l = runLists_[i];
    auto it = std::lower_bound(l.items.begin(), l.items.end(), c->seq_, bySeq);
    if (want & kBits[i])
      l.items.insert(it, c);
    else if (it != l.items.end() && *it == c)
      l.items.erase(it);
    ++l.edits;
  }
  c->listed_ = want;
}

template <typename Step>
void Engine::RunPass(int which, Step step) {
  // Components registered from here on wait for the next frame, as before
  // the lists existed: the pass ends at the first of them.
  const uint64_t boundary = nextSeq_;
  RunList& l = runLists_[which];
  uint64_t seen = l.edits, last = 0;
  size_t i = 0;
  for (;;) {
    if (l.edits != seen) {
      // A step changed the list: resume right after the last component run.
      seen = l.edits;
      i = static_cast<size_t>(std::upper_bound(l.items.begin(), l.items.end(), last,
                                               [](uint64_t seq, const Component* c) { return seq < c->seq_; }) -
                              l.items.begin());
    }
    if (i >= l.items.size()) return;
    Component* c = l.items[i++];
    if (c->seq_ >= boundary) return;
    last = c->seq_;
    step(c);
  }
}

void Engine::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  c->startSlot_ = pendingStarts_.size();
  pendingStarts_.push_back(c);
}

void Engine::RunPendingStarts() {
  // Starts may create objects; those start in the next frame.
  std::vector<Component*> now;
  now.swap(pendingStarts_);
  for (Component* c : now) {
    if (!c || c->started_ || c->object_->pendingDestroy_) continue;
    c->started_ = true;
    Refresh(c);
    c->Start();
  }
}

void Engine::Frame(float dt) {
  inFrame_ = true;
  Time::deltaTime = dt;
  Time::timeAsDouble += dt;
  // The single-precision views are taken from the double clock, never
  // summed themselves: a float sum of 1/60 s steps loses seconds within an
  // hour and stops advancing after a few days.
  Time::time = static_cast<float>(Time::timeAsDouble);
  Time::realtimeSinceStartup = Time::time;
  Time::frameCount += 1;
  AdNetwork::CatchUp(Time::timeAsDouble);
  MainQueue::Drain();
  RunPendingStarts();
  RunInput();
  RunPass(kUpdateList, [](Component* c) { c->Update(); });
  RunTimers();
  RunRoutines(false);
  RunAnimation();
  RunPass(kLateUpdateList, [](Component* c) { c->LateUpdate(); });
  RunRoutines(true);
  RunDestroys();
  if (holes_) {
    size_t kept = 0;
    for (Component* c : components_)
      if (c) {
        c->slot_ = kept;
        components_[kept++] = c;
      }
    components_.resize(kept);
    holes_ = false;
  }
  if (pendingLoad_ && pendingLoad_->allowSceneActivation) {
    auto op = pendingLoad_;
    pendingLoad_.reset();
    ActivateScene(op->sceneName);
    op->progress = 1.f;
    op->isDone = true;
  } else if (pendingLoad_) {
    pendingLoad_->progress = 0.9f;
  }
  inFrame_ = false;
}

void Engine::RunFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) Frame(dt);
}

void Engine::RunSeconds(float seconds, float dt) {
  double target = Time::timeAsDouble + seconds;
  while (Time::timeAsDouble + dt * 0.5 < target) Frame(dt);
}

// ------------------------------------------------------------- templates

void Engine::RegisterTemplate(const std::string& name, const std::string& folder,
                              std::function<std::unique_ptr<GameObject>()> build) {
  Template t;
  t.name = name;
  t.folder = folder;
  t.build = std::move(build);
  static int registered = 0;
  t.order = ++registered;
  templates_[name] = std::move(t);
}

const Template* Engine::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

std::vector<const Template*> Engine::TemplatesIn(const std::string& folder) const {
  std::vector<const Template*> out;
  for (const auto& [n, t] : templates_)
    if (t.folder == folder) out.push_back(&t);
  std::sort(out.begin(), out.end(), [](const Template* a, const Template* b) { return a->order < b->order; });
  return out;
}

GameObject* Engine::Instantiate(const Template& t, Vec3 position, GameObject* parent) {
  if (!t.build) return nullptr;
  auto obj = t.build();
  if (!obj) return nullptr;
  obj->localPosition = {};
  GameObject* raw = Adopt(std::move(obj), parent);
  raw->SetPosition(position);
  return raw;
}

GameObject* Engine::Adopt(std::unique_ptr<GameObject> obj, GameObject* parent) {
  GameObject* raw = obj.get();
  if (!active_) active_ = std::make_unique<Scene>("empty");
  if (parent) {
    raw->parent_ = parent;
    raw->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(obj));
    raw->RefreshHierarchy();
  } else {
    raw->SetSceneRecursive(active_.get());
    active_->roots_.push_back(std::move(obj));
  }
  if (building_) return raw;  // awoken with the rest of the scene
  for (Component* c : Awaken({raw})) QueueStart(c);
  return raw;
}

// -------------------------------------------------------------- destroying

void Engine::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->pendingDestroy_) return;
  if (delay <= 0) {
    std::vector<GameObject*> all;
    CollectDestroy(obj, all);
    for (GameObject* o : all) MarkDestroyed(o);
    if (!inFrame_) {
      DestroyNow(obj);
      return;
    }
  }
  destroyQueue_.push_back({obj, obj->LifeToken(), delay <= 0 ? -1.0 : Time::timeAsDouble + delay});
}

void Engine::MarkDestroyed(GameObject* o) {
  if (o->pendingDestroy_) return;
  o->pendingDestroy_ = true;
  for (auto& c : o->components_)
    if (c->registered_) Refresh(c.get());
}

void Engine::CollectDestroy(GameObject* obj, std::vector<GameObject*>& out) {
  out.push_back(obj);
  for (auto& ch : obj->children_) CollectDestroy(ch.get(), out);
}

void Engine::DestroyNow(GameObject* obj) {
  std::vector<GameObject*> all;
  CollectDestroy(obj, all);
  for (GameObject* o : all) {
    MarkDestroyed(o);
    for (auto& c : o->components_)
      if (c->awoken_) c->OnDestroy();
  }
  std::unique_ptr<GameObject> holder;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->get() == obj) {
        holder = std::move(*it);
        v.erase(it);
        return;
      }
  };
  if (obj->parent_)
    take(obj->parent_->children_);
  else {
    if (active_) take(active_->roots_);
    if (!holder) take(persistent_);
  }
  if (obj == pressed_) pressed_ = nullptr;
  if (obj == hovered_) hovered_ = nullptr;
  if (obj == selected_) selected_ = nullptr;
  holder.reset();  // unregisters components, ends routines and timers
}

void Engine::RunDestroys() {
  // An entry's object may be gone already: destroyed twice, inside another
  // destroyed object, or with the scene it belonged to.
  std::vector<PendingDestroy> due, keep;
  for (auto& d : destroyQueue_) {
    if (d.life.expired()) continue;
    (d.at < 0 || Time::timeAsDouble >= d.at ? due : keep).push_back(std::move(d));
  }
  destroyQueue_ = std::move(keep);
  for (auto& d : due)
    if (!d.life.expired()) DestroyNow(d.obj);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->parent_ || !active_) return;
  for (auto it = active_->roots_.begin(); it != active_->roots_.end(); ++it)
    if (it->get() == obj) {
      persistent_.push_back(std::move(*it));
      active_->roots_.erase(it);
      obj->SetSceneRecursive(nullptr);
      obj->kept_ = true;
      return;
    }
}

// ------------------------------------------------------------------ lookup

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    fn(o);
    for (auto& ch : o->children_) walk(ch.get());
  };
  if (active_) active_->ForEach(fn);
  for (auto& r : persistent_) walk(r.get());
}

void Engine::IndexLabel(bool isTag, const std::string& text, GameObject* o) {
  if (!text.empty()) (isTag ? tags_ : names_)[text].push_back(o);
}

void Engine::UnindexLabel(bool isTag, const std::string& text, GameObject* o) {
  if (text.empty()) return;
  LabelIndex& index = isTag ? tags_ : names_;
  auto it = index.find(text);
  if (it == index.end()) return;
  auto& v = it->second;
  auto pos = std::find(v.begin(), v.end(), o);
  if (pos != v.end()) v.erase(pos);
  if (v.empty()) index.erase(it);
}

bool Engine::InPlay(const GameObject* o) const {
  while (o->parent_) o = o->parent_;
  return o->kept_ || (active_ && o->scene_ == active_.get());
}

bool Engine::Precedes(const GameObject* a, const GameObject* b) const {
  // Draw order is depth first: the active scene's roots, then the kept ones.
  auto chain = [](const GameObject* o) {
    std::vector<const GameObject*> c;
    for (; o; o = o->parent_) c.push_back(o);
    std::reverse(c.begin(), c.end());
    return c;
  };
  auto place = [](const std::vector<std::unique_ptr<GameObject>>& v, const GameObject* o) {
    return static_cast<size_t>(std::find_if(v.begin(), v.end(), [o](const auto& p) { return p.get() == o; }) -
                               v.begin());
  };
  auto ca = chain(a), cb = chain(b);
  if (ca[0] != cb[0]) {
    auto rootPlace = [&](const GameObject* r) {
      return r->kept_ ? (active_ ? active_->roots_.size() : 0) + place(persistent_, r) : place(active_->roots_, r);
    };
    return rootPlace(ca[0]) < rootPlace(cb[0]);
  }
  size_t i = 1;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  if (i == ca.size() || i == cb.size()) return ca.size() < cb.size();  // an ancestor comes first
  const auto& siblings = ca[i - 1]->children_;
  return place(siblings, ca[i]) < place(siblings, cb[i]);
}

template <typename Keep>
std::vector<GameObject*> Engine::Lookup(bool isTag, std::string_view text, bool firstOnly, Keep keep) const {
  std::vector<GameObject*> out;
  if (text.empty()) {
    // Unlabelled objects are not indexed: search them the long way.
    ForEachObject([&](GameObject* o) {
      if ((isTag ? o->tag : o->name).empty() && keep(o) && !(firstOnly && !out.empty())) out.push_back(o);
    });
    return out;
  }
  const LabelIndex& index = isTag ? tags_ : names_;
  auto it = index.find(text);
  if (it == index.end()) return out;
  for (GameObject* o : it->second)
    if (keep(o) && InPlay(o)) out.push_back(o);
  auto before = [this](const GameObject* x, const GameObject* y) { return Precedes(x, y); };
  if (firstOnly && out.size() > 1) {
    GameObject* first = *std::min_element(out.begin(), out.end(), before);
    out.assign(1, first);
  } else if (out.size() > 1) {
    std::sort(out.begin(), out.end(), before);
  }
  return out;
}

namespace {
bool Shown(const GameObject* o) { return o->activeInHierarchy() && !o->pendingDestroy(); }
bool NotDestroyed(const GameObject* o) { return !o->pendingDestroy(); }
GameObject* FirstOf(const std::vector<GameObject*>& v) { return v.empty() ? nullptr : v.front(); }
}  // namespace

GameObject* Engine::Find(std::string_view name) const { return FirstOf(Lookup(false, name, true, Shown)); }

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  return FirstOf(Lookup(false, name, true, NotDestroyed));
}

GameObject* Engine::FindWithTag(std::string_view tag) const { return FirstOf(Lookup(true, tag, true, Shown)); }

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const { return Lookup(true, tag, false, Shown); }

// ----------------------------------------------------------- notifications

void Engine::NotifyPause(bool paused) {
  auto copy = components_;
  for (Component* c : copy)
    if (c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::NotifyFocus(bool focused) {
  auto copy = components_;
  for (Component* c : copy)
    if (c && c->awoken_) c->OnApplicationFocus(focused);
}

void Engine::NotifyQuit() {
  quitRequested_ = true;
  quitNotified_ = true;
  auto copy = components_;
  for (Component* c : copy)
    if (c && c->awoken_) c->OnApplicationQuit();
}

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
  selectedToken_ = o ? o->LifeToken() : std::weak_ptr<int>{};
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
    GameObject* hov = hoveredToken_.expired() ? nullptr : hovered_;
    if (h != hov) {
      if (hov) DispatchPointer(hov, 3, ev);
      hovered_ = h;
      hoveredToken_ = h ? h->LifeToken() : std::weak_ptr<int>{};
      if (h) DispatchPointer(h, 2, ev);
    }
    if (e.kind == 0) {
      Input::down_[0] = Input::held_[0] = true;
      pressed_ = h;
      pressedToken_ = h ? h->LifeToken() : std::weak_ptr<int>{};
      if (h) SetSelectedObject(DispatchPointer(h, 0, ev));
    } else if (e.kind == 1) {
      Input::up_[0] = true;
      Input::held_[0] = false;
      GameObject* pr = pressedToken_.expired() ? nullptr : pressed_;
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

// ---------------------------------------------------------------- routines

uint64_t Engine::AddRoutine(Component* owner, Routine::Handle h) {
  if (!h) return 0;
  auto rec = std::make_unique<RoutineRec>();
  rec->owner = owner;
  rec->id = nextId_++;
  rec->h = h;
  RoutineRec* raw = rec.get();
  routines_.push_back(std::move(rec));
  uint64_t id = raw->id;
  Resume(*routines_.back());  // the first segment runs inside the call
  return id;
}

void Engine::Resume(RoutineRec& r) {
  r.h.promise().wait = {};
  r.running = true;
  r.h.resume();
  r.running = false;
  if (r.h.done() || r.dead) {
    r.h.destroy();
    r.h = {};
    r.dead = true;
  }
}

void Engine::StopRoutine(Component* owner, uint64_t id) {
  for (auto& r : routines_)
    if (r->owner == owner && r->id == id && !r->dead) {
      r->dead = true;
      if (!r->running && r->h) {
        r->h.destroy();
        r->h = {};
      }
    }
}

void Engine::StopRoutines(Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner && !r->dead) {
      r->dead = true;
      if (!r->running && r->h) {
        r->h.destroy();
        r->h = {};
      }
    }
}

size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_)
    if (!r->dead) ++n;
  return n;
}

void Engine::RunRoutines(bool endOfFrame) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRec& r = *routines_[i];
    if (r.dead || !r.h) continue;
    const WaitState& w = r.h.promise().wait;
    bool go = false;
    if (endOfFrame) {
      go = w.kind == WaitKind::EndOfFrame;
    } else if (w.frame < Time::frameCount) {
      switch (w.kind) {
        case WaitKind::NextFrame: go = true; break;
        case WaitKind::Seconds: go = Time::timeAsDouble >= w.until; break;
        case WaitKind::Until: go = w.pred && w.pred(); break;
        default: break;
      }
    }
    if (go) Resume(r);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->dead && !r->running; }),
                  routines_.end());
}

// ------------------------------------------------------------------ timers

uint64_t Engine::AddTimer(Component* owner, std::function<void()> fn, float first, float interval) {
  auto t = std::make_unique<TimerRec>();
  t->owner = owner;
  t->id = nextId_++;
  t->fn = std::move(fn);
  t->next = Time::timeAsDouble + first;
  t->interval = interval;
  uint64_t id = t->id;
  timers_.push_back(std::move(t));
  return id;
}

void Engine::CancelTimer(Component* owner, uint64_t id) {
  for (auto& t : timers_)
    if (t->owner == owner && t->id == id) t->dead = true;
}

void Engine::CancelTimers(Component* owner) {
  for (auto& t : timers_)
    if (t->owner == owner) t->dead = true;
}

void Engine::RunTimers() {
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    TimerRec* t = timers_[i].get();
    if (t->dead || Time::timeAsDouble < t->next) continue;
    if (t->interval > 0)
      t->next += t->interval;
    else
      t->dead = true;
    auto fn = t->fn;  // the call may add timers (invalidating t)
    fn();
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }), timers_.end());
}

// --------------------------------------------------------------- animation

void Engine::RunAnimation() {
  RunPass(kAnimationList, [](Component* c) { static_cast<Animator*>(c)->Step(Time::deltaTime); });
}

}  // namespace plat
