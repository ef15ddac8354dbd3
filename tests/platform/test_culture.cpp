/*
 * Checks how numbers are written and read under different cultures: separators, minus signs,
 * symbols, rounding, and the limits of the integer and floating readers. Most formatting calls are
 * handed a culture explicitly, while the short FormatDouble form follows the process-wide
 * override. The readers take no culture and accept either separator, which is what lets text
 * written under one culture be read under another. The final test compares the general format with
 * the C library over many generated values.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/culture.h"
#include "platform/os.h"

using plat::Culture;
using plat::NumberCulture;

namespace {

// The three differ where it matters: English has a point, Russian a comma and its own text for
// NaN, Swedish a comma and U+2212 as its minus.
const NumberCulture kEn = Culture::ForName("en-US");
const NumberCulture kRu = Culture::ForName("ru-RU");
const NumberCulture kSv = Culture::ForName("sv-SE");
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CultureTest, NamesGiveTheirSeparators) {
  // Language alone does not decide: es-ES has a comma but es-MX a point, and de_DE differs from
  // de-CH in the same way. Encoding and modifier suffixes are ignored, and an unknown name falls
  // back to the point.
  const std::pair<const char*, char> cases[] = {
      {"en-US", '.'}, {"en_GB.UTF-8", '.'}, {"C", '.'},     {"", '.'},      {"ja-JP", '.'}, {"xx-YY", '.'},
      {"ru-RU", ','}, {"de_DE.UTF-8", ','}, {"de_DE@euro", ','}, {"es-ES", ','}, {"fr-FR", ','}, {"uk-UA", ','},
      {"es-MX", '.'}, {"de-CH", '.'}};
  for (auto [name, sep] : cases) EXPECT_EQ(Culture::ForName(name).decimal, sep) << name;
  EXPECT_EQ(kSv.minus, "\u2212");
  EXPECT_EQ(kRu.minus, "-");
  EXPECT_EQ(kRu.nan, "не число");
  EXPECT_EQ(kEn.nan, "NaN");
}

TEST(CultureTest, CurrentFollowsTheOverride) {
  plat::Os::SetCultureOverride("ru-RU");
  EXPECT_EQ(Culture::Current().decimal, ',');
  // No culture is passed, so this form has to look up the current one on each call.
  EXPECT_EQ(Culture::FormatDouble(1.5), "1,5");
  plat::Os::SetCultureOverride("en-US");
  EXPECT_EQ(Culture::Current().decimal, '.');
  EXPECT_EQ(Culture::FormatDouble(1.5), "1.5");
}

// One value with its text in two cultures. Float literals are widened to double and use 7 digits;
// the double rows use 15.
struct GeneralCase {
  double v;
  int digits;
  const char* en;
  const char* ru;
};

TEST(CultureTest, GeneralFormatMatchesThePlatformTexts) {
  // The exponent picks the notation: 9999999 has exponent 6, below 7 digits, and stays plain,
  // while 1e7 turns scientific. At the small end 0.0001 is plain and 0.00001 is not. 99999999.f
  // gives 1E+08 because floats of that size are 8 apart and the literal itself becomes 100000000.
  // Negative zero loses its sign.
  const GeneralCase cases[] = {
      {1.2345678f, 7, "1.234568", "1,234568"},
      {25e6f, 7, "2.5E+07", "2,5E+07"},
      {1e7f, 7, "1E+07", "1E+07"},
      {9999999.f, 7, "9999999", "9999999"},
      {99999992.f, 7, "9.999999E+07", "9,999999E+07"},
      {99999999.f, 7, "1E+08", "1E+08"},
      {0.0001f, 7, "0.0001", "0,0001"},
      {0.00001f, 7, "1E-05", "1E-05"},
      {0.000123f, 7, "0.000123", "0,000123"},
      {-2.5f, 7, "-2.5", "-2,5"},
      {0.f, 7, "0", "0"},
      {-0.f, 7, "0", "0"},
      {3.40282347e38f, 7, "3.402823E+38", "3,402823E+38"},
      {0.1 + 0.2, 15, "0.3", "0,3"},
      {1e15, 15, "1E+15", "1E+15"},
      {123456789012345., 15, "123456789012345", "123456789012345"},
      {1234567890123456., 15, "1.23456789012346E+15", "1,23456789012346E+15"},
      {-1e100, 15, "-1E+100", "-1E+100"},
      {DBL_MAX, 15, "1.79769313486232E+308", "1,79769313486232E+308"},
      {5e-324, 15, "4.94065645841247E-324", "4,94065645841247E-324"},
      {kInf, 15, "\u221e", "\u221e"},
      {-kInf, 15, "-\u221e", "-\u221e"},
      {kNaN, 15, "NaN", "не число"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::General(c.v, c.digits, kEn), c.en) << c.en;
    EXPECT_EQ(Culture::General(c.v, c.digits, kRu), c.ru) << c.ru;
  }
  EXPECT_EQ(Culture::General(-1.5, 15, kSv), "\u22121,5");
}

TEST(CultureTest, IntegersUseTheCultureMinusAndNoGroups) {
  EXPECT_EQ(Culture::FormatInt(-1234567, kEn), "-1234567");
  // The magnitude of this value does not fit in int64_t, so a formatter that simply negates its
  // argument would overflow.
  EXPECT_EQ(Culture::FormatInt(INT64_MIN, kEn), "-9223372036854775808");
  EXPECT_EQ(Culture::FormatInt(-42, kSv), "\u221242");
  EXPECT_EQ(Culture::FormatInt(0, kEn), "0");
}

struct PatternCase {
  double v;
  const char* pattern;
  const char* expected;
};

TEST(CultureTest, CustomPatternsRoundHalvesAwayFromZero) {
  // Halves are judged on the decimal text, not the stored binary value: 1.005 is held slightly
  // below itself, yet gives 1.01. '#' drops a zero that '0' keeps, so 0.5 gives ".5" or "0.5" and
  // 0 may give nothing. A value that rounds to nothing drops its minus too, as -0.4 does, and a
  // carry may add a digit: 999.95 becomes 1000.
  const PatternCase cases[] = {
      {0, "#", ""},          {0.4, "#", ""},          {-0.4, "#", ""},       {0.5, "#", "1"},
      {2.5, "#", "3"},       {-2.5, "#", "-3"},       {999.5, "#", "1000"},  {-2500, "#", "-2500"},
      {1.25, "#.#", "1.3"},  {1.15, "#.#", "1.2"},    {1.45, "#.#", "1.5"},  {2.0, "#.#", "2"},
      {12.345, "#.#", "12.3"}, {9.96, "#.#", "10"},   {0.5, "#.#", ".5"},    {0, "#.#", ""},
      {1.005, "#.##", "1.01"}, {1.5, "#.##", "1.5"},  {0, "0.#", "0"},       {0.04, "0.#", "0"},
      {0.5, "0.#", "0.5"},   {999.95, "0.#", "1000"}, {0.4, "0", "0"},       {1e20, "#", "100000000000000000000"},
      {1e-20, "#.#", ""},    {kInf, "#.#", "\u221e"}, {-kInf, "#", "-\u221e"}, {kNaN, "#", "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(Culture::Format(c.v, c.pattern, kEn), c.expected) << c.v << " " << c.pattern;
  EXPECT_EQ(Culture::Format(1.25, "#.#", kRu), "1,3");
  EXPECT_EQ(Culture::Format(-1.25, "#.#", kSv), "\u22121,3");
}

TEST(CultureTest, CompositeFormatsPutTheNumberBeforeTheArgument) {
  EXPECT_EQ(Culture::FormatComposite("{0:0.#}{1}", 1.5, "K", kEn), "1.5K");
  EXPECT_EQ(Culture::FormatComposite("{0:0.#}{1}", 1.5, "K", kRu), "1,5K");
  EXPECT_EQ(Culture::FormatComposite("{0:0}{1}", 0, "", kEn), "0");
  EXPECT_EQ(Culture::FormatComposite("{0:0}{1}", 41.5, "", kEn), "42");
}

TEST(CultureTest, IntegerReaderAcceptsOnlyWholeNumbersInside32Bits) {
  // Spaces around the number, one sign and the U+2212 minus are accepted. Leading zeros do not
  // count towards the range, so fifteen digits can still mean 42.
  const std::pair<const char*, int32_t> good[] = {
      {"42", 42},          {" 42 ", 42}, {"-7", -7},     {"+7", 7},
      {"\u22125", -5},     {"000000000000042", 42}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}};
  for (auto [text, v] : good) {
    int32_t out = 0;
    ASSERT_TRUE(Culture::ParseInt(text, out)) << text;
    EXPECT_EQ(out, v);
  }
  // 2147483648 and -2147483649 lie one step outside the range; the twenty nines would not fit even
  // a 64-bit integer.
  const char* bad[] = {"", " ", "abc", "1.5", "1,5", "1E+07", "2147483648", "-2147483649", "--5", "+-5", "5-", "0x10", "99999999999999999999"};
  for (const char* text : bad) {
    int32_t out = 0;
    EXPECT_FALSE(Culture::ParseInt(text, out)) << text;
  }
}

TEST(CultureTest, FloatingReaderAcceptsEitherSeparatorAndTheSymbols) {
  // DBL_MAX written with 15 digits is rounded up to 1.79769313486232E+308, which is beyond the
  // largest double. It must still read back as DBL_MAX, or the formatter's own output would be
  // refused. Too small a number such as 1E-400 becomes 0.
  const std::pair<const char*, double> good[] = {
      {"1.5", 1.5},           {"1,5", 1.5},        {" -3.25 ", -3.25}, {"1E+07", 1e7},
      {"2,5E+07", 2.5e7},     {"1e-05", 1e-5},     {"5.", 5},          {".5", 0.5},
      {"+0", 0},              {"1E-400", 0},       {"\u22121,5", -1.5}, {"1.79769313486232E+308", DBL_MAX},
      {"-1,79769313486232E+308", -DBL_MAX}, {"\u221e", kInf}, {"-\u221e", -kInf}, {"Infinity", kInf},
      {"-Infinity", -kInf}};
  for (auto [text, v] : good) {
    double out = 0;
    ASSERT_TRUE(Culture::ParseDouble(text, out)) << text;
    EXPECT_EQ(out, v) << text;
  }
  // NaN is unequal even to itself, so it cannot go in the table above and needs isnan.
  for (const char* text : {"NaN", "не число"}) {
    double out = 0;
    ASSERT_TRUE(Culture::ParseDouble(text, out));
    EXPECT_TRUE(std::isnan(out));
  }
  // A comma is a decimal separator and not a group mark, so "1,000.5" has two separators and
  // fails. Overflow is an error: 1.7976931348624E+308 is refused although the 15-digit text of
  // DBL_MAX is not.
  const char* bad[] = {"", "abc", ".", "1.2.3", "1,000.5", "1e", "1e+", "E5", "1.5x", "1E+309", "1.7976931348624E+308", "--1", "1 000"};
  for (const char* text : bad) {
    double out = 0;
    EXPECT_FALSE(Culture::ParseDouble(text, out)) << text;
  }
  float f = 0;
  // 1E+39 fits a double but not a float, so the float reader needs a range check of its own.
  EXPECT_FALSE(Culture::ParseFloat("1E+39", f));
  ASSERT_TRUE(Culture::ParseFloat("3,402823E+38", f));
  EXPECT_EQ(f, 3.402823e38f);
}

TEST(CultureTest, TextsWrittenInOneCultureReadBackInAnother) {
  const double values[] = {1.5, -0.000123, 2.5e7, 123456.789, 1e-5, DBL_MAX, -DBL_MAX, 1e300, kInf, -kInf};
  for (const auto* writer : {&kEn, &kRu, &kSv}) {
    for (double v : values) {
      std::string text = Culture::General(v, 15, *writer);
      double back = 0;
      ASSERT_TRUE(Culture::ParseDouble(text, back)) << text;
      // Texts are compared instead of values, because 15 digits do not always identify a double;
      // the value read back may differ in its last bits and still print the same.
      std::string again = Culture::General(back, 15, kEn);
      EXPECT_EQ(again, Culture::General(v, 15, kEn)) << text;
    }
  }
  double nan = 0;
  ASSERT_TRUE(Culture::ParseDouble(Culture::General(kNaN, 15, kRu), nan));
  EXPECT_TRUE(std::isnan(nan));
}

// The C library's "%G" is the same general format, correctly rounded from the
// exact binary value: every finite value must give its text, including the
// values whose shortest text sits on or next to a rounding boundary.
TEST(CultureTest, GeneralFormatIsTheCorrectlyRoundedText) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 rng(20261229);
  std::vector<double> values = {1.5e15, 1.5e15 + 5, 1.5e15 + 15, 9.999999999999995, 9.9999999999999995,
                                0.1, 1.0 / 3, 2.0 / 3, 123456789012345.5, 1234567890123456.0, 5e-324,
                                2.2250738585072014e-308, 2.225073858507201e-308, DBL_MAX, 0.125, 0.375, 2.5, 1e23};
  for (int i = 0; i < 5000; ++i) {
    uint64_t bits = rng();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    // Random bits reach the whole exponent range. Infinity and NaN are left out because "%G"
    // spells them differently, and zero because "%G" keeps the sign of negative zero while this
    // format drops it.
    if (std::isfinite(v) && v != 0) values.push_back(v);
    values.push_back(1e15 + static_cast<double>(rng() % 10000000000000000000ull));
    // 16 and 17 significant digits ending in 5: a shortest text on a boundary.
    values.push_back(static_cast<double>(rng() % 1000000000000000ull * 10 + 5) * std::pow(10.0, static_cast<int>(rng() % 40) - 20));
    values.push_back(static_cast<double>(rng() % 10000000000000000ull * 10 + 5) * std::pow(10.0, static_cast<int>(rng() % 40) - 20));
    float f = 0;
    uint32_t fb = static_cast<uint32_t>(rng());
    std::memcpy(&f, &fb, sizeof f);
    if (std::isfinite(f) && f != 0) values.push_back(f);
  }
  char want[64];
  for (double v : values) {
    for (int digits : {15, 7, 1, 2, 16, 17}) {
      std::snprintf(want, sizeof want, "%.*G", digits, v);
      // A fatal check, so the first mismatch ends the test instead of letting roughly 25,000
      // values at six precisions flood the output.
      ASSERT_EQ(Culture::General(v, digits, kEn), want) << digits << " digits of " << want;
    }
  }
}

}  // namespace
