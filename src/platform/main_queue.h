#pragma once
// Work posted from any thread, run on the main thread between frames in
// arrival order. This is how HTTP answers, game-services results and ad
// events reach game code: never re-entrantly, never off the main thread.
#include <chrono>
#include <functional>
#include <memory>

namespace plat {

class MainQueue {
 public:
  static void Post(std::function<void()> fn);
  // Runs everything posted so far (including what those calls post).
  // Returns the number of calls run.
  static int Drain();
  static bool Empty();

  // Work that must reach its end before the process exits (a save's cloud
  // upload, whose steps arrive through this queue) holds a token while it
  // runs; the hold ends when the last copy of the token goes.
  using ExitHold = std::shared_ptr<void>;
  static ExitHold HoldExit();
  static int ExitHolds();
  // At exit: runs posted work until no hold is left; false when `limit`
  // passed first.
  static bool DrainBeforeExit(std::chrono::milliseconds limit);
};

}  // namespace plat
