#pragma once
// The binary object stream ([MS-NRBF]) of one string: the form in which the
// cloud saved game holds its text. Only the single-string stream is
// supported; anything else is refused by the reader.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::nrbf {

// Largest string the reader accepts, in UTF-8 bytes.
inline constexpr size_t kMaxStringBytes = 1 << 20;

// Serialisation header, one BinaryObjectString record (object id 1, 7-bit
// encoded byte length, UTF-8 bytes), message end.
std::vector<uint8_t> WriteString(std::string_view text);

// The root string of a stream written as above. Refuses (nullopt, with a
// short reason in `error` when given) a truncated stream, a bad header, a
// root that is not a string, a length prefix longer than 5 bytes or beyond
// the bytes present, a string over `maxBytes`, text that is not UTF-8, and
// anything but the message end after the string.
std::optional<std::string> ReadString(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                      size_t maxBytes = kMaxStringBytes);

}  // namespace plat::nrbf
