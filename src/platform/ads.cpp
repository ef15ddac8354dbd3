/*
 * Serves ads locally by turning loads and shows into timed tasks on one worker thread. Calls on an
 * ad object post tasks to the shared Core; once per frame CatchUp moves the clock on, lets the
 * worker run what is due and waits for it. Video and interstitial ads on screen are canvas
 * overlays that post their reward and close events through the same queue. The Core's mutex guards
 * the queue and the clock, a mutex in each ad guards its listener, and the settings, generator and
 * forced outcomes belong to the main thread.
 */
#include "platform/ads.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "platform/config.h"
#include "platform/culture.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace plat {

// ------------------------------------------------------------------ settings

namespace {

std::string Shown(const nlohmann::json& v) { return ShownConfigValue(v); }

void ReadId(const nlohmann::json& ads, const char* key, std::string& field) {
  auto it = ads.find(key);
  if (it == ads.end()) return;
  if (it->is_string() && !it->get<std::string>().empty()) {
    field = it->get<std::string>();
    return;
  }
  Log::Warning(std::string("ads.") + key + ": " + Shown(*it) + " is not a unit id; using \"" + field + "\"");
}

// Both bounds are allowed and a missing key is silent. A fillRate of 1.5 lies outside 0 to 1, so
// it logs a warning and the field keeps the value it came in with.
void ReadNumber(const nlohmann::json& ads, const char* key, double& field, double lo, double hi) {
  auto it = ads.find(key);
  if (it == ads.end()) return;
  if (it->is_number()) {
    double v = it->get<double>();
    if (std::isfinite(v) && v >= lo && v <= hi) {
      field = v;
      return;
    }
  }
  Log::Warning(std::string("ads.") + key + ": " + Shown(*it) + " is not a number from " + Culture::FormatDouble(lo) +
               " to " + Culture::FormatDouble(hi) + "; using " + Culture::FormatDouble(field));
}

AdSettings ReadSettings() {
  AdSettings s;
  const nlohmann::json* ads = Config::Find("ads");
  if (!ads) return s;
  if (!ads->is_object()) {
    Log::Warning("ads: " + Shown(*ads) + " is not an object; using the defaults");
    return s;
  }
  ReadId(*ads, "appId", s.appId);
  ReadId(*ads, "banner", s.bannerId);
  ReadId(*ads, "interstitial", s.interstitialId);
  ReadId(*ads, "rewarded", s.rewardedId);
  ReadNumber(*ads, "loadDelay", s.loadDelay, 0, 3600);
  ReadNumber(*ads, "fillRate", s.fillRate, 0, 1);
  ReadNumber(*ads, "videoSeconds", s.videoSeconds, 0.1, 600);
  ReadNumber(*ads, "retryFirst", s.retryFirst, 0.1, 3600);
  // Raises the default before it serves as the fallback. With retryFirst 90 the default 60 becomes
  // 90, and a configured retryMax of 45 is then refused in favour of 90.
  if (s.retryMax < s.retryFirst) s.retryMax = s.retryFirst;
  ReadNumber(*ads, "retryMax", s.retryMax, s.retryFirst, 86400);
  return s;
}

}  // namespace

// ---------------------------------------------------------------- the worker

// Shared by the network and every ad object, so an object outliving the
// network at exit still finds it (stopped, raising nothing).
struct AdObject::Core {
  AdSettings settings;
  std::mt19937_64 rng{0};
  // Atomic because a task on the worker holds its ad for a moment and may drop the last reference,
  // which runs the destructor there.
  std::atomic<int> live{0};
  std::atomic<uint64_t> nextId{1};
  // Main thread only.
  std::deque<AdLoadOutcome> forcedLoads;
  std::deque<AdShowOutcome> forcedShows;
  int shows = 0;
  int loads = 0;

  struct Task {
    uint64_t epoch;  // CatchUp count when posted: raised only by a later one
    std::function<void()> fn;
  };
  std::mutex mu;
  std::condition_variable wake, idle;
  // The order number breaks ties, so events due at the same time are raised as posted: Opening
  // before Rewarded before Closed.
  std::map<std::pair<double, uint64_t>, Task> tasks;  // (due, order)
  uint64_t order = 0;
  uint64_t epoch = 0;
  double now = 0;
  bool running = false;
  bool stop = false;
  std::thread worker;

