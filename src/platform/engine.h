#pragma once
// The scene-and-component model the game runs on.
//
// Life of a scene load: the scene's builder creates every object and
// component and sets their references; then every component's Awake runs
// (scene order), then every Start (pinned components first, in the pinned
// order, then the rest in scene order), whether or not the object is active.
// Objects created during play run Awake at once and Start at the beginning of
// the next frame, before any Update.
//
// One frame (Engine::Frame):
//   1. clock advance, ad events due by then raised, main-thread queue
//      drained, pending Start steps
//   2. input and UI events
//   3. Update of every started, enabled component of an active object
//   4. repeating timers, then routines waiting for time, a frame or a condition
//   5. animation processing (clip events fire)
//   6. LateUpdate
//   7. routines waiting for the end of the frame
//   8. deferred destroys, then a scene activation that has been allowed
// "Scene order" is the order in which components were added.
//
// The per-frame passes walk only what runs: for Update, LateUpdate and the
// animation pass the engine keeps the started, enabled components of active
// objects that take part in that pass, in registration order, and every
// object keeps its active-in-hierarchy state, refreshed when it or an
// ancestor is activated, deactivated or re-parented. Finds by name and tag
// go through an index kept in step with every name and tag assignment.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/dense_slots.h"
#include "platform/routine.h"
#include "platform/types.h"

