#pragma once
// Animation state machines: named states with clips of a length, boolean
// parameters and triggers that choose transitions, and clip events that call
// an operation of the object's components at given times.
//
// A trigger stays set until a transition from the current state uses it, so
// a trigger whose target is the current state (and that has no transition
// out of it) stays pending and does not restart the clip.
#include <functional>
#include <map>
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

  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool TriggerPending(const std::string& name) const;
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);

  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  const AnimState* current() const;

  // Engine: advances the state machine by dt and fires the events passed.
  void Step(float dt);

 private:
  bool TryTransitions(bool atEnd);
  std::vector<AnimState> states_;
  std::vector<AnimTransition> transitions_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::string current_;
  float time_ = 0;
};

}  // namespace plat
