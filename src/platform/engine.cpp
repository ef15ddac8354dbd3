// The engine's core and the frame: scene loading, the run lists and their
// passes, starts, routines, timers and animation. Objects and the scene tree
// are in engine_objects.cpp, pointer input and hit tests in engine_input.cpp.
#include "platform/engine.h"

#include <algorithm>
#include <cstdio>
#include <limits>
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

// The clock is written by Frame and zeroed by Engine::Reset. timeAsDouble is the master value, and
// timers and timed waits compare against it rather than against the rounded float copy.
float Time::deltaTime = 0;
float Time::time = 0;
double Time::timeAsDouble = 0;
float Time::realtimeSinceStartup = 0;
int64_t Time::frameCount = 0;
int Time::targetFrameRate = -1;
int Time::vSyncCount = 1;

namespace detail {
int64_t CurrentFrame() { return Time::frameCount; }
double CurrentTime() { return Time::timeAsDouble; }
}  // namespace detail

// Rethrowing inside the handler recovers the exception's type so that its text can be logged.
// Nothing leaves this function, so the coroutine ends as finished and Resume frees it like one
// that returned normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an exception");
  }
}

// Records are held by unique_ptr, so a reference to one stays valid when a routine starts another
// and routines_ grows. `running` marks a coroutine that is executing and must not be destroyed
// yet; `dead` marks a record to be swept by RunRoutines.
struct RoutineRec {
  Component* owner;
  uint64_t id;
  Routine::Handle h;
  bool running = false;
  bool dead = false;
};

// `next` is an absolute time on the Time::timeAsDouble clock. Cancelling sets `dead`, and the
// record stays in place until RunTimers sweeps it.
struct TimerRec {
  Component* owner;
  uint64_t id;
  std::function<void()> fn;
  double next;
  double interval;  // <= 0: once
  bool dead = false;
};

// ------------------------------------------------------------------- Engine

Engine::Engine() = default;

Engine& Engine::Get() {
  static Engine* e = new Engine();  // never destroyed: statics may still use it at exit
  return *e;
}

// Puts the engine back to its start state but keeps builders_, nextId_ and nextSeq_, so registered
// scenes can be loaded again and ids handed out before the reset are not repeated.
void Engine::Reset() {
  Activity::Changed();
  active_.reset();
  persistent_.clear();
  // A coroutine handle does not own its frame, so the frames are destroyed by hand before the
  // records that point to them are dropped.
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  timers_.clear();
  timersDue_ = std::numeric_limits<double>::infinity();
  timersCancelled_ = false;
  components_.clear();
  holes_ = 0;
  for (auto& l : runLists_) l.items.clear();
  pendingStarts_.clear();
  destroyQueue_.clear();
  nextDestroy_ = std::numeric_limits<double>::infinity();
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

// Registering a name again replaces its builder.
void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  builders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

void Engine::LoadScene(const std::string& name) { ActivateScene(name); }

// Records the request; the scene is switched at the end of a Frame once allowSceneActivation is
// set. A newer request takes the place of one still waiting.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  op->progress = 0.1f;
  pendingLoad_ = op;
  return op;
}

// Works in whole passes over the snapshot `order`: everything is registered before the first
// Awake, and every Awake has run before the first OnEnable. An Awake may therefore rely on its
// neighbours being registered, but not on their having been awoken.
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

// The name is looked up before anything is torn down, so an unknown name leaves the current scene
// running.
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
    // The OnDestroy calls come while the old scene's objects still exist; active_.reset() below
    // then releases the scene.
    for (GameObject* o : all)
      for (auto& c : o->components_)
        if (c->awoken_) c->OnDestroy();
    active_.reset();
  }
  auto scene = std::make_unique<Scene>(name);
  Scene* s = scene.get();
  // The new scene becomes the active one before its builder runs, so code called from the builder,
  // Awake or Start already finds it in active_.
  active_ = std::move(scene);
  building_ = true;
  it->second(*s);
  building_ = false;
  std::vector<GameObject*> roots;
  for (auto& r : s->roots_) roots.push_back(r.get());
  std::vector<Component*> order = Awaken(roots);
  // Starts: pinned first, then scene order; every component, shown or not.
  auto start = [this](Component* c) {
    // A pinned component is in `order` as well when its object belongs to the scene tree, and this
    // test keeps it from starting twice. started_ is set before Refresh because Refresh lists only
    // started components.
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

// seq_ grows with each registration and fixes the component's place in the run lists. The
// animation bit has to be set before Refresh reads phases_; RunAnimation's static_cast relies on
// that bit marking an Animator.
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
  // With registered_ already false, Refresh works out that nothing should run and takes the
  // component off its run lists.
  Refresh(c);
  if (c->slot_ < components_.size() && components_[c->slot_] == c) {
    components_[c->slot_] = nullptr;  // compacted after a frame, see Frame
    ++holes_;
  }
  // Only a start still queued is forgotten; one already taken by the frame's
  // start step is passed over there (its object is being destroyed).
  if (c->startSlot_ < pendingStarts_.size() && pendingStarts_[c->startSlot_] == c)
    pendingStarts_[c->startSlot_] = nullptr;
}

