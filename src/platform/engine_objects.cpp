// Components, objects and the scene tree: hierarchy, activity, canvas
// boxes, templates, destroying and the name and tag lookups.
#include "platform/engine.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace plat {

namespace {

// Moves `obj` out of the list that owns it; empty when the list does not.
std::unique_ptr<GameObject> TakeOut(std::vector<std::unique_ptr<GameObject>>& owners, const GameObject* obj) {
  // The search compares addresses and walks the whole list at worst. When it finds nothing,
  // `owners` is left untouched.
  auto it = std::find_if(owners.begin(), owners.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it == owners.end()) return nullptr;
  // Ownership is moved out before the erase, because erasing a slot that still owns the object
  // would delete it. The order of the remaining siblings is kept, and Precedes relies on that
  // order.
  std::unique_ptr<GameObject> taken = std::move(*it);
  owners.erase(it);
  return taken;
}

}  // namespace

// ---------------------------------------------------------------- Component

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  // Setting the current value again fires no callback and no refresh.
  if (enabled_ == on) return;
  enabled_ = on;
  Activity::Changed();
  if (registered_) Engine::Get().Refresh(this);
  // The callbacks run last, so they see the new `enabled_` and a refreshed engine. On an object
  // that is not live, or is inactive in the hierarchy, only the flag changes.
  if (object_ && object_->live_ && object_->activeInHierarchy()) {
    if (on)
      OnEnable();
    else
      OnDisable();
  }
}

std::string Component::str() const {
  return (object_ ? object_->name.str() : std::string("null")) + " (" + TypeName() + ")";
}

// The engine files routines and timers under the component's pointer. That is how the "all"
// variants find them again, and how ~GameObject ends them; the returned id names a single one.
uint64_t Component::StartRoutine(Routine r) { return Engine::Get().AddRoutine(this, r.Release()); }
void Component::StopRoutine(uint64_t id) { Engine::Get().StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(this); }
uint64_t Component::InvokeRepeating(std::function<void()> fn, float firstDelay, float interval) {
  // Invoke passes an interval of 0 to the same AddTimer for a single call, so a zero or negative
  // interval is raised to 0.0001 here to stay distinct from that.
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
  // The owner is still under construction here, so the index may store its pointer but must not
  // look into it.
  Engine::Get().IndexLabel(isTag_, text_, owner_);
}

// Without this, a lookup could return a pointer to a deleted object.
ObjectLabel::~ObjectLabel() { Engine::Get().UnindexLabel(isTag_, text_, owner_); }

// The index is keyed by text, so the old entry must go while `text_` still holds the old value.
// Renaming "A" to "B" removes the owner from the list of "A", then appends it to the list of "B".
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
    : name(this, false, std::move(n)), tag(this, true, std::string()) {
  // Numbers start at 1 and are not handed out twice, which keeps 0 free for the destructor to pass
  // when the life ends.
  static uint64_t lives = 0;
  lifeNumber_ = ++lives;
  lifeSlot_ = Lives::Take(lifeNumber_);
}

GameObject::~GameObject() {
  // The life number is withdrawn before any child or component is torn down.
  Lives::Give(lifeSlot_, 0);
  // Each child clears its own children first, so a subtree is deleted from the leaves up, and this
  // object's components outlive those of its descendants.
  children_.clear();
  // The engine holds raw component pointers for routines, timers and registration. All of them are
  // dropped in this loop while every component still exists; only then are the components deleted.
  for (auto& c : components_) {
    Engine::Get().StopRoutines(c.get());
    Engine::Get().CancelTimers(c.get());
    Engine::Get().Unregister(c.get());
  }
  components_.clear();
}

// The old hierarchy state must be read before RefreshHierarchy overwrites it. Turning on an object
// under an inactive parent changes `active_`, but `was` and the new state are both false, so no
// callback runs.
void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  bool was = inHierarchy_;
  active_ = on;
  RefreshHierarchy();
  NotifyActiveChanged(was);
}

// `inHierarchy_` caches whether this object and all its ancestors are active. A child depends on
// its parent only through this flag, so an unchanged value ends the descent, and the flag must be
// stored before the children are visited.
void GameObject::RefreshHierarchy() {
  bool now = active_ && (!parent_ || parent_->inHierarchy_);
  if (now == inHierarchy_) return;
  inHierarchy_ = now;
  Activity::Changed();
  for (auto& c : components_)
    if (c->registered_) Engine::Get().Refresh(c.get());
  for (auto& ch : children_) ch->RefreshHierarchy();
}

