#pragma once
// In-memory masking of the store's value texts: UTF-8 bytes XOR a per-launch
// random key, as Base64. The key is never stored or logged.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class B64X {
 public:
  // The masking key: the bytes of a new random version-4 GUID, made once per
  // process when masking is first used.
  static const std::array<uint8_t, 16>& Key();

  static std::string Encode(std::string_view value);
  // The same masked text, written over `out` (its buffer is reused).
  static void EncodeInto(std::string& out, std::string_view value);
  // The unmasked text; empty when `value` is not a masked text.
  static std::string Decode(std::string_view value);
  // The XOR core, in place: byte i with key byte i mod 16.
  static void Encode(std::string& bytes, const std::array<uint8_t, 16>& key);
};
