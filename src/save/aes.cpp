/*
 * Turns a save's text into Base64 ciphertext and back. Both directions go through Material, which
 * reads the vector and salt from the configuration and derives the key afresh on each call, so no
 * key is kept between calls and decryption needs the same password, salt and vector as encryption.
 * Failures come back as nullopt with a fixed reason that holds no setting and no save contents.
 */
#include "save/aes.h"

#include "platform/cipher.h"
#include "platform/config.h"

namespace {

// Returns false so that a caller can report and leave in one statement; with a null `error` the
// reason is dropped.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Why these settings cannot encrypt, or nullptr.
const char* Unusable(const std::string& iv, const std::string& salt) {
  if (iv.size() != 16) return "cipher.vector must be 16 bytes";
  if (salt.size() < 8) return "cipher.salt must be at least 8 bytes";
  if (AES::KeyLength != 128) return "only 128-bit keys are supported";
  return nullptr;
}

// Key and IV for this call, from the configuration.
bool Material(const std::string& password, std::string& key, std::string& iv, std::string* error) {
  iv = AES::VIKey();
  std::string salt = AES::SaltKey();
  if (const char* why = Unusable(iv, salt)) return Fail(error, why);
  if (!plat::cipher::Pbkdf2HmacSha1(password, salt, AES::kIterations, static_cast<size_t>(AES::KeyLength / 8), key))
    return Fail(error, "key derivation failed");
  return true;
}

}  // namespace

bool AES::SettingsUsable(const std::string& password, std::string* error) {
  if (password.empty()) return Fail(error, "cipher.password is not set");
  if (const char* why = Unusable(VIKey(), SaltKey())) return Fail(error, why);
  return true;
}

std::string AES::SaltKey() { return plat::Config::GetString("cipher.salt"); }
std::string AES::VIKey() { return plat::Config::GetString("cipher.vector"); }

std::optional<std::string> AES::Encrypt(const std::string& value, const std::string& password, std::string* error) {
  std::string key, iv, out;
  if (!Material(password, key, iv, error)) return std::nullopt;
  if (!plat::cipher::Aes128CbcEncryptZeroPadded(key, iv, value, out)) {
    Fail(error, "encryption failed");
    return std::nullopt;
  }
  return plat::cipher::Base64Encode(out);
}

std::optional<std::string> AES::Decrypt(const std::string& value, const std::string& password, std::string* error) {
  std::string bytes, key, iv, plain;
  if (!plat::cipher::Base64Decode(value, bytes)) {
    Fail(error, "not Base64");
    return std::nullopt;
  }
  // CBC output comes in whole 16-byte blocks, so 20 bytes, say, are rejected here, before the 1000
  // iterations of key derivation are spent.
  if (bytes.size() % 16 != 0) {
    Fail(error, "ciphertext is not a whole number of blocks");
    return std::nullopt;
  }
  if (!Material(password, key, iv, error)) return std::nullopt;
  if (!plat::cipher::Aes128CbcDecryptRaw(key, iv, bytes, plain)) {
    Fail(error, "decryption failed");
    return std::nullopt;
  }
  // Strips the zero padding: a 5-byte text decrypts to 16 bytes and loses 11 NULs here. When there
  // is nothing but NULs the search gives npos and the result is empty.
  size_t end = plain.find_last_not_of('\0');
  plain.resize(end == std::string::npos ? 0 : end + 1);
  return plain;
}
