// Answers of the services server as the game reads them: the version text
// shown on the version-check screen, and the clock answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_common.h"
#include "progression/time_system.h"
#include "text/untrusted_text.h"

namespace {
// Whether `s` is valid UTF-8 and counts `chars` characters.
bool Utf8(std::string_view s, size_t& chars) {
  chars = 0;
  for (size_t i = 0; i < s.size(); ++chars) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::string shown = text::Untrusted(body);
  size_t chars = 0;
  if (!Utf8(shown, chars)) fuzz::Fail("a shown answer is not UTF-8");
  if (chars > text::kUntrustedMaxChars + 1) fuzz::Fail("a shown answer is longer than the cap");
  for (char c : shown) {
    if (c == '<' || c == '>') fuzz::Fail("a shown answer can form a rich-text tag");
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') fuzz::Fail("a control character is shown");
  }
  (void)TimeSystem::ParseSeconds(body);
  (void)TimeSystem::ParseDate(body);
  return 0;
}
