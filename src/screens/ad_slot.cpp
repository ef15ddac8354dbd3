/*
 * Carries ad events from the worker thread to the main thread and keeps up to two ad objects: the
 * current one, and a shown one that was replaced before it closed. Make creates, subscribes and
 * loads an object, whose listener pushes into the queue. Take drains the queue, drops events of
 * objects no longer owned, schedules the retry and returns the rest. Only the queue is locked, so
 * the slot's own methods belong on one thread.
 */
#include "screens/ad_slot.h"

#include <algorithm>

void AdEventQueue::Push(AdEventRecord e) {
  std::lock_guard lk(mu_);
  if (closed_) return;
  items_.push_back(std::move(e));
  pending_.store(true, std::memory_order_release);
}

std::vector<AdEventRecord> AdEventQueue::Take() {
  std::vector<AdEventRecord> out;
  // Almost every frame finds the queue empty: that takes no lock. An event
  // pushed meanwhile sets the flag after it is in the list, under the lock
  // this side takes before it clears the flag, so none is left behind.
  if (!pending_.load(std::memory_order_acquire)) return out;
  std::lock_guard lk(mu_);
  out.swap(items_);
  pending_.store(false, std::memory_order_relaxed);
  return out;
}

void AdEventQueue::Close() {
  std::lock_guard lk(mu_);
  closed_ = true;
  items_.clear();
  pending_.store(false, std::memory_order_relaxed);
}

bool AdEventQueue::closed() const {
  std::lock_guard lk(mu_);
  return closed_;
}

AdSlot::AdSlot() {
  plat::AdSettings s = plat::AdNetwork::Settings();
  retryFirst_ = retryDelay_ = s.retryFirst;
  retryMax_ = s.retryMax;
}

// Closing first turns a push that arrives during the two drops into a no-op.
AdSlot::~AdSlot() {
  queue_->Close();
  Drop(current_);
  Drop(onScreen_);
}

void AdSlot::Drop(std::shared_ptr<plat::AdObject>& ad) {
  if (!ad) return;
  ad->SetListener({});
  ad->Destroy();
  ad.reset();
}

plat::AdObject* AdSlot::Make(plat::AdFormat format, const std::string& unitId) {
  if (currentOnScreen_) {
    Drop(onScreen_);
    // A shown ad is parked, not destroyed, so its reward and closed events still pass Owns. There
    // is one parking place, so an older ad there goes first.
    onScreen_ = std::move(current_);
  }
  Drop(current_);
  currentOnScreen_ = false;
  retryAt_ = -1;
  switch (format) {
    case plat::AdFormat::Banner: current_ = plat::AdNetwork::CreateBanner(unitId); break;
    case plat::AdFormat::Interstitial: current_ = plat::AdNetwork::CreateInterstitial(unitId); break;
    case plat::AdFormat::Rewarded: current_ = plat::AdNetwork::CreateRewarded(unitId); break;
  }
  const uint64_t id = current_->id();
  // The listener holds the queue and the id, not the slot, so it can still run after the slot is
  // gone.
  current_->SetListener([q = queue_, id](plat::AdEvent kind, const std::string& message) {
    q->Push({kind, id, message, std::this_thread::get_id()});
  });
  current_->Load();
  return current_.get();
}

void AdSlot::ShowCurrent() {
  if (!current_) return;
  if (current_->format() != plat::AdFormat::Banner) currentOnScreen_ = true;
  current_->Show();
}

uint64_t AdSlot::onScreenId() const {
  if (currentOnScreen_ && current_) return current_->id();
  return onScreen_ ? onScreen_->id() : 0;
}

void AdSlot::Release(uint64_t id) {
  if (onScreen_ && onScreen_->id() == id) Drop(onScreen_);
  if (current_ && current_->id() == id) {
    Drop(current_);
    currentOnScreen_ = false;
    retryAt_ = -1;
  }
}

std::vector<AdEventRecord> AdSlot::Take(double now) {
  std::vector<AdEventRecord> events = queue_->Take();
  const uint64_t cur = currentId();
  std::erase_if(events, [&](const AdEventRecord& e) { return !Owns(e.ad); });
  for (const AdEventRecord& e : events) {
    if (e.ad != cur) continue;
    if (e.kind == plat::AdEvent::Loaded) {
      retryDelay_ = retryFirst_;
      retryAt_ = -1;
    } else if (e.kind == plat::AdEvent::FailedToLoad) {
      retryAt_ = now + retryDelay_;
      // With a first wait of 2 s and a cap of 10 s, failures wait 2, 4, 8, then 10 s. Make cancels
      // a pending try but keeps this delay.
      retryDelay_ = std::min(retryDelay_ * 2, retryMax_);
    } else if (e.kind == plat::AdEvent::FailedToShow) {
      currentOnScreen_ = false;  // it stays current, to be shown again
    }
  }
  if (retryAt_ >= 0 && now >= retryAt_ && current_) {
    retryAt_ = -1;
    current_->Load();
  }
  return events;
}