  // Does not wake the worker: a new task carries the current epoch and cannot run before the next
  // CatchUp, which does the waking. After Shutdown it drops the task.
  void Post(double due, std::function<void()> fn) {
    std::lock_guard lk(mu);
    if (stop) return;
    tasks.emplace(std::make_pair(due, order++), Task{epoch, std::move(fn)});
  }

  // Under mu.
  decltype(tasks)::iterator FirstRunnable() {
    // Tasks are sorted by due time, so the scan ends at the first one in the future. A task posted
    // after the fifth CatchUp carries epoch 5 and is passed over until the sixth raises the count,
    // even if it is already due.
    for (auto it = tasks.begin(); it != tasks.end() && it->first.first <= now; ++it)
      if (it->second.epoch < epoch) return it;
    return tasks.end();
  }

  void Run() {
    std::unique_lock lk(mu);
    while (!stop) {
      auto it = FirstRunnable();
      if (it == tasks.end()) {
        running = false;
        idle.notify_all();
        wake.wait(lk);
        continue;
      }
      running = true;
      auto fn = std::move(it->second.fn);
      tasks.erase(it);
      // Released during the call because a listener may post further tasks, and Post takes the
      // same mutex. running stays true meanwhile, so CatchUp does not return in the middle of a
      // listener.
      lk.unlock();
      fn();
      lk.lock();
    }
    running = false;
    idle.notify_all();
  }

  void CatchUp(double gameTime) {
    std::unique_lock lk(mu);
    now = gameTime;
    // Raised before the search, which makes everything posted up to now eligible and leaves
    // whatever the listeners post during this call to the next frame.
    ++epoch;
    if (FirstRunnable() == tasks.end()) return;
    running = true;
    wake.notify_one();
    // The worker only hands events over, so this is a matter of microseconds;
    // the cap only guards against a listener that never returns.
    if (!idle.wait_for(lk, std::chrono::seconds(5), [&] { return !running && FirstRunnable() == tasks.end(); }))
      Log::Error("ads: the ad worker did not raise its events in time");
  }

  // Waits for a task in progress but discards the queued ones. The joinable test makes a second
  // call harmless.
  void Shutdown() {
    {
      std::lock_guard lk(mu);
      stop = true;
      tasks.clear();
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }
};

namespace {

struct Holder {
  std::shared_ptr<AdObject::Core> core;
  std::optional<uint64_t> seed;
  // The worker must be joined before the Core goes: destroying a thread that is still joinable
  // ends the process.
  ~Holder() {
    if (core) core->Shutdown();
  }
};

Holder& TheHolder() {
  static Holder h;
  return h;
}

AdObject::Core& TheCore() {
  Holder& h = TheHolder();
  if (!h.core) {
    auto core = std::make_shared<AdObject::Core>();
    core->settings = ReadSettings();
    // A seed given before the network exists waits in the holder and is used here; without one the
    // generator starts from random_device.
    core->rng.seed(h.seed ? *h.seed : std::random_device{}());
    core->now = Time::timeAsDouble;
    // A plain pointer is enough, since the holder joins the worker before giving up its reference.
    AdObject::Core* raw = core.get();
    core->worker = std::thread([raw] { raw->Run(); });
    h.core = std::move(core);
  }
  return *h.core;
}

constexpr Color kOverlayBack{0.02f, 0.02f, 0.04f, 0.94f};
constexpr Color kBannerBack{0.93f, 0.93f, 0.88f, 1};
constexpr Color kCloseBack{0.85f, 0.85f, 0.85f, 1};

Text* AddLabel(GameObject* parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
               int size, Color color) {
  GameObject* o = parent->AddChild(name);
  o->SetBox(x, y, w, h);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->color = color;
  return t;
}

}  // namespace

// ------------------------------------------------------------------ overlays

// The canvas side of a shown ad. It lives in the active scene and removes
// itself when its ad is closed, destroyed or freed.
class AdOverlay : public Component {
  BOSS_COMPONENT(AdOverlay)
 public:
  // Weak, so an ad left on screen does not keep its object alive; Update removes the overlay once
  // the object is gone.
  std::weak_ptr<AdObject> ad;
  AdFormat format = AdFormat::Rewarded;
  double remaining = 0;
  bool rewarded = false;
  bool closed = false;
  Text* countdown = nullptr;
  GameObject* strip = nullptr;  // the banner's visible part
  int shownSeconds = -1;