namespace plat {

class GameObject;
class Scene;
class Engine;

struct PointerEvent {
  Vec2 position;  // canvas coordinates
  int button = 0;
};

// The frame passes a component can take part in.
enum Phase : uint8_t { kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseAnimation = 4 };

#define BOSS_COMPONENT(T)                                   \
 public:                                                    \
  const char* TypeName() const override { return #T; }

// A count of every change that can alter whether a component is active and
// enabled: an object's activity in the hierarchy, a component's enabled
// state, a component added, objects destroyed, the engine reset. Something
// derived from those (a pool's "no member is free") holds while it stands.
class Activity {
 public:
  static uint64_t Changes() { return changes_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Engine;
  static void Changed() { ++changes_; }
  inline static uint64_t changes_ = 0;
};

class Component {
 public:
  virtual ~Component();
  virtual const char* TypeName() const = 0;

  // Lifecycle steps.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application notifications.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Pointer events on this component's object (or a child without a handler).
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  GameObject* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // "name (TypeName)", as the platform prints a component.
  std::string str() const;

  // Routines and timers are owned by the component and end with it.
  uint64_t StartRoutine(Routine r);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();
  uint64_t InvokeRepeating(std::function<void()> fn, float firstDelay, float interval);
  uint64_t Invoke(std::function<void()> fn, float delay);
  void CancelInvoke(uint64_t id);
  void CancelInvoke();

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  uint64_t seq_ = 0;          // registration order
  // Where it sits in the engine's component list and pending starts, so an
  // unregistration finds it without a search.
  size_t slot_ = 0;
  size_t startSlot_ = 0;
  uint8_t phases_ = kPhaseUpdate | kPhaseLateUpdate;  // the passes its class overrides
  uint8_t listed_ = 0;        // the passes whose run list holds it now
  bool registered_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
};

namespace detail {
// Whether T (or a class between it and Component) overrides a frame step.
// A step that cannot be named from here (not public) counts as overridden.
template <typename T>
constexpr uint8_t PhasesOf() {
  uint8_t p = 0;
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kPhaseUpdate;
  } else {
    p |= kPhaseUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= kPhaseLateUpdate;
  } else {
    p |= kPhaseLateUpdate;
  }
  return p;
}
}  // namespace detail

// An object's name or tag: reads as a string; every assignment keeps the
// engine's name and tag index in step.
class ObjectLabel {
 public:
  ObjectLabel(GameObject* owner, bool isTag, std::string text);
  ~ObjectLabel();
  ObjectLabel(const ObjectLabel&) = delete;
  ObjectLabel& operator=(const ObjectLabel& other) { return *this = other.text_; }
  ObjectLabel& operator=(std::string text);
  ObjectLabel& operator=(std::string_view text) { return *this = std::string(text); }
  ObjectLabel& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT: reads as a string
  operator std::string_view() const { return text_; }    // NOLINT
  const char* c_str() const { return text_.c_str(); }
  const char* data() const { return text_.data(); }
  size_t size() const { return text_.size(); }
  size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  size_t find(std::string_view s, size_t pos = 0) const { return text_.find(s, pos); }
  size_t find(char ch, size_t pos = 0) const { return text_.find(ch, pos); }
  size_t rfind(std::string_view s, size_t pos = std::string::npos) const { return text_.rfind(s, pos); }
  std::string substr(size_t pos = 0, size_t n = std::string::npos) const { return text_.substr(pos, n); }
  bool starts_with(std::string_view s) const { return text_.starts_with(s); }
  bool ends_with(std::string_view s) const { return text_.ends_with(s); }
  int compare(std::string_view s) const { return text_.compare(s); }
  std::string::const_iterator begin() const { return text_.begin(); }
  std::string::const_iterator end() const { return text_.end(); }

  friend bool operator==(const ObjectLabel& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const ObjectLabel& a, const ObjectLabel& b) { return a.text_ == b.text_; }
  friend std::string operator+(const ObjectLabel& a, std::string_view b) { return std::string(a.text_).append(b); }
  friend std::string operator+(std::string_view a, const ObjectLabel& b) { return std::string(a).append(b.text_); }
  friend std::ostream& operator<<(std::ostream& os, const ObjectLabel& l);

 private:
  GameObject* owner_;
  bool isTag_;
  std::string text_;
};

// Layout of a UI object on the canvas (y down). The anchor box is a part of
// the parent's rectangle; the pivot sits at `anchoredPosition` from the anchor
// box's pivot point; the size is the anchor box's size plus `sizeDelta`.
struct RectTransform {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{0, 0};
  Vec2 pivot{0, 0};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  ObjectLabel name;
  ObjectLabel tag;
  int layer = 0;        // a layer number (pickers compare it)
  bool isUI = false;    // laid out on the canvas by `rect`
  RectTransform rect;
  Vec3 localPosition;   // world objects: position relative to the parent
  float localScale = 1.f;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  void SetActive(bool on);

  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  Rect CanvasRect() const;  // UI objects: the laid-out rectangle on the canvas
  // Convenience layouts for UI objects: a fixed box relative to the parent's
  // top-left corner, or the parent's whole rectangle with insets.
  void SetBox(float x, float y, float w, float h);
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // UI objects: the pivot's point on the canvas, and the same relative to
  // the parent's pivot point (the parent's canvas position).
  Vec2 CanvasPosition() const;
  void SetCanvasPosition(Vec2 p);
  Vec2 LocalCanvasPosition() const;
  void SetLocalCanvasPosition(Vec2 p);
  // The laid-out rectangle's corners: bottom-left, top-left, top-right,
  // bottom-right (the canvas grows downwards, so "bottom" has the larger y).
  std::array<Vec2, 4> CanvasCorners() const;
  // Re-parents a UI object, keeping its canvas position.
  void SetParentKeepCanvas(GameObject* newParent);

  // "name (GameObject)", as the platform prints an object.
  std::string str() const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->phases_ = detail::PhasesOf<T>();
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Creates a child object (UI children are UI too).
  GameObject* AddChild(const std::string& childName);
  // Finds a descendant by name (depth first), or nullptr.
  GameObject* FindChild(std::string_view childName) const;
  void SetParent(GameObject* newParent);

  bool pendingDestroy() const { return pendingDestroy_; }
  // The object's life in the dense table: its place and its number, a number
  // no other object ever had; the place holds 0 once the object is gone
  // (a Ref reads it to know whether its object is still there).
  using Lives = DenseSlots<uint64_t, struct LivesTag>;
  uint32_t lifeSlot() const { return lifeSlot_; }
  uint64_t lifeNumber() const { return lifeNumber_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void SetSceneRecursive(Scene* s);
  void NotifyActiveChanged(bool wasActive);
  // Brings the cached active-in-hierarchy state of this subtree in line with
  // its own flags and its parent's state.
  void RefreshHierarchy();

  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool inHierarchy_ = true;  // active and every ancestor active
  bool kept_ = false;        // a root kept across scene loads
  bool pendingDestroy_ = false;
  bool live_ = false;  // Awake has run / will run at once for new components
  uint64_t lifeNumber_ = 0;
  uint32_t lifeSlot_ = 0;
};

// Inline: pools ask it of every member to find a free one.
inline bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

// Inline: floating texts and effects ask every frame.
inline Vec3 GameObject::position() const {
  Vec3 p = localPosition;
  for (const GameObject* o = parent_; o; o = o->parent_) p = p + o->localPosition;
  return p;
}

// A reference that knows when its object is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) {  // NOLINT: implicit on purpose, like a scene reference
    if (const GameObject* o = p ? Owner(p) : nullptr) {
      p_ = p;
      slot_ = o->lifeSlot();
      life_ = o->lifeNumber();
    }
  }
  // Asked many times a frame: the object's life is read from the dense
  // table, without touching the object.
  T* get() const { return (p_ && GameObject::Lives::At(slot_) == life_) ? p_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  static const GameObject* Owner(const GameObject* o) { return o; }
  static const GameObject* Owner(const Component* c) { return c->gameObject(); }
  T* p_ = nullptr;  // null when made of nothing or of a component on no object
  uint64_t life_ = 0;
  uint32_t slot_ = 0;
};

// A template object: a factory that builds a fresh object tree. Its
// prototype (built once, never awake, in no scene) lets code read the
// template's fields without instantiating it.
struct Template {
  std::string name;
  std::string folder;  // resource folder ("" for none)
  std::function<std::unique_ptr<GameObject>()> build;
  int order = 0;  // registration order: folders list their templates in it
  GameObject* Prototype() const;
  template <typename T>
  T* Get() const {
    auto* p = Prototype();
    return p ? p->GetComponent<T>() : nullptr;
  }
  mutable std::unique_ptr<GameObject> proto;
};

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Creates a root object (or a child of `parent`).
  GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Creates a UI object; without a parent it hangs under the canvas root.
  GameObject* CreateUI(const std::string& name, GameObject* parent = nullptr);
  GameObject* Canvas();

  // These components start first, in this order, before the rest. Pinning a
  // component twice keeps its first place, so builders can each pin what
  // they rely on.
  void PinStart(Component* c) {
    if (c && std::find(pinned_.begin(), pinned_.end(), c) == pinned_.end()) pinned_.push_back(c);
  }
  const std::vector<Component*>& pinned() const { return pinned_; }

  // Searches of the scene's own objects, active or not (builders use them
  // before the scene is live).
  void ForEach(const std::function<void(GameObject*)>& fn) const;
  GameObject* Find(std::string_view name) const;
  template <typename T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEach([&](GameObject* o) {
      if (!found) found = o->GetComponent<T>();
    });
    return found;
  }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> pinned_;
  GameObject* canvas_ = nullptr;
};

