#include "platform/main_queue.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace plat {
namespace {
std::mutex g_mu;
std::deque<std::function<void()>> g_q;
// How many wait, kept beside the queue so that a frame with nothing posted
// (nearly every frame) ends the drain without taking the lock.
std::atomic<size_t> g_waiting{0};
std::atomic<int> g_exitHolds{0};
}  // namespace

void MainQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(g_mu);
  g_q.push_back(std::move(fn));
  g_waiting.store(g_q.size(), std::memory_order_release);
}

int MainQueue::Drain() {
  int n = 0;
  for (;;) {
    // A post racing this look is drained at the next one, as it would be
    // had it come a moment later.
    if (g_waiting.load(std::memory_order_acquire) == 0) break;
    std::function<void()> fn;
    {
      std::lock_guard lock(g_mu);
      if (g_q.empty()) break;
      fn = std::move(g_q.front());
      g_q.pop_front();
      g_waiting.store(g_q.size(), std::memory_order_release);
    }
    fn();
    ++n;
  }
  return n;
}

bool MainQueue::Empty() {
  std::lock_guard lock(g_mu);
  return g_q.empty();
}

MainQueue::ExitHold MainQueue::HoldExit() {
  ++g_exitHolds;
  return ExitHold(new char(0), [](void* p) {
    delete static_cast<char*>(p);
    --g_exitHolds;
  });
}

int MainQueue::ExitHolds() { return g_exitHolds; }

bool MainQueue::DrainBeforeExit(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Drain();
    if (g_exitHolds == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace plat