void GameObject::NotifyActiveChanged(bool wasActive) {
  // Objects that are not live, such as one still being built, get no callbacks.
  if (!live_) return;
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // A descendant switched off by itself was inactive before and stays so, and its whole subtree
    // is skipped with it. The starting object is exempt because its own flag is what just changed.
    if (o != this && !o->active_) continue;
    for (auto& c : o->components_) {
      // Components that are disabled or have not had Awake yet are left out, so OnEnable cannot
      // come before Awake.
      if (!c->enabled_ || !c->awoken_) continue;
      if (now)
        c->OnEnable();
      else
        c->OnDisable();
    }
    // The stack is popped from the back, so the last sibling is notified first.
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
}

// Only the offset from the parent is stored: world (5, 0, 0) under a parent at (2, 0, 0) gives a
// local (3, 0, 0).
void GameObject::SetPosition(Vec3 world) {
  Vec3 base = parent_ ? parent_->position() : Vec3{};
  localPosition = world - base;
}

// Anchors are fractions of the parent's box, and a parent that is not UI counts as the full
// canvas. With a parent of 0, 0, 1000, 2000, anchors and pivot at 0.5, no offset and a size of 200
// by 100, the pivot lands on (500, 1000). The result is 400, 950, 200, 100 at scale 1 and 300,
// 900, 400, 200 at scale 2.
Rect GameObject::CanvasRect() const {
  Rect pr = parent_ && parent_->isUI ? parent_->CanvasRect() : Rect{0, 0, kCanvasWidth, kCanvasHeight};
  const RectTransform& t = rect;
  float ax0 = pr.x + t.anchorMin.x * pr.w, ay0 = pr.y + t.anchorMin.y * pr.h;
  float ax1 = pr.x + t.anchorMax.x * pr.w, ay1 = pr.y + t.anchorMax.y * pr.h;
  // With equal anchors `sizeDelta` is the size itself; with anchors apart it is added to the span
  // between them.
  float w = (ax1 - ax0) + t.sizeDelta.x, h = (ay1 - ay0) + t.sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y;
  float s = localScale;
  // Scaling happens around the pivot, so the pivot point stays put whatever `s` is.
  return {px - w * s * t.pivot.x, py - h * s * t.pivot.y, w * s, h * s};
}

// With anchors and pivot at zero, x and y are the plain distance from the parent's top left corner
// to this box's.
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
  // The box starts at the parent's full size, so the margins are taken off it. In a parent 1000
  // wide, left 10 and right 20 give a width of 970, running from 10 to 980.
  rect.sizeDelta = {-(left + right), -(top + bottom)};
}

Vec2 GameObject::CanvasPosition() const {
  Rect r = CanvasRect();
  return {r.x + r.w * rect.pivot.x, r.y + r.h * rect.pivot.y};
}

// `anchoredPosition` moves the pivot one to one whatever the anchors, parent size or scale, so
// adding the missing distance is enough.
void GameObject::SetCanvasPosition(Vec2 p) {
  Vec2 now = CanvasPosition();
  rect.anchoredPosition = rect.anchoredPosition + (p - now);
}

// The result is measured between the two pivots, not between corners. Without a UI parent it
// equals the canvas position.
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
  // The order is bottom left, top left, top right, bottom right, with y growing downward.
  return {Vec2{r.x, r.y + r.h}, Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}};
}

// SetParent preserves only the world position, so the canvas position is read before the move and
// restored after it. The pivot point is what stays; a stretched box still takes its size from the
// new parent.
void GameObject::SetParentKeepCanvas(GameObject* newParent) {
  Vec2 at = CanvasPosition();
  SetParent(newParent);
  SetCanvasPosition(at);
}

std::string GameObject::str() const { return name + " (GameObject)"; }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  Activity::Changed();
  components_.push_back(std::move(c));
  // On an object that is not live the component is only stored, and waits to be awoken together
  // with its object.
  if (live_) {
    Engine& e = Engine::Get();
    e.Register(raw);
    // This is set before Awake so that an activity change made inside Awake already reaches this
    // component.
    raw->awoken_ = true;
    raw->Awake();
    // Activity is tested after Awake, so an object that switches itself off there gets no OnEnable
    // here.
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
  // The parent's cached state is copied, so no hierarchy refresh is needed for the new child.
  raw->inHierarchy_ = inHierarchy_;
  children_.push_back(std::move(child));
  raw->live_ = live_;
  return raw;
}

