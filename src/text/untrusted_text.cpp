/*
 * Turns raw bytes into display text in one pass: Next decodes a code point and moves the index,
 * then Untrusted drops, swaps or counts it and AppendUtf8 encodes it again. Next advances by at
 * least one byte on every path, so the loop ends on any input.
 */
#include "text/untrusted_text.h"

#include <cstdint>

namespace text {
namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and advances past it; malformed input
// (bad lead, truncated, overlong, surrogate, beyond U+10FFFF) gives U+FFFD
// and skips one byte.
uint32_t Next(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  // Checked before the continuation bytes are read, which keeps s[i + k] inside the view.
  if (len == 0 || i + len > s.size()) {
    ++i;
    return kReplacement;
  }
  uint32_t cp = len == 1 ? b : (b & (0xFF >> (len + 1)));
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      // Skipping only the lead lets the byte after it be decoded afresh: C3 41 gives U+FFFD and
      // then "A".
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Indexed by length. C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
  // rejected as overlong.
  static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += len;
  return cp;
}

}  // namespace

std::string Untrusted(std::string_view raw, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < raw.size();) {
    uint32_t cp = Next(raw, i);
    if ((cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) continue;
    // Tested only when another character is due, so a text of exactly maxChars gets no ellipsis.
    if (chars == maxChars) {
      out += "\u2026";
      break;
    }
    if (cp == '<') cp = 0x2039;       // ‹
    else if (cp == '>') cp = 0x203A;  // ›
    AppendUtf8(out, cp);
    ++chars;
  }
  return out;
}

}  // namespace text