  void Update() override {
    auto a = ad.lock();
    if (!a || a->destroyed()) {
      closed = true;
      Engine::Get().Destroy(gameObject());
      return;
    }
    if (format == AdFormat::Banner) {
      // Follows the load state every frame: the strip disappears while a new load runs and returns
      // when it is filled.
      bool on = a->IsLoaded();
      if (strip->activeSelf() != on) strip->SetActive(on);
      return;
    }
    if (format != AdFormat::Rewarded || rewarded) return;
    remaining -= Time::deltaTime;
    if (remaining <= 0) {
      // Set once, so the reward is raised a single time. The overlay stays up afterwards until the
      // player closes it.
      rewarded = true;
      countdown->SetText("Reward earned");
      a->Raise(AdEvent::Rewarded, "Reward", Time::timeAsDouble);
      return;
    }
    // Rounded up, so 4.2 s left reads 5 and the count never shows 0. The text is rebuilt only when
    // the whole second changes.
    int s = static_cast<int>(std::ceil(remaining));
    if (s != shownSeconds) {
      shownSeconds = s;
      countdown->SetText("Reward in " + std::to_string(s) + " s");
    }
  }

  void Close() {
    if (closed) return;
    // Set before the object is destroyed, so that OnDestroy does not raise Closed a second time.
    closed = true;
    if (auto a = ad.lock(); a && !a->destroyed()) a->Raise(AdEvent::Closed, "", Time::timeAsDouble);
    Engine::Get().Destroy(gameObject());
  }

