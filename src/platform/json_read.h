#pragma once
// The one way the game and the server read JSON from outside (saves,
// preferences, configuration, the account files): nesting is limited before
// the parser sees the text, so no file can exhaust the stack of the reader or
// of the code that copies, prints or frees what it read.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Deepest nesting of arrays and objects any JSON we read may have.
inline constexpr int kMaxJsonDepth = 64;

// Deepest nesting of arrays and objects in `text`; brackets inside strings
// do not count.
int JsonDepth(std::string_view text);

// The JSON value of `text`; nullopt, with a short reason in `error` (never
// the contents), when it is nested deeper than kMaxJsonDepth, holds a NUL
// byte (the reader would stop there and ignore the rest) or is not JSON.
// Never throws.
std::optional<nlohmann::json> ParseJsonLimited(std::string_view text, std::string* error = nullptr);

}  // namespace plat
