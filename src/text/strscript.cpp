#include "text/strscript.h"

#include <array>
#include <bit>
#include <cmath>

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
