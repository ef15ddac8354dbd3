#pragma once
// Work posted from any thread, run on the main thread between frames in
// arrival order. This is how HTTP answers, game-services results and ad
// events reach game code: never re-entrantly, never off the main thread.
#include <functional>

namespace plat {

class MainQueue {
 public:
  static void Post(std::function<void()> fn);
  // Runs everything posted so far (including what those calls post).
  // Returns the number of calls run.
  static int Drain();
  static bool Empty();
};

}  // namespace plat
