#include "platform/anim.h"

#include "platform/same_text.h"

namespace plat {

size_t Animator::Find(const std::vector<Named>& list, const std::string& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(list[i].name, name)) return i;
  return kNone;
}

bool& Animator::Param(std::vector<Named>& list, const std::string& name) {
  const size_t i = Find(list, name);
  if (i != kNone) return list[i].value;
  resolvedStale_ = true;
  list.push_back({name, false});
  return list.back().value;
}

size_t Animator::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (SameText(states_[i].name, name)) return i;
  return kNone;
}

void Animator::Enter(const std::string& state, size_t index) {
  current_ = state;
  currentIndex_ = index;
  time_ = 0;
}

void Animator::AddState(AnimState s) {
  states_.push_back(std::move(s));
  resolvedStale_ = true;
  if (current_.empty()) current_ = states_.back().name;
  // A new state may be the one current_ names (set before it was added).
  if (currentIndex_ == kNone) currentIndex_ = StateIndex(current_);
}

void Animator::AddTransition(AnimTransition t) {
  transitions_.push_back(std::move(t));
  resolvedStale_ = true;
}

void Animator::SetDefault(const std::string& state) { Enter(state, StateIndex(state)); }

void Animator::Play(const std::string& state) { Enter(state, StateIndex(state)); }

bool Animator::TriggerPending(const std::string& name) const {
  const size_t i = Find(triggers_, name);
  return i != kNone && triggers_[i].value;
}

bool Animator::GetBool(const std::string& name) const {
  const size_t i = Find(bools_, name);
  return i != kNone && bools_[i].value;
}

void Animator::Resolve() {
  resolvedStale_ = false;
  boolTransitions_ = false;
  resolved_.resize(transitions_.size());
  const auto place = [](size_t i) { return i < kNoPlace ? static_cast<uint32_t>(i) : kNoPlace; };
  for (size_t i = 0; i < transitions_.size(); ++i) {
    const AnimTransition& t = transitions_[i];
    Resolved& r = resolved_[i];
    r.from = place(StateIndex(t.from));
    r.to = place(StateIndex(t.to));
    r.fromAny = t.from == "*";
    r.boolValue = t.boolValue;
    r.param = kNoPlace;
    if (!t.trigger.empty()) {
      r.fires = Fires::kTrigger;
      r.param = place(Find(triggers_, t.trigger));
    } else if (!t.boolName.empty()) {
      r.fires = Fires::kBool;
      r.param = place(Find(bools_, t.boolName));
      boolTransitions_ = true;
    } else {
      r.fires = t.onExit ? Fires::kExit : Fires::kNever;
    }
  }
}

// Runs only while the current state exists, so comparing places is
// comparing names: a name's place is that of its first state.
bool Animator::TryTransitions(bool atEnd) {
  if (resolvedStale_) Resolve();
  const auto current = static_cast<uint32_t>(currentIndex_);
  for (size_t i = 0; i < resolved_.size(); ++i) {
    const Resolved& r = resolved_[i];
    const bool fromOk = r.from == current || (r.fromAny && r.to != current);
    if (!fromOk) continue;
    switch (r.fires) {
      case Fires::kTrigger:
        if (r.param == kNoPlace || !triggers_[r.param].value) continue;
        SetPending(triggers_[r.param].value, false);
        break;
      case Fires::kBool:
        if ((r.param != kNoPlace && bools_[r.param].value) != r.boolValue) continue;
        break;
      case Fires::kExit:
        if (!atEnd) continue;
        break;
      case Fires::kNever:
        continue;
    }
    Enter(transitions_[i].to, r.to == kNoPlace ? kNone : r.to);
    return true;
  }
  return false;
}

void Animator::Step(float dt) {
  const AnimState* s = current();
  if (!s) return;
  bool atEnd = !s->loop && time_ >= s->length;
  // Nothing can fire without a trigger set, a bool transition or the clip's
  // end (a transition added since the last look may be a bool one).
  const bool mayFire = pendingTriggers_ > 0 || boolTransitions_ || atEnd || resolvedStale_;
  if (mayFire && TryTransitions(atEnd)) s = current();
  if (!s) return;
  float before = time_;
  float after = time_ + dt * speed;
  const size_t state = currentIndex_;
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
    if (currentIndex_ != state) break;
    fn();
  }
}

}  // namespace plat
