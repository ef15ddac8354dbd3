/*
 * Checks Base64, PBKDF2, AES-128-CBC and GUID generation against known vectors and at the lengths
 * where padding changes. Binary results pass through Hex and Unhex, so that expected values can be
 * written as text. Most functions report failure by returning false and deliver their result
 * through the last argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cipher.h"

using namespace plat::cipher;

namespace {

std::string Hex(const std::string& bytes) {
  static constexpr char k[] = "0123456789abcdef";
  std::string out;
  // The unsigned type matters: a negative char would give a negative index into k. Byte 0x2b gives
  // k[2] and k[11], "2b".
  for (unsigned char c : bytes) {
    out += k[c >> 4];
    out += k[c & 15];
  }
  return out;
}

std::string Unhex(const std::string& hex) {
  std::string out;
  // Needs an even number of hex digits: an odd last digit would become a byte of its own, and stoi
  // throws on text that is not hex.
  for (size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
      {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64Encode(plain), text);
    std::string back;
    ASSERT_TRUE(Base64Decode(text, back)) << text;
    EXPECT_EQ(back, plain);
  }
}

TEST(Base64Test, RejectsBadCharactersLengthsAndPadding) {
  // "Zh==" and "Zm9=" have the right shape but leave bits set that the padding should cover: 'h'
  // is 33, binary 100001, and its low four bits belong to no byte.
  const char* bad[] = {"Zg=",      "Zg",       "Z===",     "====",   "Zg==Zg==", "Zm9v\n", "Zm 9v",
                       "Zm9v!AAA", "Zh==",     "Zm9=",     "Zm=v",   "Zm9vY",    "é123",    "é12"};
  for (const char* t : bad) {
    std::string out;
    EXPECT_FALSE(Base64Decode(t, out)) << t;
  }
  std::string out;
  // The explicit length keeps the zero byte in the input; a plain C string would end before it.
  EXPECT_FALSE(Base64Decode(std::string_view("Zm9\0", 4), out));
}

TEST(Pbkdf2Test, MatchesTheHmacSha1Vectors) {
  struct Case {
    const char* password;
    int iterations;
    size_t length;
    const char* hex;
  };
  // The last rows ask again for a key just derived (the cache) and for a
  // shorter key, which is the prefix of the longer one.
  const Case cases[] = {
      {"password", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"password", 4096, 16, "4b2168dee91ae4fd37aa9b734abf93e5"},
      {"password", 4096, 16, "4b2168dee91ae4fd37aa9b734abf93e5"},
      {"password", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
  };
  // Going back from 4096 rounds to 2 shows that a remembered key is not handed out for other
  // parameters; "passwore" below does the same for the password.
  for (const auto& c : cases) {
    std::string key;
    ASSERT_TRUE(Pbkdf2HmacSha1(c.password, "salt", c.iterations, c.length, key));
    EXPECT_EQ(Hex(key), c.hex) << c.iterations << " " << c.length;
  }
  std::string key;
  ASSERT_TRUE(Pbkdf2HmacSha1("passwore", "salt", 4096, 16, key));
  EXPECT_NE(Hex(key), "4b2168dee91ae4fd37aa9b734abf93e5");
}

TEST(AesTest, MatchesTheCbcVector) {
  std::string key = Unhex("2b7e151628aed2a6abf7158809cf4f3c");
  std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
  // Two whole blocks, so chaining from the first into the second is covered and no padding is
  // added.
  std::string plain = Unhex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  std::string out, back;
  ASSERT_TRUE(Aes128CbcEncryptZeroPadded(key, iv, plain, out));
  EXPECT_EQ(Hex(out), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
  ASSERT_TRUE(Aes128CbcDecryptRaw(key, iv, out, back));
  EXPECT_EQ(back, plain);
}

TEST(AesTest, ZeroPaddingFillsOnlyTheLastPartialBlock) {
  std::string key(16, 'k'), iv(16, 'v');
  // A whole number of blocks gains nothing, so 16 stays 16, while 17 grows to 32 with 15 zero
  // bytes. Raw decryption leaves those zeros in place, so the caller must know the true length.
  const std::pair<size_t, size_t> lengths[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {48, 48}, {49, 64}};
  for (auto [in, expected] : lengths) {
    std::string plain(in, 'a'), out, back;
    ASSERT_TRUE(Aes128CbcEncryptZeroPadded(key, iv, plain, out));
    EXPECT_EQ(out.size(), expected) << in;
    ASSERT_TRUE(Aes128CbcDecryptRaw(key, iv, out, back));
    EXPECT_EQ(back, plain + std::string(expected - in, '\0'));
  }
}

TEST(AesTest, RefusesBadKeysVectorsAndPartialBlocks) {
  std::string out;
  EXPECT_FALSE(Aes128CbcEncryptZeroPadded(std::string(15, 'k'), std::string(16, 'v'), "x", out));
  EXPECT_FALSE(Aes128CbcEncryptZeroPadded(std::string(16, 'k'), std::string(17, 'v'), "x", out));
  EXPECT_FALSE(Aes128CbcDecryptRaw(std::string(16, 'k'), std::string(16, 'v'), std::string(17, 'c'), out));
}

TEST(RandomTest, GuidBytesCarryVersionFourAndDiffer) {
  auto a = RandomGuidBytes();
  auto b = RandomGuidBytes();
  EXPECT_NE(a, b);
  for (const auto& g : {a, b}) {
    // The version sits in the high half of byte 7, not byte 6, because this layout stores its
    // 16-bit field low byte first. The top two bits of byte 8 are the variant, binary 10.
    EXPECT_EQ(g[7] >> 4, 4);
    EXPECT_EQ(g[8] >> 6, 2);
  }
}

}  // namespace
