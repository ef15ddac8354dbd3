#pragma once
// What every ad component of the game does with its ad objects.
//
// The ad network raises events on its worker thread. A component's objects
// only hand each event to the component's queue; the component takes them in
// its frame step on the main thread, in arrival order. The queue is shared
// with the objects' listeners and outlives the component: destroying the
// component closes it and destroys the objects, so a late event is dropped.
//
// One object at a time is current. Making a new one detaches and destroys
// the old one first, except an object on screen, which waits for its closed
// event (Release). A failed load of the current object is tried again after
// ads.retryFirst seconds of game time, doubling up to ads.retryMax; a filled
// load resets the wait.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads.h"

struct AdEventRecord {
  plat::AdEvent kind;
  uint64_t ad = 0;  // id of the object that raised it
  std::string message;
  std::thread::id raisedOn;
};

class AdEventQueue {
 public:
  // Any thread; ignored once closed.
  void Push(AdEventRecord e);
  std::vector<AdEventRecord> Take();
  void Close();
  bool closed() const;

 private:
  mutable std::mutex mu_;
  std::vector<AdEventRecord> items_;
  bool closed_ = false;
  std::atomic<bool> pending_{false};  // items_ may hold an event
};

class AdSlot {
 public:
  AdSlot();
  ~AdSlot();
  AdSlot(const AdSlot&) = delete;
  AdSlot& operator=(const AdSlot&) = delete;

  // Makes, subscribes and loads a new object in place of the current one.
  plat::AdObject* Make(plat::AdFormat format, const std::string& unitId);
  plat::AdObject* current() const { return current_.get(); }
  uint64_t currentId() const { return current_ ? current_->id() : 0; }
  bool CurrentLoaded() const { return current_ && current_->IsLoaded(); }
  // Shows the current object; it counts as on screen until Release.
  void ShowCurrent();
  uint64_t onScreenId() const;
  // Whether an event of this object still concerns the component.
  bool Owns(uint64_t id) const { return id != 0 && (id == currentId() || (onScreen_ && id == onScreen_->id())); }
  // Destroys the object with this id (current or on screen), if it is ours.
  void Release(uint64_t id);
  // The events handed over since the last call, from the current object and
  // the one on screen (others are stale and dropped); runs a retry when due.
  std::vector<AdEventRecord> Take(double now);

  const std::shared_ptr<AdEventQueue>& queue() const { return queue_; }
  double nextRetryDelay() const { return retryDelay_; }

 private:
  void Drop(std::shared_ptr<plat::AdObject>& ad);

  std::shared_ptr<AdEventQueue> queue_ = std::make_shared<AdEventQueue>();
  std::shared_ptr<plat::AdObject> current_;
  std::shared_ptr<plat::AdObject> onScreen_;  // shown, replaced, not closed yet
  bool currentOnScreen_ = false;
  double retryFirst_, retryMax_, retryDelay_;
  double retryAt_ = -1;  // game time of the next try, < 0 for none
};
