#pragma once
// The big-number formatter for every currency and power: "999", "1.5K",
// "12.3Ab", in the device culture. Texts of recent values are remembered
// per thread (see plat::NumberTexts).
#include <string>
#include <string_view>

namespace plat {
class Text;
}

class StrScript {
 public:
  // The number's text ("0" for zero).
  static std::string StringTransformation(double var);
  // The overloads below replace the content of `text` (nothing when it is
  // null); zero gives an empty number part.
  static void StringTransformation(plat::Text* text, double var);
  static void StringTransformation(plat::Text* text, std::string_view str, std::string_view str1,
                                   std::string_view str2, std::string_view str3, double var);
  static void StringTransformation(std::string_view str, plat::Text* text, double var);
  static void StringTransformation(std::string_view str, plat::Text* text, double var, std::string_view str2);
  static void StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2,
                                   int integer);
  static void StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2);
  // The number goes between `str2` and `str3` here.
  static void StringTransformation(plat::Text* text, std::string_view str, double var, std::string_view str2,
                                   std::string_view str3);

  // Appends the number's text; `zeroDigit` selects "0" rather than an empty
  // text for values that round to zero.
  static void AppendNumber(std::string& out, double var, bool zeroDigit);
};
