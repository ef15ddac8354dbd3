#include "platform/main_queue.h"

#include <deque>
#include <mutex>

namespace plat {
namespace {
std::mutex g_mu;
std::deque<std::function<void()>> g_q;
}  // namespace

void MainQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(g_mu);
  g_q.push_back(std::move(fn));
}

int MainQueue::Drain() {
  int n = 0;
  for (;;) {
    std::function<void()> fn;
    {
      std::lock_guard lock(g_mu);
      if (g_q.empty()) break;
      fn = std::move(g_q.front());
      g_q.pop_front();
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

}  // namespace plat
