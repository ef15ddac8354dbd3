#include "text/strscript.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/culture.h"
#include "platform/ui.h"

namespace {

// Suffix i stands for 1000^(i+1): K, M, B, T, then Aa..Az, Ba..Bz, Ca..Cz,
// Da..Dz, Ea..Ek.
constexpr int kSuffixCount = 119;
constexpr std::array<std::array<char, 3>, kSuffixCount> MakeSuffixes() {
  std::array<std::array<char, 3>, kSuffixCount> s{};
  s[0] = {'K', 0, 0};
  s[1] = {'M', 0, 0};
  s[2] = {'B', 0, 0};
  s[3] = {'T', 0, 0};
  for (int i = 4; i < kSuffixCount; ++i) {
    int k = i - 4;
    s[i] = {static_cast<char>('A' + k / 26), static_cast<char>('a' + k % 26), 0};
  }
  return s;
}
constexpr auto kSuffixes = MakeSuffixes();

// Captions are rewritten every frame, almost always with the text they
// already show: compared first, copied only when it changed.
void Write(plat::Text* text, const std::string& s) {
  if (text && text->text() != s) text->SetText(s);
}

// The text being built, reused from call to call.
std::string& Scratch() {
  thread_local std::string s;
  s.clear();
  return s;
}

}  // namespace

namespace {

void AppendFresh(std::string& out, double var, bool zeroDigit);

// 1000^k as doubles, each the product of the one before and 1000 (exact up
// to 10^21, then within k rounding steps of 1000^k), and their reciprocals
// (one rounding more).
constexpr int kPowers = 103;  // 1000^102 is the last one below the largest double
constexpr std::array<double, kPowers> MakeThousands() {
  std::array<double, kPowers> p{};
  p[0] = 1;
  for (int k = 1; k < kPowers; ++k) p[k] = p[k - 1] * 1000;
  return p;
}
constexpr auto kThousands = MakeThousands();
constexpr std::array<double, kPowers> MakeInverseThousands() {
  std::array<double, kPowers> r{};
  for (int k = 0; k < kPowers; ++k) r[k] = 1 / kThousands[k];
  return r;
}
constexpr auto kInverseThousands = MakeInverseThousands();

// The number's text is that of `var` divided by 1000 one step at a time
// until it is below 1000 (each step rounded, which decides texts at a
// rounding boundary: 1e33 reads "1000Af"), written with one decimal place
// once scaled (none otherwise) from its 15 significant digits, halves away
// from zero. A hundred dependent divisions are most of a fresh text's cost,
// so for 1 <= var the quotient is taken by one multiplication by the
// reciprocal instead. It lies within (2k + 5) units in the last place of the
// stepwise one (k steps, the table's k roundings, the reciprocal's and this
// product's), far less than the margins below: the text depends on the
// quotient only through which side of 1 and 1000 it is and which side of a
// rounding step of its places. Near either the exact steps decide (false:
// the caller takes them), a few times in 10^8 values.
bool AppendScaled(std::string& out, double var, const plat::NumberCulture& c) {
  // 2^(b-1) <= var < 2^b (var is a normal double), so 10^(e-1) < var <
  // 10^(e+1) for e = b log10(2).
  const int b = static_cast<int>((std::bit_cast<uint64_t>(var) >> 52) & 0x7ff) - 1022;
  int k = ((b * 78913) >> 18) / 3;
  if (k >= kPowers) k = kPowers - 1;
  double q = var * kInverseThousands[k];
  if (q >= 1000 && k + 1 < kPowers) q = var * kInverseThousands[++k];
  if (q < 1 && k > 0) q = var * kInverseThousands[--k];
  if (!(q >= 1 && q < 1000)) return false;
  // Beside 1 or 1000 the steps may stop a division earlier or later (for
  // k = 0 there are no steps: q is var).
  constexpr double kNear = 1e-11;  // relative: over 400 times the quotient's error
  if (k > 0 && (q < 1 + kNear || q > 1000 * (1 - kNear))) return false;
  // Places: 0 below a thousand, else 1. The text is round(round15(q) * 10^places)
  // with halves up, whose steps lie where y = q * 10^places has the
  // fraction 0.5 - 0.5 * 10^(places + e - 14), e being q's decimal exponent.
  const bool places = k > 0;
  const double y = places ? q * 10 : q;
  const double whole = std::floor(y);
  const double frac = y - whole;
  static constexpr double kHalfDigit15[3] = {0.5e-14, 0.5e-13, 0.5e-12};  // by e
  const int e = q >= 100 ? 2 : q >= 10 ? 1 : 0;
  const double step = 0.5 - kHalfDigit15[e] * (places ? 10 : 1);
  constexpr double kNearStep = 1e-8;  // y is below 10^4: over 40 times its error
  if (std::fabs(frac - step) < kNearStep) return false;
  // At most 4 digits, a decimal and two suffix letters: built here, appended once.
  auto t = static_cast<uint32_t>(whole) + (frac > step ? 1 : 0);
  char buf[8];
  char* end = buf;
  uint32_t digit = 0;
  if (places) {
    digit = t % 10;
    t /= 10;
  }
  end = std::to_chars(end, buf + sizeof buf, t).ptr;
  if (digit != 0) {
    *end++ = c.decimal;
    *end++ = static_cast<char>('0' + digit);
  }
  if (places) {
    const auto& suffix = kSuffixes[static_cast<size_t>(k - 1)];
    *end++ = suffix[0];
    if (suffix[1]) *end++ = suffix[1];
  }
  out.append(buf, end);
  return true;
}

}  // namespace

