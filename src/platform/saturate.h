#pragma once
// Arithmetic on numbers a save may hold at any value: a result that would
// leave the 32-bit (or, for stored seconds, the 64-bit) range stops at its
// nearest limit instead of wrapping (undefined behaviour for signed
// integers, and a negative stock or level the next save would keep).
#include <cstdint>
#include <limits>

namespace plat {

inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

constexpr int32_t ClampToInt32(int64_t v) {
  return v > kInt32Max ? kInt32Max : v < kInt32Min ? kInt32Min : static_cast<int32_t>(v);
}

constexpr int32_t AddSat(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} + b); }
constexpr int32_t SubSat(int32_t a, int32_t b) { return ClampToInt32(int64_t{a} - b); }

// Differences of 64-bit seconds, such as a stored day start that can hold
// any value.
constexpr int64_t SubSat(int64_t a, int64_t b) {
  int64_t r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// A floating value truncated toward zero to an int, held at the limits
// beyond them; not a number gives 0. A plain conversion of a value out of
// range is undefined.
constexpr int32_t ToInt32Sat(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483648.0) return kInt32Max;
  if (v <= -2147483649.0) return kInt32Min;
  return static_cast<int32_t>(v);
}

}  // namespace plat