  // The scene went away under a shown ad: the player can no longer see it.
  void OnDestroy() override {
    if (closed || format == AdFormat::Banner) return;
    closed = true;
    if (auto a = ad.lock(); a && !a->destroyed()) a->Raise(AdEvent::Closed, "", Time::timeAsDouble);
  }
};

// ------------------------------------------------------------------ AdObject

AdObject::AdObject(std::shared_ptr<Core> core, AdFormat format, std::string unitId)
    : core_(std::move(core)), format_(format), unitId_(std::move(unitId)), id_(core_->nextId++) {
  core_->live++;
}

AdObject::~AdObject() {
  // The exchange lets just one of Destroy and the destructor lower the count.
  if (counted_.exchange(false)) core_->live--;
}

void AdObject::SetListener(AdListener listener) {
  std::lock_guard lk(listenerMu_);
  listener_ = std::move(listener);
}

void AdObject::Deliver(AdEvent event, const std::string& message) {
  // Held through the listener call, which is what makes SetListener and Destroy wait for it. A
  // listener must therefore not call either on its own ad: the mutex is not recursive.
  std::lock_guard lk(listenerMu_);
  if (destroyed() || !listener_) return;
  listener_(event, message);
}

// The task holds only a weak reference, so events of a freed ad are dropped. Needs an object owned
// by a shared_ptr, as the AdNetwork factories make it.
void AdObject::Raise(AdEvent event, std::string message, double due) {
  std::weak_ptr<AdObject> self = weak_from_this();
  core_->Post(due, [self, event, message = std::move(message)] {
    if (auto a = self.lock()) a->Deliver(event, message);
  });
}

void AdObject::Load() {
  if (destroyed()) return;
  core_->loads++;
  loaded_.store(false, std::memory_order_release);
  // Numbers the load. If a second Load starts before the first ends, the first result arrives with
  // number 1 while currentLoad_ is 2, and is ignored.
  const uint64_t gen = currentLoad_.fetch_add(1) + 1;
  bool filled;
  std::string why = "No fill";
  // One draw per load whatever decides it, so forcing or going offline does
  // not shift the draws of later loads.
  double roll = std::uniform_real_distribution<double>(0, 1)(core_->rng);
  // Being offline is decided first and leaves the forced outcomes in their queue for later loads.
  if (!Os::NetworkReachable()) {
    filled = false;
    why = "Network unreachable";
  } else if (!core_->forcedLoads.empty()) {
    filled = core_->forcedLoads.front() == AdLoadOutcome::Filled;
    core_->forcedLoads.pop_front();
  } else {
    filled = roll < core_->settings.fillRate;
  }
  std::weak_ptr<AdObject> self = weak_from_this();
  core_->Post(Time::timeAsDouble + core_->settings.loadDelay, [self, gen, filled, why] {
    auto a = self.lock();
    if (!a || a->destroyed() || a->currentLoad_.load() != gen) return;
    if (filled) {
      a->loaded_.store(true, std::memory_order_release);
      a->Deliver(AdEvent::Loaded, "");
    } else {
      a->Deliver(AdEvent::FailedToLoad, why);
    }
  });
}

void AdObject::Show() {
  if (destroyed()) return;
  const double now = Time::timeAsDouble;
  if (format_ == AdFormat::Banner) {
    if (!overlay()) MakeOverlay();
    return;
  }
  core_->shows++;
  // An ad that is not ready fails before the forced outcomes are looked at, so it does not use one
  // up.
  if (!IsLoaded()) {
    Raise(AdEvent::FailedToShow, "Ad not ready", now);
    return;
  }
  if (!core_->forcedShows.empty()) {
    AdShowOutcome o = core_->forcedShows.front();
    core_->forcedShows.pop_front();
    if (o == AdShowOutcome::FailedToShow) {
      Raise(AdEvent::FailedToShow, "Could not show the ad", now);
      return;
    }
    // A forced show plays without an overlay: its events are all queued at once with the same due
    // time and reach the listener in this order.
    loaded_.store(false, std::memory_order_release);
    Raise(AdEvent::Opening, "", now);
    if (o == AdShowOutcome::Watched && format_ == AdFormat::Rewarded) Raise(AdEvent::Rewarded, "Reward", now);
    Raise(AdEvent::Closed, "", now);
    return;
  }
  // A shown ad is used up; Load must be called again before the next Show.
  loaded_.store(false, std::memory_order_release);
  Raise(AdEvent::Opening, "", now);
  MakeOverlay();
}

void AdObject::Destroy() {
  {
    // The flag is set under the listener's mutex, so once this block ends no further event reaches
    // the listener. The overlay notices the flag in its next Update and removes itself.
    std::lock_guard lk(listenerMu_);
    destroyed_.store(true, std::memory_order_release);
    listener_ = nullptr;
  }
  loaded_.store(false, std::memory_order_release);
  if (counted_.exchange(false)) core_->live--;
}

GameObject* AdObject::overlay() const { return overlay_.get(); }

void AdObject::MakeOverlay() {
  Scene* scene = Engine::Get().activeScene();
  if (!scene) return;
  const bool banner = format_ == AdFormat::Banner;
  const char* name = banner ? "AdBanner" : (format_ == AdFormat::Rewarded ? "AdVideo" : "AdInterstitial");
  auto root = std::make_unique<GameObject>(name);
  root->isUI = true;
  auto* ov = root->AddComponent<AdOverlay>();
  ov->ad = weak_from_this();
  ov->format = format_;
  if (banner) {
    root->SetBox(0, 0, kCanvasWidth, kAdBannerHeight);
    GameObject* strip = root->AddChild("AdBannerStrip");
    strip->Stretch();
    strip->AddComponent<Image>()->color = kBannerBack;
    AddLabel(strip, "AdBannerText", 0, 0, kCanvasWidth, kAdBannerHeight, "Advertisement", 44, {0.2f, 0.2f, 0.25f, 1});
    strip->SetActive(IsLoaded());
    ov->strip = strip;
  } else {
    root->Stretch();
    root->AddComponent<Image>()->color = kOverlayBack;  // takes every pointer event
    const bool video = format_ == AdFormat::Rewarded;
    AddLabel(root.get(), "AdTitle", 90, 900, 900, 200, video ? "Rewarded video" : "Advertisement", 80,
             {1, 1, 1, 1});
    if (video) {
      ov->remaining = core_->settings.videoSeconds;
      ov->countdown = AddLabel(root.get(), "AdCountdown", 90, 1150, 900, 150, "", 60, {1, 0.9f, 0.4f, 1});
    }
    GameObject* close = root->AddChild("AdClose");
    close->SetBox(850, 60, 190, 110);
    close->AddComponent<Image>()->color = kCloseBack;
    // The raw pointer is sound because the button is a child of the overlay's own object.
    close->AddComponent<Button>()->AddListener([ov] { ov->Close(); });
    AddLabel(close, "AdCloseText", 0, 0, 190, 110, "Close", 44, {0.1f, 0.1f, 0.1f, 1});
  }
  GameObject* raw = Engine::Get().Adopt(std::move(root), scene->Canvas());
  overlay_ = raw;
}

// ----------------------------------------------------------------- AdNetwork

namespace {
std::shared_ptr<AdObject::Core> SharedCore() {
  // Called for its effect: it creates the Core and starts the worker if this is the first use.
  TheCore();
  return TheHolder().core;
}
}  // namespace

std::shared_ptr<AdObject> AdNetwork::CreateBanner(const std::string& unitId) {
  // Uses new because the constructor is private, which make_shared could not reach.
  return std::shared_ptr<AdObject>(new AdObject(SharedCore(), AdFormat::Banner, unitId));
}
std::shared_ptr<AdObject> AdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::shared_ptr<AdObject>(new AdObject(SharedCore(), AdFormat::Interstitial, unitId));
}
std::shared_ptr<AdObject> AdNetwork::CreateRewarded(const std::string& unitId) {
  return std::shared_ptr<AdObject>(new AdObject(SharedCore(), AdFormat::Rewarded, unitId));
}

