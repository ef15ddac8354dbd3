/*
 * Scans a JSON text without recursion to find its nesting depth, and lets the JSON library parse
 * it only when the depth and NUL checks pass.
 */
#include "platform/json_read.h"

#include <algorithm>

namespace plat {

int JsonDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* error) {
  auto fail = [error](const char* why) -> std::optional<nlohmann::json> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Must come before the parse; depth 64 passes, 65 is refused.
  if (JsonDepth(text) > kMaxJsonDepth) return fail("JSON nested too deeply");
  if (text.find('\0') != std::string_view::npos) return fail("JSON holds a NUL character");
  try {
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return fail("not JSON");
    return j;
  } catch (const std::exception&) {
    return fail("JSON could not be read");
  }
}

}  // namespace plat
