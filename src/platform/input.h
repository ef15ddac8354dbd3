#pragma once
// Per-frame pointer and key state, set by the engine's input phase.
#include <array>

#include "platform/types.h"

namespace plat {

// Letter keys are their lower-case ASCII codes ('a' to 'z').
enum Key : int { KeyNone = 0, KeyEscape = 27, KeyBack = 1000 };

class Input {
 public:
  static constexpr int kButtons = 2;  // 0 primary (left, touch), 1 secondary (right)
  static Vec2 mousePosition;  // canvas coordinates
  static bool GetMouseButtonDown(int button) { return Valid(button) && down_[button]; }
  static bool GetMouseButtonUp(int button) { return Valid(button) && up_[button]; }
  static bool GetMouseButton(int button) { return Valid(button) && held_[button]; }
  static float scrollDelta;
  static bool GetKeyDown(int key) {
    if (key == KeyNone) return false;
    for (int i = 0; i < keyCount_; ++i)
      if (keysDown_[static_cast<size_t>(i)] == key) return true;
    return false;
  }

  // Engine use.
  static void BeginFrame() {
    down_ = up_ = {};
    scrollDelta = 0;
    keyCount_ = 0;
  }
  static void PressKey(int key) {
    if (keyCount_ < static_cast<int>(keysDown_.size())) keysDown_[static_cast<size_t>(keyCount_++)] = key;
  }
  static bool Valid(int button) { return button >= 0 && button < kButtons; }
  static std::array<bool, kButtons> down_, up_, held_;
  static std::array<int, 8> keysDown_;
  static int keyCount_;
};

}  // namespace plat
