/*
 * Checks the writer and reader of a binary stream that holds a single string. Valid streams are
 * assembled by hand and compared byte for byte with the writer's output, then read back. Damaged
 * ones are made by cutting or altering a valid stream, and each must be refused with an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nrbf.h"

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Bytes kStringRecord = {0x06, 0x01, 0x00, 0x00, 0x00};

// The length prefix is passed separately from the text so that a test can make the two disagree.
Bytes Stream(const Bytes& lengthPrefix, const std::string& text) {
  Bytes b = kHeader;
  b.insert(b.end(), kStringRecord.begin(), kStringRecord.end());
  b.insert(b.end(), lengthPrefix.begin(), lengthPrefix.end());
  b.insert(b.end(), text.begin(), text.end());
  b.push_back(0x0B);
  return b;
}

TEST(Nrbf, WritesTheSingleStringStream) {
  struct Case {
    std::string text;
    Bytes lengthPrefix;
  };
  // The prefix carries seven bits per byte, lowest first, with the high bit set while more follow.
  // 127 is the last length to fit one byte; 16384 is 1 << 14, hence two empty groups and then 1.
  const Case cases[] = {
      {"", {0x00}},
      {"abc", {0x03}},
      {std::string(127, 'x'), {0x7F}},
      {std::string(200, 'y'), {0xC8, 0x01}},  // 200 = 0x48 | 0x80, then 1
      {"\uBCF4\uC2A4 \uBCF4\uC2A4", {0x0D}},   // Hangul: 13 UTF-8 bytes
      {std::string(16384, 'z'), {0x80, 0x80, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    Bytes written = plat::nrbf::WriteString(c.text);
    EXPECT_EQ(written, Stream(c.lengthPrefix, c.text));
    std::string error;
    auto back = plat::nrbf::ReadString(written, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, c.text);
  }
}

TEST(Nrbf, RefusesEveryTruncation) {
  Bytes whole = plat::nrbf::WriteString(std::string(200, 'q'));
  // Covers the empty input up to the stream that lacks only its last byte.
  for (size_t n = 0; n < whole.size(); ++n) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
    std::string error;
    EXPECT_FALSE(plat::nrbf::ReadString(cut, &error)) << "prefix of " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

TEST(Nrbf, RefusesMalformedStreams) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  };
  Bytes classRoot = kHeader;
  classRoot.insert(classRoot.end(), {0x05, 0x01, 0x00, 0x00, 0x00});  // ClassWithMembersAndTypes
  Bytes otherId = kHeader;
  otherId.insert(otherId.end(), {0x06, 0x02, 0x00, 0x00, 0x00, 0x01, 'a', 0x0B});
  // This and the next three start from a valid stream and change one thing, so nothing else can
  // cause the refusal.
  Bytes badHeader = Stream({0x01}, "a");
  badHeader[0] = 0x01;
  Bytes badVersion = Stream({0x01}, "a");
  badVersion[9] = 0x02;
  Bytes trailing = Stream({0x01}, "a");
  trailing.push_back(0x00);
  Bytes noEnd = Stream({0x01}, "a");
  noEnd.back() = 0x06;
  // Five prefix bytes can carry 35 bits, so FF FF FF FF 0F decodes to 2^32 - 1, past the 31-bit
  // range. In the UTF-8 rows, C3 lacks a continuation byte after it, and C0 AF is a two-byte form
  // of a one-byte character.
  const Case cases[] = {
      {"root is a class", classRoot, "not a string"},
      {"string is not the root", otherId, "not the stream root"},
      {"not a stream header", badHeader, "not a binary object stream"},
      {"unknown version", badVersion, "not a binary object stream"},
      {"length beyond the bytes", Stream({0x05}, "abc"), "beyond the end"},
      {"length prefix of six bytes", Stream({0x81, 0x80, 0x80, 0x80, 0x80, 0x00}, ""), "too long"},
      {"length over 31 bits", Stream({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, ""), "out of range"},
      {"not UTF-8", Stream({0x02}, "\xC3\x28"), "UTF-8"},
      {"overlong UTF-8", Stream({0x02}, "\xC0\xAF"), "UTF-8"},
      {"bytes after the end", trailing, "after the end"},
      {"another record instead of the end", noEnd, "unexpected record"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(plat::nrbf::ReadString(c.bytes, &error)) << c.what;
    // Matching the reason shows that the intended check refused the stream, not an earlier one.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(Nrbf, RefusesAStringOverTheCap) {
  // The writer does not apply the cap, so it can produce the oversized stream for the reader to
  // refuse.
  Bytes big = plat::nrbf::WriteString(std::string(plat::nrbf::kMaxStringBytes + 1, 'b'));
  std::string error;
  EXPECT_FALSE(plat::nrbf::ReadString(big, &error));
  EXPECT_NE(error.find("too large"), std::string::npos);
  EXPECT_TRUE(plat::nrbf::ReadString(plat::nrbf::WriteString(std::string(plat::nrbf::kMaxStringBytes, 'b'))));
  // The third argument lowers the cap, here to 3 against a 4-byte text, and the error pointer may
  // be null.
  EXPECT_FALSE(plat::nrbf::ReadString(plat::nrbf::WriteString("abcd"), nullptr, 3));
}

}  // namespace
