#pragma once
// Writing JSON texts by hand where a whole document builder would cost more
// than the data it carries (the save and the preferences file, written every
// minute and on quit).
#include <string>
#include <string_view>

namespace plat {

// `s` as a JSON string, quotes included: '"', '\\' and control characters
// escaped as the JSON library writes them, every other byte of valid UTF-8
// as it is, and each byte that is not valid UTF-8 as U+FFFD, so the text
// always reads back.
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace plat