struct AsyncOperation {
  std::string sceneName;
  bool allowSceneActivation = true;
  bool isDone = false;
  float progress = 0;
};

class Engine {
 public:
  static Engine& Get();
  // Throws everything away (objects, scenes, routines, timers); tests and
  // benchmarks start from here.
  void Reset();

  // Scenes are assembled in code by their builders.
  void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  bool HasScene(const std::string& name) const;
  // Replaces the active scene at once (objects kept alive across loads stay).
  void LoadScene(const std::string& name);
  // Loads during the next frame's end; activation waits while
  // allowSceneActivation is false.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  Scene* activeScene() const { return active_.get(); }

  // One frame of `dt` seconds.
  void Frame(float dt);
  void RunFrames(int n, float dt);
  // Runs frames of `dt` until `seconds` of game time have passed.
  void RunSeconds(float seconds, float dt);

  // Templates.
  void RegisterTemplate(const std::string& name, const std::string& folder,
                        std::function<std::unique_ptr<GameObject>()> build);
  const Template* FindTemplate(const std::string& name) const;
  // A folder's templates in the order they were registered.
  std::vector<const Template*> TemplatesIn(const std::string& folder) const;
  // Every template of a folder whose object carries a component of type T.
  template <typename T>
  std::vector<const Template*> TemplatesOfType(const std::string& folder) const {
    std::vector<const Template*> out;
    for (const Template* t : TemplatesIn(folder))
      if (t->Get<T>()) out.push_back(t);
    return out;
  }
  GameObject* Instantiate(const Template& t, Vec3 position, GameObject* parent = nullptr);
  // Puts a freshly built object tree into the active scene and runs its Awake steps.
  GameObject* Adopt(std::unique_ptr<GameObject> obj, GameObject* parent = nullptr);

