#pragma once
// Text from outside (a flag, a path, a configuration value, an id read from
// a save) shown inside one line of a message or of the log: line breaks,
// control characters (C0, DEL, C1) and bytes that are not UTF-8 become
// escapes, and a long text is cut after whole characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// `v` escaped, cut after `maxShown` characters with "..." appended.
std::string PrintableText(std::string_view v, size_t maxShown);
// The same in single quotes, cut after 120 characters: for command-line
// messages.
std::string PrintableArg(std::string_view v);

}  // namespace plat
