#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/os.h"
#include "platform/ui.h"
#include "text/strscript.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

class StrScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::Os::SetCultureOverride("en-US"); }
  // The number part as the text-writing overloads give it.
  static std::string Written(double v) {
    plat::Text t;
    StrScript::StringTransformation(&t, v);
    return t.text();
  }
};

struct Case {
  double v;
  const char* returned;  // overload 1
  const char* written;   // overloads 2 to 8
};

TEST_F(StrScriptTest, NumbersScaleAndRoundAsTheTableSays) {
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
  suffixes.resize(119);
  ASSERT_EQ(suffixes.back(), "Ek");
  double v = 1.5;
  for (size_t i = 0; i < suffixes.size() && std::isfinite(v * 1000); ++i) {
    v *= 1000;
    EXPECT_EQ(StrScript::StringTransformation(v), "1.5" + suffixes[i]) << i;
  }
  EXPECT_EQ(StrScript::StringTransformation(1.5e306), "1.5Dt");
}

TEST_F(StrScriptTest, CultureDecidesTheSeparatorAndSymbols) {
  plat::Os::SetCultureOverride("ru-RU");
  EXPECT_EQ(StrScript::StringTransformation(1500), "1,5K");
  EXPECT_EQ(Written(2.5e6), "2,5M");
  EXPECT_EQ(StrScript::StringTransformation(std::numeric_limits<double>::quiet_NaN()), "не число");
  plat::Os::SetCultureOverride("sv-SE");
  EXPECT_EQ(Written(-2500), "\u22122500");
}

TEST_F(StrScriptTest, OverloadsPlaceTheCallerTexts) {
  plat::Text t;
  StrScript::StringTransformation(&t, "a", "b", "c", "d", 1500);
  EXPECT_EQ(t.text(), "abcd1.5K");
  StrScript::StringTransformation("x", &t, 2500);
  EXPECT_EQ(t.text(), "x2.5K");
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
  StrScript::StringTransformation(&t, "a", 1500, "b", "c");
  EXPECT_EQ(t.text(), "ab1.5Kc");
  StrScript::StringTransformation(&t, "-", -2500, "");
  EXPECT_EQ(t.text(), "--2500");
}

TEST_F(StrScriptTest, MissingTargetIsIgnored) {
  StrScript::StringTransformation(nullptr, 1500);
  StrScript::StringTransformation("x", nullptr, 1500, "y");
  StrScript::StringTransformation(nullptr, "a", 1500, "b", 3);
}

}  // namespace