void StrScript::AppendNumber(std::string& out, double var, bool zeroDigit) {
  thread_local plat::NumberTexts withZero, withoutZero;
  const std::string& text = (zeroDigit ? withZero : withoutZero)
                                .Get(std::bit_cast<uint64_t>(var),
                                     [&](std::string& fresh) { AppendFresh(fresh, var, zeroDigit); });
  out += text;
}

namespace {

void AppendFresh(std::string& out, double var, bool zeroDigit) {
  const plat::NumberCulture& c = plat::Culture::Current();
  if (std::isinf(var) && var > 0) {  // no amount of scaling brings it down
    out += c.infinity;
    return;
  }
  if (var >= 1 && var <= DBL_MAX && AppendScaled(out, var, c)) return;
  int k = 0;
  while (var >= 1000) {
    var /= 1000;
    ++k;
  }
  if (k == 0) {
    plat::Culture::AppendPattern(out, var, 0, zeroDigit, c);
    return;
  }
  plat::Culture::AppendPattern(out, var, 1, zeroDigit, c);
  if (k <= kSuffixCount) out += kSuffixes[k - 1].data();
}

}  // namespace

std::string StrScript::StringTransformation(double var) {
  std::string s;
  AppendNumber(s, var, true);
  return s;
}

void StrScript::StringTransformation(plat::Text* text, double var) {
  std::string& s = Scratch();
  AppendNumber(s, var, false);
  Write(text, s);
}

void StrScript::StringTransformation(plat::Text* text, std::string_view str, std::string_view str1,
                                     std::string_view str2, std::string_view str3, double var) {
  std::string& s = Scratch();
  s.append(str).append(str1).append(str2).append(str3);
  AppendNumber(s, var, false);
  Write(text, s);
}

void StrScript::StringTransformation(std::string_view str, plat::Text* text, double var) {
  StringTransformation(text, str, var, std::string_view());
}

void StrScript::StringTransformation(std::string_view str, plat::Text* text, double var, std::string_view str2) {
  StringTransformation(text, str, var, str2);
}

void StrScript::StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2,
                                     int integer) {
  std::string& s = Scratch();
  s.append(str);
  AppendNumber(s, var, false);
  s.append(str2);
  plat::Culture::AppendInt(s, integer);
  Write(text, s);
}

void StrScript::StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2) {
  std::string& s = Scratch();
  s.append(str);
  AppendNumber(s, var, false);
  s.append(str2);
  Write(text, s);
}

void StrScript::StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2,
                                     std::string_view str3) {
  std::string& s = Scratch();
  s.append(str).append(str2);
  AppendNumber(s, var, false);
  s.append(str3);
  Write(text, s);
}
