#pragma once
// Animation state machines: named states with clips of a length, boolean
// parameters and triggers that choose transitions, and clip events that call
// an operation of the object's components at given times.
//
// A trigger stays set until a transition from the current state uses it, so
// a trigger whose target is the current state (and that has no transition
// out of it) stays pending and does not restart the clip.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {

struct ClipEvent {
  float time = 0;
  std::function<void()> fn;
};

struct AnimState {
  std::string name;
  float length = 1.f;
  bool loop = false;
  std::vector<ClipEvent> events;
  std::string sprite;  // what the renderer shows for this state ("" keeps the object's sprite)
};

struct AnimTransition {
  std::string from;  // "*" for any state other than `to`
  std::string to;
  std::string trigger;   // set: fires on this trigger
  std::string boolName;  // set: fires while the bool equals boolValue
  bool boolValue = true;
  bool onExit = false;  // fires when a non-looping clip reached its end
};

class Animator : public Component {
  BOSS_COMPONENT(Animator)
 public:
  float speed = 1.f;
  void AddState(AnimState s);
  void AddTransition(AnimTransition t);
  void SetDefault(const std::string& state);

  void SetTrigger(const std::string& name) { SetPending(Param(triggers_, name), true); }
  void ResetTrigger(const std::string& name) { SetPending(Param(triggers_, name), false); }
  bool TriggerPending(const std::string& name) const;
  void SetBool(const std::string& name, bool v) { Param(bools_, name) = v; }
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);

  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  const AnimState* current() const {
    return currentIndex_ < states_.size() ? &states_[currentIndex_] : nullptr;
  }

  // Engine: advances the state machine by dt and fires the events passed.
  void Step(float dt);

 private:
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr uint32_t kNoPlace = UINT32_MAX;
  // A named parameter; a list, not a map: a machine has a handful, set and
  // read every frame, and none is ever removed, so a transition can keep
  // the place of its own.
  struct Named {
    std::string name;
    bool value = false;
  };
  bool& Param(std::vector<Named>& list, const std::string& name);
  static size_t Find(const std::vector<Named>& list, const std::string& name);
  // A transition as the frame step reads it: its names as places in the
  // lists (states by the first of their name, kNone: no such state;
  // parameters by theirs, kNone: not set yet) and what fires it, packed so
  // that a machine's transitions share a cache line or two.
  enum class Fires : uint8_t { kTrigger, kBool, kExit, kNever };
  struct Resolved {
    uint32_t from, to, param;
    Fires fires;
    bool fromAny, boolValue;
  };
  void Resolve();
  void SetPending(bool& trigger, bool on) {
    if (trigger != on) pendingTriggers_ += on ? 1 : -1;
    trigger = on;
  }
  size_t StateIndex(const std::string& name) const;
  void Enter(const std::string& state, size_t index);
  bool TryTransitions(bool atEnd);

  std::vector<AnimState> states_;
  std::vector<AnimTransition> transitions_;
  std::vector<Named> triggers_;
  std::vector<Named> bools_;
  std::vector<Resolved> resolved_;
  bool resolvedStale_ = true;  // a state, transition or parameter was added since Resolve
  // What can fire a transition at all: most frames of most machines have no
  // trigger set, no bool transition and no clip at its end.
  int pendingTriggers_ = 0;
  bool boolTransitions_ = false;
  std::string current_;
  size_t currentIndex_ = kNone;  // the first state named current_
  float time_ = 0;
};

}  // namespace plat
