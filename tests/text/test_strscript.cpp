/*
 * Checks the texts StrScript builds from numbers: from 1000 up a value is divided by thousands and
 * gets a suffix, while smaller, negative and non-finite values get none. Expected texts come from
 * a fixed table and from Stepwise, a slow reference that rebuilds them for thousands of values.
 * Results are read both from the returning overload and, through Written, from a plat::Text. The
 * culture override outlives a single call, so the fixture sets it before each test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/culture.h"
#include "platform/os.h"
#include "platform/ui.h"
#include "text/strscript.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class StrScriptTest : public ::testing::Test {
 protected:
  // Tests below switch to other cultures and don't switch back, so the expected "1.5K" relies on
  // this reset.
  void SetUp() override { plat::Os::SetCultureOverride("en-US"); }
  // The number part as the text-writing overloads give it.
  static std::string Written(double v) {
    plat::Text t;
    StrScript::StringTransformation(&t, v);
    return t.text();
  }
};

// The two texts differ just where the number rounds to zero: 0.4 is returned as "0" but written as
// nothing.
struct Case {
  double v;
  const char* returned;  // overload 1
  const char* written;   // overloads 2 to 8
};

TEST_F(StrScriptTest, NumbersScaleAndRoundAsTheTableSays) {
  // Halves round away from zero on the decimal digits: 1150 gives "1.2K" although the double 1.15
  // lies slightly below the half. The suffix is picked before rounding, so 999950 becomes 999.95
  // and reads "1000K", not "1M". 1e33 reads "1000Af" because ten rounded divisions leave it just
  // under 1000, so no eleventh follows.
  const Case cases[] = {
      {0, "0", ""},
      {0.4, "0", ""},
      {-0.4, "0", ""},
      {0.5, "1", "1"},
      {999, "999", "999"},
      {999.5, "1000", "1000"},
      {1000, "1K", "1K"},
      {1500, "1.5K", "1.5K"},
      {1250, "1.3K", "1.3K"},
      {1150, "1.2K", "1.2K"},
      {1450, "1.5K", "1.5K"},
      {12345, "12.3K", "12.3K"},
      {999950, "1000K", "1000K"},
      {999999, "1000K", "1000K"},
      {1e6, "1M", "1M"},
      {2.5e6, "2.5M", "2.5M"},
      {1234567, "1.2M", "1.2M"},
      {1e9, "1B", "1B"},
      {1e12, "1T", "1T"},
      {1e15, "1Aa", "1Aa"},
      {1e18, "1Ab", "1Ab"},
      {1e33, "1000Af", "1000Af"},
      {1e90, "1Az", "1Az"},
      {DBL_MAX, "179.8Dt", "179.8Dt"},
      {-2500, "-2500", "-2500"},
      {-1e30, "-1000000000000000000000000000000", "-1000000000000000000000000000000"},
      {kInf, "\u221e", "\u221e"},
      {-kInf, "-\u221e", "-\u221e"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrScript::StringTransformation(c.v), c.returned) << c.v;
    EXPECT_EQ(Written(c.v), c.written) << c.v;
  }
}

TEST_F(StrScriptTest, EverySuffixReachableByAFiniteValue) {
  std::vector<std::string> suffixes = {"K", "M", "B", "T"};
  for (char big : std::string("ABCDE"))
    for (char small : std::string("abcdefghijklmnopqrstuvwxyz")) suffixes.push_back(std::string{big, small});
  // 4 single letters plus 115 pairs: four full rows of 26, then 11 of the E row, ending at "Ek".
  suffixes.resize(119);
  ASSERT_EQ(suffixes.back(), "Ek");
  double v = 1.5;
  // Stops before v would overflow. The last pass has v near 1.5e306 and i = 101, which is "Dt", so
  // the later suffixes are not compared.
  for (size_t i = 0; i < suffixes.size() && std::isfinite(v * 1000); ++i) {
    v *= 1000;
    EXPECT_EQ(StrScript::StringTransformation(v), "1.5" + suffixes[i]) << i;
  }
  EXPECT_EQ(StrScript::StringTransformation(1.5e306), "1.5Dt");
}

// The texts by their definition: divided by 1000 a step at a time, each
// step rounded, then written with the places of the pattern.
std::string Stepwise(double v) {
  static const std::vector<std::string> suffixes = [] {
    std::vector<std::string> s = {"K", "M", "B", "T"};
    for (char big : std::string("ABCDE"))
      for (char small : std::string("abcdefghijklmnopqrstuvwxyz")) s.push_back(std::string{big, small});
    return s;
  }();
  int k = 0;
  // Needs a finite v, since infinity divided by 1000 stays infinite and the loop would not end.
  // 12345 takes one step to 12.345, so k = 1 and the suffix is "K".
  while (v >= 1000) {
    v /= 1000;
    ++k;
  }
  std::string out;
  plat::Culture::AppendPattern(out, v, k == 0 ? 0 : 1, true);
  if (k > 0) out += suffixes[static_cast<size_t>(k - 1)];
  return out;
}

TEST_F(StrScriptTest, EveryMagnitudeReadsAsTheStepwiseDivisionGivesIt) {
  std::vector<double> values;
  // Values on and a few units in the last place around the places where a
  // text changes: rounding steps of the places, 1 and 1000 after scaling.
  const double edges[] = {1, 1.05, 1.15, 1.25, 1.45, 9.95, 9.99999999999999, 10.05, 12.35, 99.95, 100.05,
                          314.15, 999.5, 999.95, 999.999999999999, 1000};
  double scale = 1;
  for (int k = 0; k <= 102; ++k, scale *= 1000) {
    for (double edge : edges) {
      double v = edge * scale;
      // Four steps down, then up to nine values upward, cover the edge and four neighbours on each
      // side. Where edge * scale overflows, the first step down from infinity lands on DBL_MAX, so
      // the largest doubles are still added.
      for (int i = 0; i < 4; ++i) v = std::nextafter(v, 0.0);
      for (int i = 0; i < 9 && std::isfinite(v); ++i, v = std::nextafter(v, kInf)) values.push_back(v);
    }
  }
  // And values of every binary magnitude from 1 to the largest.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> exponent(0, 1023);
  for (int i = 0; i < 60000; ++i) {
    // The top 52 random bits divided by 2^52 give a mantissa from 1 to just under 2, so even
    // exponent 1023 stays finite.
    const double mantissa = 1 + static_cast<double>(random() >> 12) / 4503599627370496.0;
    values.push_back(std::ldexp(mantissa, exponent(random)));
  }
  for (const char* culture : {"en-US", "ru-RU"}) {
    plat::Os::SetCultureOverride(culture);
    int wrong = 0;
    for (double v : values) {
      if (!std::isfinite(v)) continue;
      const std::string want = Stepwise(v);
      // One expected text serves both forms because the smallest value is a hair below 1 and still
      // rounds to "1", never to the zero that Written leaves empty.
      if (StrScript::StringTransformation(v) != want || Written(v) != want) {
        ADD_FAILURE() << culture << ": " << std::hexfloat << v << " reads " << StrScript::StringTransformation(v)
                      << ", not " << want;
        // Ends the run for this culture after ten mismatches; the next culture still runs.
        if (++wrong == 10) break;
      }
    }
  }
}

TEST_F(StrScriptTest, CultureDecidesTheSeparatorAndSymbols) {
  plat::Os::SetCultureOverride("ru-RU");
  EXPECT_EQ(StrScript::StringTransformation(1500), "1,5K");
  EXPECT_EQ(Written(2.5e6), "2,5M");
  EXPECT_EQ(StrScript::StringTransformation(std::numeric_limits<double>::quiet_NaN()), "не число");
  plat::Os::SetCultureOverride("sv-SE");
  // Swedish writes the minus as U+2212 rather than the ASCII hyphen.
  EXPECT_EQ(Written(-2500), "\u22122500");
}

// The same target is reused throughout, so each expectation also shows that a call replaces the
// old text instead of appending.
TEST_F(StrScriptTest, OverloadsPlaceTheCallerTexts) {
  plat::Text t;
  StrScript::StringTransformation(&t, "a", "b", "c", "d", 1500);
  EXPECT_EQ(t.text(), "abcd1.5K");
  StrScript::StringTransformation("x", &t, 2500);
  EXPECT_EQ(t.text(), "x2.5K");
  // A zero leaves no number between the texts, not even "0".
  StrScript::StringTransformation("x", &t, 0, "y");
  EXPECT_EQ(t.text(), "xy");
  StrScript::StringTransformation("x", &t, 1e6, "y");
  EXPECT_EQ(t.text(), "x1My");
  StrScript::StringTransformation(&t, "s", 2500, "m", 7);
  EXPECT_EQ(t.text(), "s2.5Km7");
  StrScript::StringTransformation(&t, "s", 2500, "m", -7);
  EXPECT_EQ(t.text(), "s2.5Km-7");
  StrScript::StringTransformation(&t, "s", 1500, "e");
  EXPECT_EQ(t.text(), "s1.5Ke");
  // The number lands after the second text, although it is passed before it.
  StrScript::StringTransformation(&t, "a", 1500, "b", "c");
  EXPECT_EQ(t.text(), "ab1.5Kc");
  StrScript::StringTransformation(&t, "-", -2500, "");
  EXPECT_EQ(t.text(), "--2500");
}

// Has no expectations: it passes if the calls return normally with a null target.
TEST_F(StrScriptTest, MissingTargetIsIgnored) {
  StrScript::StringTransformation(nullptr, 1500);
  StrScript::StringTransformation("x", nullptr, 1500, "y");
  StrScript::StringTransformation(nullptr, "a", 1500, "b", 3);
}

}  // namespace