// Each child's whole subtree is searched before its next sibling. Inactive objects are found too;
// this object itself is not considered.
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
  if (parent_)
    self = TakeOut(parent_->children_, this);
  else if (scene_)
    self = TakeOut(scene_->roots_, this);
  // A kept root has neither parent nor scene, so no list yields it and the call changes nothing.
  if (!self) return;
  // The world position depends on the parent chain, so it is taken before `parent_` changes and
  // turned into a new local offset at the end.
  Vec3 world = position();
  parent_ = newParent;
  if (newParent) {
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else if (scene_) {
    // Without a new parent the object becomes the last root of the scene it was already in.
    scene_->roots_.push_back(std::move(self));
  }
  RefreshHierarchy();
  SetPosition(world);
}

// Every object carries its own scene pointer, which AddChild and SetParent read directly, so a
// move must update the whole subtree.
void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

GameObject* Template::Prototype() const {
  // The prototype is built on first use and then reused. A missing or failing build function gives
  // null, and a failed build is tried again on the next call.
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

// Parents come before their children. `fn` must not add to or remove from a list being walked,
// since that would invalidate the loop over it.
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
    // ForEach cannot stop early, so the test on `found` is what keeps the first match in
    // depth-first order.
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
  // AddChild copies the flag from the parent, which may not be a UI object.
  o->isUI = true;
  return o;
}

// ------------------------------------------------------------- templates

void Engine::RegisterTemplate(const std::string& name, const std::string& folder,
                              std::function<std::unique_ptr<GameObject>()> build) {
  Template t;
  t.name = name;
  t.folder = folder;
  t.build = std::move(build);
  // Registering a name again replaces its template and gives it a new number, so it moves to the
  // end of TemplatesIn.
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
  // The map's own order says nothing about registration, so the counter restores it.
  std::sort(out.begin(), out.end(), [](const Template* a, const Template* b) { return a->order < b->order; });
  return out;
}

GameObject* Engine::Instantiate(const Template& t, Vec3 position, GameObject* parent) {
  if (!t.build) return nullptr;
  auto obj = t.build();
  if (!obj) return nullptr;
  // Any position left by the build function is dropped. `position` is a world position, which can
  // be converted only once Adopt has set the parent.
  obj->localPosition = {};
  GameObject* raw = Adopt(std::move(obj), parent);
  raw->SetPosition(position);
  return raw;
}

GameObject* Engine::Adopt(std::unique_ptr<GameObject> obj, GameObject* parent) {
  GameObject* raw = obj.get();
  // A root needs a scene to own it, so an empty one is made when none is active.
  if (!active_) active_ = std::make_unique<Scene>("empty");
  if (parent) {
    raw->parent_ = parent;
    raw->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(obj));
    // The parent may be inactive, which the object could not know while it was built apart.
    raw->RefreshHierarchy();
  } else {
    raw->SetSceneRecursive(active_.get());
    active_->roots_.push_back(std::move(obj));
  }
  if (building_) return raw;  // awoken with the rest of the scene
  // Awaken returns the full list before the first Start is queued, so the whole subtree is awake
  // by then.
  for (Component* c : Awaken({raw})) QueueStart(c);
  return raw;
}

// -------------------------------------------------------------- destroying

void Engine::Destroy(GameObject* obj, float delay) {
  // A delayed destroy does not mark the object, so an earlier one can still be requested for it.
  if (!obj || obj->pendingDestroy_) return;
  // The whole subtree is marked at once, which hides it from the lookups immediately. During a
  // frame the deletion itself waits for RunDestroys, because code further up the call stack may
  // still be using the object.
  if (delay <= 0) {
    std::vector<GameObject*> all;
    CollectDestroy(obj, all);
    for (GameObject* o : all) MarkDestroyed(o);
    if (!inFrame_) {
      DestroyNow(obj);
      return;
    }
  }
  // RunDestroys takes a negative time as due, and it also lowers `nextDestroy_` past its early
  // return. A delay of 2 at time 10 is stored as 12.
  const double at = delay <= 0 ? -1.0 : Time::timeAsDouble + delay;
  destroyQueue_.push_back({obj, at});
  nextDestroy_ = std::min(nextDestroy_, at);
}

