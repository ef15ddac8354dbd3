#pragma once
// The save cipher: AES-128-CBC with zero padding under the first 16 bytes of
// a PBKDF2-HMAC-SHA1 key (1000 iterations), Base64 outside. Salt and
// initialisation vector come from the configuration ("cipher.salt",
// "cipher.vector"); none of them is ever logged.
#include <optional>
#include <string>

class AES {
 public:
  inline static int KeyLength = 128;  // bits
  static constexpr int kIterations = 1000;

  static std::string SaltKey();
  static std::string VIKey();

  // Whether the configured settings and `password` can encrypt a save;
  // false with the reason (never the values) in `error`.
  static bool SettingsUsable(const std::string& password, std::string* error = nullptr);

  // Base64 of the ciphertext of `value`'s UTF-8 bytes; nullopt (with a reason
  // in `error`) when the configuration is unusable.
  static std::optional<std::string> Encrypt(const std::string& value, const std::string& password,
                                            std::string* error = nullptr);
  // The plain text of a Base64 ciphertext with trailing NUL characters
  // removed; nullopt with a reason (no contents) when it is not Base64, not
  // whole blocks, or the configuration is unusable.
  static std::optional<std::string> Decrypt(const std::string& value, const std::string& password,
                                            std::string* error = nullptr);
};
