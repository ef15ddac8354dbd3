#pragma once
// Per-frame pointer and key state, set by the engine's input phase.
#include "platform/types.h"

namespace plat {

enum Key : int { KeyNone = 0, KeyEscape = 27, KeyBack = 1000 };

class Input {
 public:
  static Vec2 mousePosition;  // canvas coordinates
  static bool GetMouseButtonDown(int button) { return button == 0 && down_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && up_; }
  static bool GetMouseButton(int button) { return button == 0 && held_; }
  static float scrollDelta;
  static bool GetKeyDown(int key) { return key == keyDown_; }

  // Engine use.
  static void BeginFrame() {
    down_ = up_ = false;
    scrollDelta = 0;
    keyDown_ = KeyNone;
  }
  static bool down_, up_, held_;
  static int keyDown_;
};

}  // namespace plat