  void Destroy(GameObject* obj, float delay = 0);
  void DontDestroyOnLoad(GameObject* obj);

  GameObject* Find(std::string_view name) const;  // active objects only, like the platform
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && !c->gameObject()->pendingDestroy()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && !c->gameObject()->pendingDestroy()) out.push_back(t);
    return out;
  }

  // Application notifications, delivered to every live component.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();
  bool quitting() const { return quitRequested_; }
  bool quitNotified() const { return quitNotified_; }
  void RequestQuit() { quitRequested_ = true; }

  // Pointer input, queued and handled in the next frame's input phase.
  // `button` 0 is the primary button, 1 the secondary one.
  void PointerDown(Vec2 canvasPos, int button = 0);
  void PointerUp(Vec2 canvasPos, int button = 0);
  void PointerMove(Vec2 canvasPos);
  void Scroll(Vec2 canvasPos, float amount);
  void KeyDown(int key);
  // Tests: presses a clickable widget by object name at once; false when the
  // object is missing, inactive, or its button is not interactable.
  bool Click(std::string_view objectName);
  // The topmost UI object under a canvas point that takes pointer events.
  GameObject* HitTest(Vec2 canvasPos) const;
  // Every UI object under a canvas point that takes pointer events, topmost
  // first. Raycast-target graphics take hits; an object whose images are all
  // no raycast target is transparent even when it handles pointer events.
  void RaycastAll(Vec2 canvasPos, std::vector<GameObject*>* out) const;
  // The UI's selected object: the widget that took the last pointer press,
  // until it is cleared, replaced or destroyed.
  GameObject* selectedObject() const { return selected_.get(); }
  void SetSelectedObject(GameObject* o);
  // Forgets the press in progress: the pointer's release then reaches no
  // widget and clicks nothing.
  void ClearPointerPress() { pressed_ = nullptr; }

  // Everything in draw order (roots of persistent objects and of the active
  // scene, depth first): the renderer walks this.
  void ForEachObject(const std::function<void(GameObject*)>& fn) const;
  // The roots of the objects that outlive scenes, drawn after the scene's.
  const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return persistent_; }
  // Every registered component in registration order; a destroyed one leaves
  // a null entry until the list is compacted, after some frame.
  const std::vector<Component*>& components() const { return components_; }

  // Internal bookkeeping used by Component and GameObject.
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueStart(Component* c);
  uint64_t AddRoutine(Component* owner, Routine::Handle h);
  void StopRoutine(Component* owner, uint64_t id);
  void StopRoutines(Component* owner);
  uint64_t AddTimer(Component* owner, std::function<void()> fn, float first, float interval);
  void CancelTimer(Component* owner, uint64_t id);
  void CancelTimers(Component* owner);
  size_t RoutineCount() const;
  bool loadingScene() const { return building_; }

 private:
  friend class ObjectLabel;
  friend class GameObject;
  friend class Component;
  Engine();
  // The components one frame pass runs, in registration order: exactly the
  // started, enabled components of active objects, not being destroyed, whose
  // class takes part in the pass.
  struct RunList {
    // Each with its registration number, so that finding a place and ending
    // a pass read only the list, not the components spread over the heap.
    struct Entry {
      Component* c;
      uint64_t seq;
    };
    std::vector<Entry> items;
    uint64_t edits = 0;  // bumped on every change, so a pass in progress finds its place again
  };
  enum { kUpdateList, kLateUpdateList, kAnimationList, kRunLists };
  // Puts `c` into or out of the run lists after any change of what decides it.
  void Refresh(Component* c);
  // Runs `step` on list `which` in order; components that join the list
  // behind the current one run in the same pass, those registered during it
  // do not.
  template <typename Step>
  void RunPass(int which, Step step);
  // Name and tag index: every object with a non-empty label, wherever it is.
  struct LabelHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using LabelIndex = std::unordered_map<std::string, std::vector<GameObject*>, LabelHash, std::equal_to<>>;
  void IndexLabel(bool isTag, const std::string& text, GameObject* o);
  void UnindexLabel(bool isTag, const std::string& text, GameObject* o);
  // In the active scene or kept across loads: what the finds search.
  bool InPlay(const GameObject* o) const;
  // Whether `a` comes before `b` in draw order (both in play).
  bool Precedes(const GameObject* a, const GameObject* b) const;
  // The objects in play labelled `text` that pass `keep`, in draw order (only
  // the first when `firstOnly`).
  template <typename Keep>
  std::vector<GameObject*> Lookup(bool isTag, std::string_view text, bool firstOnly, Keep keep) const;
  void RunPendingStarts();
  void RunInput();
  void RunTimers();
  void RunRoutines(bool endOfFrame);
  void RunAnimation();
  void RunDestroys();
  void DestroyNow(GameObject* obj);
  void MarkDestroyed(GameObject* o);
  void CollectDestroy(GameObject* obj, std::vector<GameObject*>& out);
  void Resume(struct RoutineRec& r);
  void ActivateScene(const std::string& name);
  // Makes object trees live: Awake (and OnEnable) in scene order; returns that order.
  std::vector<Component*> Awaken(const std::vector<GameObject*>& roots);
  // Returns the object whose components handled the event, or nullptr.
  GameObject* DispatchPointer(GameObject* target, int kind, const PointerEvent& ev);

  std::map<std::string, std::function<void(Scene&)>> builders_;
  std::unique_ptr<Scene> active_;
  std::vector<std::unique_ptr<GameObject>> persistent_;
  std::vector<Component*> components_;
  size_t holes_ = 0;  // entries of unregistered components in components_
  RunList runLists_[kRunLists];
  uint64_t nextSeq_ = 1;
  LabelIndex names_, tags_;
  std::vector<Component*> pendingStarts_;
  std::vector<std::unique_ptr<struct RoutineRec>> routines_;
  std::vector<std::unique_ptr<struct TimerRec>> timers_;
  // The earliest time a live timer is due, and whether one was cancelled
  // since the last pass: most frames neither, and the pass ends at once.
  double timersDue_ = std::numeric_limits<double>::infinity();
  bool timersCancelled_ = false;
  struct PendingDestroy {
    Ref<GameObject> obj;  // empty: the object went another way first
    double at;                // < 0: at the end of this frame
  };
  std::vector<PendingDestroy> destroyQueue_;
  double nextDestroy_ = std::numeric_limits<double>::infinity();  // the earliest `at` queued (-1: this frame)
  std::map<std::string, Template> templates_;
  std::shared_ptr<AsyncOperation> pendingLoad_;
  struct InputEvent {
    int kind;  // 0 down, 1 up, 2 move, 3 scroll, 4 key
    Vec2 pos;
    float amount;
    int key;  // the key, or the pointer button of a down or up
  };
  std::vector<InputEvent> inputQueue_;
  Ref<GameObject> pressed_, hovered_, selected_;
  uint64_t nextId_ = 1;
  bool building_ = false;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  bool inFrame_ = false;
};

}  // namespace plat
