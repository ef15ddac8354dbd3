#pragma once
// The engine's random source. Every chance in the game goes through here so
// that a seeded headless run is reproducible, and a test can force the next
// values it needs.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace plat {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform integer in [lo, hi], both inclusive.
  static int Int(int lo, int hi);
  // Uniform float in [lo, hi], both inclusive.
  static float Float(float lo, float hi);

  // Forced values are handed out first, in order; a forced value outside the
  // requested range is clamped into it.
  static void ForceInt(int v);
  static void ForceFloat(float v);
  static void ClearForced();
  static size_t ForcedLeft();
};

}  // namespace plat