void Engine::MarkDestroyed(GameObject* o) {
  // DestroyNow marks objects again, so those already marked are skipped and not refreshed twice.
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
  Activity::Changed();
  std::vector<GameObject*> all;
  CollectDestroy(obj, all);
  // OnDestroy runs over the whole subtree, parents first, while every object in it still exists.
  // Delayed objects get their mark only here.
  for (GameObject* o : all) {
    MarkDestroyed(o);
    for (auto& c : o->components_)
      if (c->awoken_) c->OnDestroy();
  }
  // The object is detached from its owner's list first and deleted at the end, so no destructor
  // runs while that list is being changed.
  std::unique_ptr<GameObject> holder;
  if (obj->parent_)
    holder = TakeOut(obj->parent_->children_, obj);
  else {
    if (active_) holder = TakeOut(active_->roots_, obj);
    if (!holder) holder = TakeOut(persistent_, obj);
  }
  if (obj == pressed_.get()) pressed_ = nullptr;
  if (obj == hovered_.get()) hovered_ = nullptr;
  if (obj == selected_.get()) selected_ = nullptr;
  holder.reset();  // unregisters components, ends routines and timers
}

void Engine::RunDestroys() {
  // An entry's object may be gone already: destroyed twice, inside another
  // destroyed object, or with the scene it belonged to (such an entry waits
  // for the next one due). Most frames only wait for later ones.
  if (Time::timeAsDouble < nextDestroy_) return;
  std::vector<PendingDestroy> due, keep;
  // The earliest time is rebuilt from the entries that stay, so it is infinite when none does.
  nextDestroy_ = std::numeric_limits<double>::infinity();
  for (auto& d : destroyQueue_) {
    if (!d.obj) continue;
    const bool now = d.at < 0 || Time::timeAsDouble >= d.at;
    if (!now) nextDestroy_ = std::min(nextDestroy_, d.at);
    (now ? due : keep).push_back(std::move(d));
  }
  // The queue is settled before any object is destroyed, so an OnDestroy that calls Destroy adds
  // to the new queue and does not disturb a running loop.
  destroyQueue_ = std::move(keep);
  for (auto& d : due)
    if (GameObject* o = d.obj.get()) DestroyNow(o);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  // Only roots of the active scene can be kept; a child lives and dies with its parent.
  if (!obj || obj->parent_ || !active_) return;
  for (auto it = active_->roots_.begin(); it != active_->roots_.end(); ++it)
    if (it->get() == obj) {
      persistent_.push_back(std::move(*it));
      active_->roots_.erase(it);
      obj->SetSceneRecursive(nullptr);
      // Only the root carries this flag, which is why InPlay climbs to the top before testing it.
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
  // The active scene comes before the kept objects, the same order Precedes uses.
  if (active_) active_->ForEach(fn);
  for (auto& r : persistent_) walk(r.get());
}

void Engine::IndexLabel(bool isTag, const std::string& text, GameObject* o) {
  // Entries are in the order of labelling, not draw order, so Lookup has to sort them.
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
  // Empty lists are removed so that names no longer in use do not pile up in the index.
  if (v.empty()) index.erase(it);
}

// The index holds every labelled object, including prototypes and objects still being built, so a
// lookup must check that the root is really in the active scene or kept.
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
      // Kept roots rank after all active ones: with three active roots, the second kept root gets
      // place 3 + 1 = 4.
      return r->kept_ ? (active_ ? active_->roots_.size() : 0) + place(persistent_, r) : place(active_->roots_, r);
    };
    return rootPlace(ca[0]) < rootPlace(cb[0]);
  }
  // The roots are known to be equal, so comparison starts one level below. For chains R, A, X and
  // R, B it stops at once, and the places of A and B among R's children decide.
  size_t i = 1;
  while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
  // Two equal objects give false, as std::sort requires of its ordering.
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
      // The walk cannot be stopped, so with `firstOnly` later matches are just not added.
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
    // One pass finds the first in draw order without sorting the rest.
    GameObject* first = *std::min_element(out.begin(), out.end(), before);
    out.assign(1, first);
  } else if (out.size() > 1) {
    std::sort(out.begin(), out.end(), before);
  }
  return out;
}

namespace {
// The destroy mark is set as soon as an immediate Destroy is called, so such an object vanishes
// from lookups before it is deleted.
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

}  // namespace plat
