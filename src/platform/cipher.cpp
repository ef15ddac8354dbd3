/*
 * Wraps OpenSSL's AES, key derivation and random bytes, with Base64 done by hand over lookup
 * tables. Both AES entry points go through RunAes, which turns the library's own padding off, so
 * the encrypting side fills with zeros first and the decrypting side hands those zeros back with
 * the text. AES, key derivation and Base64 decoding report failure by returning false. The one
 * state kept between calls is the last derived key, under a mutex.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>
#include <random>

namespace plat::cipher {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time. -1 marks a byte outside the alphabet, "=" included, so misplaced padding
// fails the same test as a bad character.
constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> r{};
  for (auto& v : r) v = -1;
  for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return r;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The sizes are checked first because OpenSSL takes bare pointers and reads 16 bytes from key and
// IV whatever the views hold. Empty input succeeds with empty output. After a failed cipher call
// `out` may hold partial data.
bool RunAes(bool encrypt, std::string_view key, std::string_view iv, std::string_view in, std::string& out) {
  if (key.size() != 16 || iv.size() != 16 || in.size() % 16 != 0) return false;
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return false;
  auto* k = reinterpret_cast<const unsigned char*>(key.data());
  auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return false;
  // Left on, padding would add a whole block when encrypting aligned text, and decrypting would
  // reject a text that ends in zeros.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  out.resize(in.size());
  int len = 0, fin = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (!in.empty() &&
      EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return false;
  if (EVP_CipherFinal_ex(ctx.get(), o + len, &fin) != 1) return false;
  out.resize(static_cast<size_t>(len + fin));
  return true;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  Base64Append(out, bytes);
  return out;
}

// `bytes` must not view `out` itself, since the resize may move that buffer.
void Base64Append(std::string& out, std::string_view bytes) {
  size_t at = out.size();
  // Four characters for each started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.resize(at + (bytes.size() + 2) / 3 * 4);
  char* w = out.data() + at;
  size_t i = 0;
  auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t n = b(i) << 16 | b(i + 1) << 8 | b(i + 2);
    *w++ = kAlphabet[n >> 18];
    *w++ = kAlphabet[(n >> 12) & 63];
    *w++ = kAlphabet[(n >> 6) & 63];
    *w++ = kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // A lone byte 0x4D gives n = 0x4D0000, whose top two sextets are 19 and 16, hence "TQ==".
  uint32_t n = b(i) << 16 | (rest == 2 ? b(i + 1) << 8 : 0);
  *w++ = kAlphabet[n >> 18];
  *w++ = kAlphabet[(n >> 12) & 63];
  *w++ = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
  *w = '=';
}

// `out` is filled as the groups are read, so after a false it may hold the bytes decoded before
// the bad group.
bool Base64Decode(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Only the last group may be short. Its padding places skip the table and count as zero bits,
    // which keeps n at 24 bits.
    size_t real = last ? 4 - pad : 4;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      int v = 0;
      if (k < real) {
        v = kReverse[static_cast<unsigned char>(text[i + k])];
        if (v < 0) return false;
      }
      n = n << 6 | static_cast<uint32_t>(v);
    }
    out += static_cast<char>(n >> 16);
    if (real > 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (real > 3) out += static_cast<char>(n & 0xFF);
    // Bits beyond the last whole byte must be zero in a canonical text.
    if (real == 2 && (n & 0xFFFF) != 0) return false;
    // "TWE=" passes, but "TWF=" sets a bit that belongs to no byte and is refused.
    if (real == 3 && (n & 0xFF) != 0) return false;
  }
  return true;
}

bool Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length,
                    std::string& key) {
  struct Cached {
    std::string password, salt, key;
    int iterations = 0;
  };
  static std::mutex mu;
  static Cached cached;
  // Held during the derivation too, so a second thread asking for the same key waits and then
  // finds it cached.
  std::lock_guard<std::mutex> lock(mu);
  if (!cached.key.empty() && cached.password == password && cached.salt == salt &&
      cached.iterations == iterations && cached.key.size() == length) {
    key = cached.key;
    return true;
  }
  std::string out(length, '\0');
  // A zero length is refused, which lets an empty cached key mean that nothing is stored yet.
  if (length == 0 || iterations < 1 ||
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             iterations, static_cast<int>(length), reinterpret_cast<unsigned char*>(out.data())) != 1)
    return false;
  cached = {std::string(password), std::string(salt), out, iterations};
  key = std::move(out);
  return true;
}

bool Aes128CbcEncryptZeroPadded(std::string_view key, std::string_view iv, std::string_view plain,
                                std::string& out) {
  std::string padded(plain);
  // 20 bytes get 12 zeros; 32 bytes get none, thanks to the outer remainder.
  padded.append((16 - padded.size() % 16) % 16, '\0');
  return RunAes(true, key, iv, padded, out);
}

bool Aes128CbcDecryptRaw(std::string_view key, std::string_view iv, std::string_view cipherText,
                         std::string& out) {
  return RunAes(false, key, iv, cipherText, out);
}

void RandomBytes(uint8_t* out, size_t n) {
  if (RAND_bytes(out, static_cast<int>(n)) != 1) {
    // The pool failed: fall back to the OS device through the C++ library.
    std::random_device rd;
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(rd());
  }
}

// Version and variant fix 6 of the 128 bits, leaving 122 random.
std::array<uint8_t, 16> RandomGuidBytes() {
  std::array<uint8_t, 16> g{};
  RandomBytes(g.data(), g.size());
  g[7] = static_cast<uint8_t>((g[7] & 0x0F) | 0x40);  // version 4 (high nibble of the third field, little-endian)
  g[8] = static_cast<uint8_t>((g[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

}  // namespace plat::cipher
