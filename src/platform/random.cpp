/*
 * Draws come from one process-wide generator with a fixed starting seed, unless a forced value of
 * the same type is queued; taking one leaves the generator where it was.
 */
#include "platform/random.h"

#include <algorithm>
#include <random>

namespace plat {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 gen(12345);
  return gen;
}
std::deque<int> g_ints;
std::deque<float> g_floats;
}  // namespace

// Forced values still queued survive a reseed.
void Random::Seed(uint64_t seed) { Gen().seed(seed); }

int Random::Int(int lo, int hi) {
  // Both std::clamp and the distribution require lo <= hi.
  if (hi < lo) std::swap(lo, hi);
  if (!g_ints.empty()) {
    int v = g_ints.front();
    g_ints.pop_front();
    return std::clamp(v, lo, hi);
  }
  std::uniform_int_distribution<int> d(lo, hi);
  return d(Gen());
}

float Random::Float(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  if (!g_floats.empty()) {
    float v = g_floats.front();
    g_floats.pop_front();
    return std::clamp(v, lo, hi);
  }
  // 24 random bits mapped onto [0, 1] inclusive.
  uint64_t bits = Gen()() >> 40;
  // Floats hold 24-bit integers exactly, so bits = 16777215 gives exactly 1 and 0 gives 0.
  float u = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return lo + (hi - lo) * u;
}

void Random::ForceInt(int v) { g_ints.push_back(v); }
void Random::ForceFloat(float v) { g_floats.push_back(v); }
void Random::ClearForced() {
  g_ints.clear();
  g_floats.clear();
}
size_t Random::ForcedLeft() { return g_ints.size() + g_floats.size(); }

}  // namespace plat
