/*
 * Checks how text::Untrusted rewrites a string for display: angle brackets become lookalike
 * quotes, control characters other than the line break go, malformed UTF-8 becomes U+FFFD, and
 * long input is cut with an ellipsis.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/untrusted_text.h"

namespace {

struct Case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(UntrustedText, NeutralisesTagsAndControls) {
  // The control row passes its length, 9, because the literal holds a NUL that would otherwise end
  // it. The overlong row is a two-byte spelling of the opening angle bracket and yields one U+FFFD
  // per byte.
  const Case cases[] = {
      {"plain", "1.0.0", "1.0.0"},
      {"tags", "<color=red>2.0</color>", "\u2039color=red\u203a2.0\u2039/color\u203a"},
      {"size tag", "</size><size=500>x", "\u2039/size\u203a\u2039size=500\u203ax"},
      {"line break kept", "1.0.0\n", "1.0.0\n"},
      {"controls dropped", std::string("a\r\0b\x1b[0mc", 9), "ab[0mc"},
      {"utf8 kept", "Ошибка 연결", "Ошибка 연결"},
      {"bad utf8 replaced", "a\xff" "b\xc3", "a\ufffd" "b\ufffd"},
      {"overlong replaced", "\xc0\xbc", "\ufffd\ufffd"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::Untrusted(c.in), c.out);
  }
}

TEST(UntrustedText, CapsByCharactersNotBytes) {
  // Input exactly at the limit comes back unchanged, with no ellipsis.
  std::string exact(text::kUntrustedMaxChars, 'x');
  EXPECT_EQ(text::Untrusted(exact), exact);

  std::string longAscii(5000, 'y');
  EXPECT_EQ(text::Untrusted(longAscii), std::string(text::kUntrustedMaxChars, 'y') + "\u2026");

  std::string cyrillic;
  // Each letter takes two bytes, so a cap counted in bytes would keep half as many.
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  std::string want;
  for (size_t i = 0; i < text::kUntrustedMaxChars; ++i) want += "ж";
  EXPECT_EQ(text::Untrusted(cyrillic), want + "\u2026");

  // The ellipsis comes on top of the cap: 3 kept characters give 4 in the result.
  EXPECT_EQ(text::Untrusted("abcdef", 3), "abc\u2026");
}

}  // namespace
