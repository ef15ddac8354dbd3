#pragma once
// Cipher primitives of the save: AES-128-CBC with zero padding, PBKDF2 with
// HMAC-SHA1, strict Base64, and random bytes (OpenSSL underneath).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat::cipher {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
// Appends the Base64 of `bytes` to `out`.
void Base64Append(std::string& out, std::string_view bytes);
// Strict: rejects any character outside the alphabet (white space included),
// a length that is not a multiple of 4, misplaced "=" and non-zero unused bits.
bool Base64Decode(std::string_view text, std::string& out);

// PBKDF2-HMAC-SHA1; the result is kept per process for the last
// password/salt/iterations/length asked for, since the save asks for the same
// one every time.
bool Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length,
                    std::string& key);

// AES-128-CBC. Encrypt fills the last partial block with zero bytes (a text
// already a multiple of 16 bytes gets no extra block); Decrypt removes no
// padding and needs a whole number of blocks. Both need a 16-byte key and IV.
bool Aes128CbcEncryptZeroPadded(std::string_view key, std::string_view iv, std::string_view plain,
                                std::string& out);
bool Aes128CbcDecryptRaw(std::string_view key, std::string_view iv, std::string_view cipherText,
                         std::string& out);

// Cryptographically random bytes.
void RandomBytes(uint8_t* out, size_t n);
// The 16-byte form of a new random version-4 GUID (first three fields
// little-endian, as GUIDs are usually laid out in memory).
std::array<uint8_t, 16> RandomGuidBytes();

}  // namespace plat::cipher
