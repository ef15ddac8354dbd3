#pragma once
// The ad network: banner, interstitial and rewarded-video ad objects with the
// operations and events of a phone ad SDK, served locally.
//
// One network per process, made at first use from the "ads" configuration
// (a bad value logs one line and takes its default). It owns one worker
// thread with a queue of events timed in game time; the worker raises every
// event, so listeners run off the main thread and must only hand the event
// over (game code queues it and acts in its own frame step). The engine
// releases the events that are due at the start of each frame and waits
// until the worker has raised them (AdNetwork::CatchUp), so a seeded
// headless run sees every event in the same frame whatever the machine does.
//
// A load ends `ads.loadDelay` seconds of game time later: filled with
// chance `ads.fillRate`, else "No fill"; offline every load fails. Chance
// comes from the network's own generator (seeded by --seed), never from
// plat::Random, so ads never shift the game's draws. Shown ads are overlays
// on the canvas that take all input: the video counts down
// `ads.videoSeconds` and has a close button (the reward is earned when the
// count ends; closing before that only closes), the interstitial has a close
// button, the banner is a strip across the top of the canvas.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {

struct AdSettings {
  std::string appId = "local-ad-app";
  std::string bannerId = "local-banner";
  std::string interstitialId = "local-interstitial";
  std::string rewardedId = "local-rewarded";
  double loadDelay = 2;     // seconds of game time a load takes
  double fillRate = 1;      // chance that a load is filled
  double videoSeconds = 5;  // length of a rewarded video
  double retryFirst = 5;    // first wait before a failed load is tried again
  double retryMax = 60;     // longest wait between tries
};

enum class AdFormat { Banner, Interstitial, Rewarded };

// The banner's strip across the top of the canvas (a phone's smart banner).
inline constexpr float kAdBannerHeight = 130;

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Rewarded, Closed };

// What a test forces for the next loads and shows, in order.
enum class AdLoadOutcome { Filled, Failed };
enum class AdShowOutcome { Watched, Skipped, FailedToShow };

// Raised on the network's worker thread. `message` is the error text of a
// failed load or show, and the reward's type for a reward.
using AdListener = std::function<void(AdEvent, const std::string& message)>;

class AdObject : public std::enable_shared_from_this<AdObject> {
 public:
  struct Core;
  ~AdObject();
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  // Unique over the process: tells the events of a replaced object apart.
  uint64_t id() const { return id_; }

  // Main thread. The listener is called on the worker thread; replacing or
  // clearing it waits for a call in progress, so after SetListener({})
  // returns the old listener is never called again.
  void SetListener(AdListener listener);
  // Main thread: starts a load (an earlier one still running is dropped).
  void Load();
  // Any thread: true from the end of a filled load until the ad is shown,
  // loaded again or destroyed.
  bool IsLoaded() const { return loaded_.load(std::memory_order_acquire); }
  // Main thread. Banner: shows the strip (as soon as it is loaded). Video and
  // interstitial: shows the overlay if loaded, else raises "failed to show".
  void Show();
  // Main thread: takes the ad off the screen; no event follows.
  void Destroy();
  bool destroyed() const { return destroyed_.load(std::memory_order_acquire); }
  // Main thread: the overlay or strip on the canvas, or nullptr.
  GameObject* overlay() const;

 private:
  friend class AdNetwork;
  friend class AdOverlay;
  AdObject(std::shared_ptr<Core> core, AdFormat format, std::string unitId);
  // Queues `event` on the worker, due at `due` (game time).
  void Raise(AdEvent event, std::string message, double due);
  void Deliver(AdEvent event, const std::string& message);
  void MakeOverlay();
  void RemoveOverlay();

  std::shared_ptr<Core> core_;
  AdFormat format_;
  std::string unitId_;
  uint64_t id_;
  std::atomic<bool> loaded_{false};
  std::atomic<bool> destroyed_{false};
  std::atomic<bool> counted_{true};
  std::atomic<uint64_t> currentLoad_{0};  // a load's result counts only while it is the latest
  std::mutex listenerMu_;
  AdListener listener_;
  Ref<GameObject> overlay_;
};

class AdNetwork {
 public:
  static std::shared_ptr<AdObject> CreateBanner(const std::string& unitId);  // smart size, top
  static std::shared_ptr<AdObject> CreateInterstitial(const std::string& unitId);
  static std::shared_ptr<AdObject> CreateRewarded(const std::string& unitId);

  // The settings the network was made with.
  static AdSettings Settings();
  // Reads the "ads" configuration again (tests, after changing it).
  static void Configure();
  // The seed of the network's generator (--seed); applies at once.
  static void Seed(uint64_t seed);

  // Engine, start of every frame: releases the events due by `gameTime` and
  // waits until the worker has raised them. Events raised during a frame are
  // released by the next one. Does nothing before the network exists.
  static void CatchUp(double gameTime);
  // Engine reset: drops every event not raised yet and the forced outcomes;
  // the clock starts again at 0.
  static void DropPending();

  // Tests: outcomes of the next loads and shows (used before the fill rate
  // and the overlays).
  static void ForceLoads(std::vector<AdLoadOutcome> outcomes);
  static void ForceShows(std::vector<AdShowOutcome> outcomes);
  // Ad objects made and neither destroyed nor freed.
  static int LiveObjects();
  // Shows asked for (video and interstitial) and loads started since the
  // network was made.
  static int ShowCount();
  static int LoadCount();
  // Events queued and not raised yet.
  static size_t PendingEvents();
};

}  // namespace plat
