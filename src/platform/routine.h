#pragma once
// Routines: C++20 coroutines run by the engine on the main thread.
//
//   plat::Routine Go() {
//     co_await plat::WaitForSeconds(1);
//     image->SetFill(0.55f);
//     co_await plat::WaitForEndOfFrame();
//   }
//   StartRoutine(Go());
//
// The first segment runs at once inside StartRoutine. A time wait resumes in
// the first later frame whose Time::time is at or after the target; an
// end-of-frame wait resumes in the end-of-frame phase; WaitUntil is tested
// once a frame. Routines die with their component (or StopRoutine).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace plat {

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;
  int64_t frame = 0;  // frame in which the routine suspended
  std::function<bool()> pred;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

namespace detail {
int64_t CurrentFrame();
double CurrentTime();
}  // namespace detail

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::Seconds, detail::CurrentTime() + seconds, detail::CurrentFrame(), {}};
  }
};

// `yield return null`: resume in the next frame's routine phase.
struct WaitNextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::NextFrame, 0, detail::CurrentFrame(), {}};
  }
};

struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::EndOfFrame, 0, detail::CurrentFrame(), {}};
  }
};

struct WaitUntil : WaitBase {
  std::function<bool()> pred;
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {WaitKind::Until, 0, detail::CurrentFrame(), pred};
  }
};

// A result that another thread (through the main queue) or a callback fills
// in later; a routine waits for it with `co_await WaitFor(result)`.
template <typename T>
struct AsyncResult {
  struct State {
    bool done = false;
    T value{};
  };
  std::shared_ptr<State> state = std::make_shared<State>();
  void Set(T v) const {
    state->value = std::move(v);
    state->done = true;
  }
  bool Done() const { return state->done; }
  const T& Value() const { return state->value; }
};

template <typename T>
WaitUntil WaitFor(const AsyncResult<T>& r) {
  auto s = r.state;
  return WaitUntil([s] { return s->done; });
}

}  // namespace plat
