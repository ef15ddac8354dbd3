#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/json_write.h"

namespace {

std::string Written(std::string_view s) {
  std::string out;
  plat::AppendJsonString(out, s);
  return out;
}

// Valid texts come out byte for byte as the JSON library writes them, so a
// file written either way is the same file.
TEST(JsonWriteTest, ValidTextsAreWrittenAsTheLibraryWritesThem) {
  const std::string cases[] = {"",
                               "plain ASCII and base64+/=",
                               "quote \" backslash \\ slash /",
                               std::string("controls \b\f\n\r\t \x01\x1f \x7f end"),
                               std::string("nul \0 inside", 12),
                               "Русский 日本語 한국어 Español 中文 😀",
                               "\"\\\n"};
  for (const auto& s : cases) EXPECT_EQ(Written(s), nlohmann::json(s).dump()) << s;
  // Long runs are scanned eight bytes at a time: each special byte at every
  // place of a word, beside its neighbours.
  for (std::string special : {"\"", "\\", "\n", "\x1f", "\x7f", " ", "\xC3\xA9", "\x01\x02"}) {
    for (size_t at = 0; at < 24; ++at) {
      std::string s(24, 'a');
      s.insert(at, special);
      EXPECT_EQ(Written(s), nlohmann::json(s).dump()) << at;
    }
  }
}

// Bytes that are not UTF-8 (lone continuation, overlong form, surrogate,
// truncated sequence) each become U+FFFD and the text still reads back.
TEST(JsonWriteTest, InvalidBytesBecomeReplacementCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\x80z", "a\xEF\xBF\xBDz"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"end \xE2\x82", "end \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF5\x80\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [in, read] : cases) {
    const std::string text = Written(in);
    EXPECT_EQ(nlohmann::json::parse(text).get<std::string>(), read);
  }
}

}  // namespace
