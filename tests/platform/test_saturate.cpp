// Arithmetic that stops at the int limits (the 64-bit ones for seconds), and
// floating values converted to an int without leaving its range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/saturate.h"

namespace {

// Each test walks a table of hand-worked results and names the operands of a failing row. Rows lie
// on both sides of a limit, so a wrapped result fails and so does one clamped a step too early.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Saturate, SumsAndDifferencesStopAtTheLimits) {
  struct Case {
    int32_t a, b, sum, difference;
  };
  // 0 - kMin is 2^31, one above kMax, and has to clamp; -1 - kMin is 2147483647 and fits exactly,
  // though both rows expect kMax.
  const Case cases[] = {
      {2, 3, 5, -1},
      {kMax, 1, kMax, kMax - 1},
      {kMax, kMax, kMax, 0},
      {kMin, -1, kMin, kMin + 1},
      {0, kMin, kMin, kMax},
      {-1, kMin, kMin, kMax},
      {kMin, kMax, -1, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::AddSat(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(plat::SubSat(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

TEST(Saturate, SecondsDifferencesStopAtTheLimits) {
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  struct Case {
    int64_t a, b, difference;
  };
  // -2 - kMax64 is one below kMin64 and clamps, while 0 - kMax64 still fits.
  const Case cases[] = {
      {int64_t{1} << 40, 86400, (int64_t{1} << 40) - 86400},
      {0, kMin64, kMax64},
      {86400, kMin64, kMax64},
      {-1, kMin64, kMax64},
      {kMin64, 1, kMin64},
      {0, kMax64, -kMax64},
      {-2, kMax64, kMin64},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::SubSat(c.a, c.b), c.difference) << c.a << " - " << c.b;
}

TEST(Saturate, FloatingValuesTruncateIntoTheRange) {
  struct Case {
    double v;
    int32_t to;
  };
  // -2147483648.9 loses its fraction and lands on kMin itself. The float power is about 2.72e9,
  // past kMax, where a plain cast would be undefined, as it is for NaN.
  const Case cases[] = {
      {105.9, 105},
      {-2.5, -2},
      {2147483647.0, kMax},
      {2.72008e9, kMax},
      {static_cast<double>(std::pow(2147483647.f, 1.011f)), kMax},
      {-2147483648.9, kMin},
      {-1e300, kMin},
      {INFINITY, kMax},
      {-INFINITY, kMin},
      {NAN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ToInt32Sat(c.v), c.to) << c.v;
}

}  // namespace
