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
  thread_local std::string bytes;  // reused: writes happen every frame
  bytes.assign(value);
  Encode(bytes, Key());
  out.clear();
  plat::cipher::Base64Append(out, bytes);
}

std::string B64X::Decode(std::string_view value) {
  std::string bytes;
  if (!plat::cipher::Base64Decode(value, bytes)) return {};
  Encode(bytes, Key());
  return bytes;
}
