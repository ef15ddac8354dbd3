#pragma once
// Number culture: how numbers are written and read in the device's culture
// (plat::Os::CultureName()). Written on std::to_chars/from_chars; no
// process-global locale is touched.
//
// Symbols: infinity is "∞" (negative "-∞", with the culture's minus sign) in
// every culture; not-a-number is "не число" for Russian and "NaN" elsewhere.
// The readers accept the symbols of every culture, and "Infinity".
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

struct NumberCulture {
  std::string name;     // "en-US", "ru-RU", "C"
  char decimal = '.';   // '.' or ','
  std::string minus = "-";
  std::string infinity = "\u221e";
  std::string nan = "NaN";
};

// A small per-thread memory of number texts: a number's text under one
// culture setting never changes, and the game writes the same few numbers
// every frame. `key` names the value and the format; a text is kept until
// another key lands on its slot or the culture setting changes.
class NumberTexts {
 public:
  template <typename Make>
  const std::string& Get(uint64_t key, Make make) {
    const unsigned long generation = CurrentGeneration();
    Slot& s = slots_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
    if (!s.used || s.key != key || s.generation != generation) {
      s.text.clear();
      make(s.text);
      s.key = key;
      s.generation = generation;
      s.used = true;
    }
    return s.text;
  }

 private:
  static unsigned long CurrentGeneration();
  static constexpr int kBits = 9;
  struct Slot {
    uint64_t key = 0;
    unsigned long generation = 0;
    bool used = false;
    std::string text;
  };
  Slot slots_[1 << kBits];
};

class Culture {
 public:
  // The culture of plat::Os::CultureName(), derived again only after
  // plat::Os::SetCultureOverride.
  static const NumberCulture& Current();
  // "ru-RU", "de_DE.UTF-8", "C", "" (a decimal point for unknown names).
  static NumberCulture ForName(std::string_view name);

  // General format with at most `digits` significant digits: fixed notation,
  // scientific ("1E+07", "2.5E-05") from the exponent `digits` upward and from
  // -5 downward; no group separators.
  static std::string General(double v, int digits, const NumberCulture& c = Current());
  static void AppendGeneral(std::string& out, double v, int digits, const NumberCulture& c = Current());
  // The general format in the current culture (remembered per value, since
  // the same few values are written every frame).
  static std::string FormatFloat(float v);    // 7 digits
  static std::string FormatDouble(double v);  // 15 digits
  // The same texts without a copy: valid until the next call of the same
  // function on this thread.
  static const std::string& FloatText(float v);
  static const std::string& DoubleText(double v);
  static std::string FormatInt(int64_t v, const NumberCulture& c = Current());

  // Custom patterns "#", "#.#", "#.##", "0.#", "0": the value is taken to 15
  // significant digits, then rounded at the pattern's last digit with halves
  // away from zero; '#' digits print only when significant, so a value that
  // rounds to zero is empty under "#" and "0" under "0". Unknown patterns
  // fall back to the 15-digit general format.
  static std::string Format(double v, std::string_view pattern, const NumberCulture& c = Current());
  // Composite "{0:<pattern>}{1}": the number, then `arg1` as it is.
  static std::string FormatComposite(std::string_view composite, double v, std::string_view arg1,
                                     const NumberCulture& c = Current());
  // Appending forms for hot paths.
  static void AppendPattern(std::string& out, double v, int decimals, bool zeroInteger,
                            const NumberCulture& c = Current());
  static void AppendInt(std::string& out, int64_t v, const NumberCulture& c = Current());

  // Readers. Integer: optional white space and sign, decimal digits only,
  // inside 32 bits. Floating: optional white space and sign, digits with one
  // "." or "," as the decimal separator whatever the culture, an optional
  // exponent, or an infinity/NaN symbol; out of range fails (except a text
  // that is the rounded form of the largest finite value, which reads as it).
  static bool ParseInt(std::string_view s, int32_t& out);
  static bool ParseFloat(std::string_view s, float& out);
  static bool ParseDouble(std::string_view s, double& out);
};

}  // namespace plat
