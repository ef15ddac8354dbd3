/*
 * Walks the bytes once, copying printable ASCII and well-formed multi-byte sequences and escaping
 * the rest.
 */
#include "platform/printable.h"

namespace plat {

std::string PrintableText(std::string_view v, size_t maxShown) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  auto escape = [&](unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  };
  size_t shown = 0;
  for (size_t i = 0; i < v.size(); ++shown) {
    // Tested before a character is added, so a text of exactly maxShown characters gets no dots.
    // An escape counts as one character.
    if (shown == maxShown) {
      out += "...";
      break;
    }
    auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c == '\n' || c == '\r' || c == '\t') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
      ++i;
      continue;
    }
    // A whole UTF-8 sequence is shown as it is, unless it is a C1 control
    // (U+0080..U+009F), which some terminals obey.
    size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    bool whole = len > 0 && i + len <= v.size();
    for (size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(v[i + k]) & 0xC0) == 0x80;
    // Only the lead byte is escaped here; the scan resumes at the next byte, so C2 85 becomes
    // \xc2\x85 and counts as two. Testing `whole` first keeps v[i + 1] in range.
    if (!whole || (c == 0xC2 && static_cast<unsigned char>(v[i + 1]) < 0xA0)) {
      escape(c);
      ++i;
      continue;
    }
    out.append(v.substr(i, len));
    i += len;
  }
  return out;
}

std::string PrintableArg(std::string_view v) { return "'" + PrintableText(v, 120) + "'"; }

}  // namespace plat