// Brings the run lists in line with the component's state, so it must be called after a change to
// any flag read here. Only lists whose bit differs are touched: a component listed for update and
// late update that gets disabled has want 0, is erased from those two, and the animation list is
// left alone.
void Engine::Refresh(Component* c) {
  const GameObject* o = c->object_;
  bool runs = c->registered_ && c->started_ && c->enabled_ && o && !o->pendingDestroy_ && o->inHierarchy_;
  uint8_t want = runs ? c->phases_ : 0;
  if (want == c->listed_) return;
  static constexpr uint8_t kBits[kRunLists] = {kPhaseUpdate, kPhaseLateUpdate, kPhaseAnimation};
  auto bySeq = [](const RunList::Entry& a, uint64_t seq) { return a.seq < seq; };
  for (int i = 0; i < kRunLists; ++i) {
    if (((want ^ c->listed_) & kBits[i]) == 0) continue;
    RunList& l = runLists_[i];
    // The lists stay sorted by seq_, which gives a binary search here and lets RunPass find its
    // place again after an edit.
    auto it = std::lower_bound(l.items.begin(), l.items.end(), c->seq_, bySeq);
    if (want & kBits[i])
      l.items.insert(it, {c, c->seq_});
    else if (it != l.items.end() && it->c == c)
      l.items.erase(it);
    // A running RunPass sees this count change and looks up its position anew.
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
      // Example: the list holds 3, 5, 8 and the step for 5 removes 3. The index was 2, now past
      // the end of 5, 8; searching for the first seq above 5 gives index 1, so 8 still runs.
      i = static_cast<size_t>(std::upper_bound(l.items.begin(), l.items.end(), last,
                                               [](uint64_t seq, const RunList::Entry& e) { return seq < e.seq; }) -
                              l.items.begin());
    }
    if (i >= l.items.size()) return;
    // Copied, since the step may insert into the list and move its storage.
    const RunList::Entry e = l.items[i++];
    if (e.seq >= boundary) return;
    last = e.seq;
    step(e.c);
  }
}

// Queues a component at most once, and not at all after it has started. The remembered slot lets
// Unregister clear the entry without a search.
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
    // Null entries were cleared by Unregister. started_ is tested again because a scene load may
    // have started the component in the meantime.
    if (!c || c->started_ || c->object_->pendingDestroy_) continue;
    c->started_ = true;
    Refresh(c);
    c->Start();
  }
}

// Runs one frame. The order is part of the contract: starts come before input and updates, timers
// and routines follow Update, late updates see the animated state, and destruction waits until the
// passes are over.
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
  // Compacting touches every component: done once holes are half the list,
  // it costs each destroyed component a constant share.
  if (holes_ > 0 && holes_ * 2 >= components_.size()) {
    // Slides the survivors down in their old order and renumbers slot_, which Unregister uses as
    // an index. With 10 entries this happens at 5 holes, not at 4.
    size_t kept = 0;
    for (Component* c : components_)
      if (c) {
        c->slot_ = kept;
        components_[kept++] = c;
      }
    components_.resize(kept);
    holes_ = 0;
  }
  if (pendingLoad_ && pendingLoad_->allowSceneActivation) {
    auto op = pendingLoad_;
    // Cleared before activation, so that a LoadSceneAsync made by the new scene's Awake or Start
    // is kept for a later frame.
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

// ----------------------------------------------------------- notifications

void Engine::NotifyPause(bool paused) {
  // Iterates over a copy because a callback may register components and reallocate components_.
  // Those newcomers miss this notification; null entries are holes awaiting compaction.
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
  // The flags are set first, so the callbacks already see the engine as quitting.
  quitRequested_ = true;
  quitNotified_ = true;
  auto copy = components_;
  for (Component* c : copy)
    if (c && c->awoken_) c->OnApplicationQuit();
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

// Runs the coroutine to its next suspension. The old wait is cleared first so that none of it
// carries over. A routine that stopped itself while running is only marked dead by StopRoutine,
// and its frame is freed here once control is back.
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
      // Destroying a coroutine that is executing is undefined behaviour, so a running one is left
      // for Resume to free.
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
  // Dead records awaiting the sweep are not counted.
  for (auto& r : routines_)
    if (!r->dead) ++n;
  return n;
}

void Engine::RunRoutines(bool endOfFrame) {
  // Routines added during the loop have already run their first segment in AddRoutine, so the pass
  // stops at the old count.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRec& r = *routines_[i];
    if (r.dead || !r.h) continue;
    const WaitState& w = r.h.promise().wait;
    bool go = false;
    if (endOfFrame) {
      // No frame test here: a routine that began this wait earlier in the same frame resumes at
      // that frame's end.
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
  // A record still marked running is kept, because the Resume below it on the stack goes on using
  // it.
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
  // timersDue_ is the earliest due time of the list, which lets RunTimers return at once in frames
  // with nothing to do.
  timersDue_ = std::min(timersDue_, t->next);
  timers_.push_back(std::move(t));
  return id;
}

// Only marks the timer, as the call may come from a timer callback while RunTimers walks the list.
// timersCancelled_ makes the next RunTimers sweep even if nothing is due.
void Engine::CancelTimer(Component* owner, uint64_t id) {
  for (auto& t : timers_)
    if (t->owner == owner && t->id == id) t->dead = timersCancelled_ = true;
}

void Engine::CancelTimers(Component* owner) {
  for (auto& t : timers_)
    if (t->owner == owner) t->dead = timersCancelled_ = true;
}

void Engine::RunTimers() {
  if (Time::timeAsDouble < timersDue_ && !timersCancelled_) return;  // nothing due, nothing to drop
  // Timers added by callbacks lie beyond this count and wait for the next frame, even with a first
  // delay of zero.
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
  // Recomputed from the survivors, which covers both the advanced times and timers added during
  // the loop.
  timersDue_ = std::numeric_limits<double>::infinity();
  for (const auto& t : timers_) timersDue_ = std::min(timersDue_, t->next);
  timersCancelled_ = false;
}

// --------------------------------------------------------------- animation

void Engine::RunAnimation() {
  RunPass(kAnimationList, [](Component* c) { static_cast<Animator*>(c)->Step(Time::deltaTime); });
}

}  // namespace plat
