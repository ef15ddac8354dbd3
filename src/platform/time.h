#pragma once
// Engine time. The engine sets these once per frame, from the virtual clock
// (headless, fixed step) or the real clock (window).
#include <cstdint>

namespace plat {

class Time {
 public:
  static float deltaTime;            // seconds of the current frame
  static float time;                 // seconds since start, > 0 in the first game frame
  static double timeAsDouble;        // the same clock without single-precision drift
  static float realtimeSinceStartup;  // seconds since the process started (virtual in headless runs)
  static int64_t frameCount;
  static int targetFrameRate;  // -1: platform default
  static int vSyncCount;
};

}  // namespace plat