AdSettings AdNetwork::Settings() { return TheCore().settings; }

// Applies to later loads and shows; a load already queued keeps its due time and its outcome.
void AdNetwork::Configure() { TheCore().settings = ReadSettings(); }

void AdNetwork::Seed(uint64_t seed) {
  Holder& h = TheHolder();
  h.seed = seed;
  if (h.core) h.core->rng.seed(seed);
}

void AdNetwork::CatchUp(double gameTime) {
  if (Holder& h = TheHolder(); h.core) h.core->CatchUp(gameTime);
}

void AdNetwork::DropPending() {
  Holder& h = TheHolder();
  if (!h.core) return;
  {
    std::lock_guard lk(h.core->mu);
    // A load under way is dropped as well, so its ad hears neither success nor failure until Load
    // is called again.
    h.core->tasks.clear();
    h.core->now = 0;
  }
  h.core->forcedLoads.clear();
  h.core->forcedShows.clear();
}

void AdNetwork::ForceLoads(std::vector<AdLoadOutcome> outcomes) {
  auto& q = TheCore().forcedLoads;
  // Added behind the outcomes still waiting, so repeated calls build up one sequence.
  q.insert(q.end(), outcomes.begin(), outcomes.end());
}

void AdNetwork::ForceShows(std::vector<AdShowOutcome> outcomes) {
  auto& q = TheCore().forcedShows;
  q.insert(q.end(), outcomes.begin(), outcomes.end());
}

int AdNetwork::LiveObjects() { return TheCore().live.load(); }
int AdNetwork::ShowCount() { return TheCore().shows; }
int AdNetwork::LoadCount() { return TheCore().loads; }

size_t AdNetwork::PendingEvents() {
  auto& c = TheCore();
  std::lock_guard lk(c.mu);
  // Load results still waiting count too, but not a task the worker is running, which has already
  // left the queue.
  return c.tasks.size();
}

}  // namespace plat
