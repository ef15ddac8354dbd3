/*
 * Masks texts with a per-process key and unmasks them. Encode runs the XOR core and then the
 * library's Base64, while EncodeInto does both in one pass; Decode reverses the steps. As they
 * share Key(), a masked text can only be read back by the process that made it.
 */
#include "save/b64x.h"

#include "platform/cipher.h"

const std::array<uint8_t, 16>& B64X::Key() {
  static const std::array<uint8_t, 16> key = plat::cipher::RandomGuidBytes();
  return key;
}

void B64X::Encode(std::string& bytes, const std::array<uint8_t, 16>& key) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(key[i % 16]));
}

std::string B64X::Encode(std::string_view value) {
  std::string bytes(value);
  Encode(bytes, Key());
  return plat::cipher::Base64Encode(bytes);
}

void B64X::EncodeInto(std::string& out, std::string_view value) {
  // The store's texts are short numbers, masked every frame some value
  // changes: the key and the Base64 in one pass, into the reused buffer.
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::array<uint8_t, 16>& key = Key();
  const size_t n = value.size();
  // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. `value`
  // must not view `out`, which is overwritten from here on.
  out.resize((n + 2) / 3 * 4);
  char* w = out.data();
  // The uint8_t casts keep a negative char from sign-extending over the neighbouring bytes of v.
  const auto byte = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(static_cast<uint8_t>(value[i]) ^ key[i & 15]));
  };
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    w[0] = kAlphabet[v >> 18];
    w[1] = kAlphabet[(v >> 12) & 63];
    w[2] = kAlphabet[(v >> 6) & 63];
    w[3] = kAlphabet[v & 63];
    w += 4;
  }
  if (const size_t rest = n - i; rest > 0) {
    const uint32_t v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
    w[0] = kAlphabet[v >> 18];
    w[1] = kAlphabet[(v >> 12) & 63];
    w[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    w[3] = '=';
  }
}

std::string B64X::Decode(std::string_view value) {
  std::string bytes;
  if (!plat::cipher::Base64Decode(value, bytes)) return {};
  // XOR undoes itself, so masking again with the same key unmasks.
  Encode(bytes, Key());
  return bytes;
}
