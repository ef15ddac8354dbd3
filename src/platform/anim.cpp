#include "platform/anim.h"

namespace plat {

void Animator::AddState(AnimState s) {
  if (current_.empty()) current_ = s.name;
  states_.push_back(std::move(s));
}

void Animator::AddTransition(AnimTransition t) { transitions_.push_back(std::move(t)); }

void Animator::SetDefault(const std::string& state) {
  current_ = state;
  time_ = 0;
}

bool Animator::TriggerPending(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
  current_ = state;
  time_ = 0;
}

const AnimState* Animator::current() const {
  for (const auto& s : states_)
    if (s.name == current_) return &s;
  return nullptr;
}

bool Animator::TryTransitions(bool atEnd) {
  for (const auto& t : transitions_) {
    bool fromOk = t.from == current_ || (t.from == "*" && t.to != current_);
    if (!fromOk) continue;
    if (!t.trigger.empty()) {
      if (!TriggerPending(t.trigger)) continue;
      triggers_[t.trigger] = false;
    } else if (!t.boolName.empty()) {
      if (GetBool(t.boolName) != t.boolValue) continue;
    } else if (t.onExit) {
      if (!atEnd) continue;
    } else {
      continue;
    }
    current_ = t.to;
    time_ = 0;
    return true;
  }
  return false;
}

void Animator::Step(float dt) {
  const AnimState* s = current();
  if (!s) return;
  bool atEnd = !s->loop && time_ >= s->length;
  if (TryTransitions(atEnd)) s = current();
  if (!s) return;
  float before = time_;
  float after = time_ + dt * speed;
  std::string stateName = s->name;
  // Events fire when playback passes their time (an event at 0 fires on entry).
  std::vector<std::function<void()>> fire;
  for (const auto& e : s->events) {
    bool passed = (before == 0 && e.time == 0) || (e.time > before && e.time <= after);
    if (s->loop && s->length > 0 && after > s->length) {
      float wrapped = after - s->length;
      passed = passed || e.time <= wrapped;
    }
    if (passed) fire.push_back(e.fn);
  }
  if (s->loop && s->length > 0) {
    while (after > s->length) after -= s->length;
  } else if (after > s->length) {
    after = s->length;
  }
  time_ = after;
  // The events may destroy the object; nothing of `this` is touched after them.
  for (auto& fn : fire) {
    if (current_ != stateName) break;
    fn();
  }
}

}  // namespace plat
