#pragma once
// Text that came from outside the game (a server's answer, a transfer's error)
// must not steer the rich-text renderer nor flood a caption.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

inline constexpr size_t kUntrustedMaxChars = 200;

// Replaces '<' and '>' by look-alike angle quotes so no tag can form, drops
// control characters other than line breaks and tabs, replaces invalid UTF-8
// by U+FFFD, and cuts the text after `maxChars` characters with an ellipsis.
std::string Untrusted(std::string_view raw, size_t maxChars = kUntrustedMaxChars);

}  // namespace text
