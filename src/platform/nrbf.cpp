/*
 * Wraps one string in a small binary record stream and unwraps it again. Writing appends a header
 * byte, four integers, a string record and an end byte in that fixed order. Reading walks the same
 * order with a bounds-checked cursor and stops at the first mismatch, handing back a short reason.
 * The cursor only refers to the caller's bytes, while the resulting string is a copy that no
 * longer depends on them.
 */
#include "platform/nrbf.h"

namespace plat::nrbf {
namespace {

constexpr uint8_t kSerializedStreamHeader = 0;
constexpr uint8_t kBinaryObjectString = 6;
constexpr uint8_t kMessageEnd = 11;
constexpr int32_t kObjectId = 1;

// Low byte first on any host, since it shifts instead of copying memory; -1 becomes four 0xFF
// bytes.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const uint8_t* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    uint8_t c = p[i];
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end is refused
    // and not read past.
    if (n - i < len) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs it. The bytes C0 80 decode to
    // 0, below 0x80, and are refused as overlong.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// Forward cursor over borrowed bytes. A read that fails changes neither the position nor the
// output.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& b) : b_(b) {}
  size_t left() const { return b_.size() - pos_; }
  bool Byte(uint8_t& v) {
    if (left() < 1) return false;
    v = b_[pos_++];
    return true;
  }
  bool Int32(int32_t& v) {
    if (left() < 4) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b_[pos_ + i]) << (8 * i);
    pos_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  const uint8_t* Here() const { return b_.data() + pos_; }
  // Unchecked: the caller must first compare `n` with left(), or the position passes the end and
  // left() wraps to a huge value.
  void Skip(size_t n) { pos_ += n; }

 private:
  const std::vector<uint8_t>& b_;
  size_t pos_ = 0;
};

std::optional<std::string> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> WriteString(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() + 32);
  out.push_back(kSerializedStreamHeader);
  PutInt32(out, kObjectId);  // root id
  PutInt32(out, -1);         // header id
  PutInt32(out, 1);          // major version
  PutInt32(out, 0);          // minor version
  out.push_back(kBinaryObjectString);
  PutInt32(out, kObjectId);
  auto len = static_cast<uint32_t>(text.size());
  // Low seven bits first, the high bit marking that more follow: 300 becomes AC 02. Testing at the
  // end lets an empty text still write its single 0 byte.
  do {
    uint8_t b = len & 0x7F;
    len >>= 7;
    if (len) b |= 0x80;
    out.push_back(b);
  } while (len);
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(kMessageEnd);
  return out;
}

std::optional<std::string> ReadString(const std::vector<uint8_t>& bytes, std::string* error, size_t maxBytes) {
  Reader r(bytes);
  uint8_t type = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!r.Byte(type) || !r.Int32(rootId) || !r.Int32(headerId) || !r.Int32(major) || !r.Int32(minor))
    return Fail(error, "stream truncated in its header");
  if (type != kSerializedStreamHeader || major != 1 || minor != 0) return Fail(error, "not a binary object stream");
  if (!r.Byte(type)) return Fail(error, "stream truncated before its root");
  if (type != kBinaryObjectString) return Fail(error, "stream root is not a string");
  int32_t objectId = 0;
  if (!r.Int32(objectId)) return Fail(error, "stream truncated in the string record");
  // Any id is accepted as long as both places agree.
  if (objectId != rootId) return Fail(error, "string record is not the stream root");

  // 7-bit length: at most 5 bytes, and the value must fit 31 bits.
  uint64_t len = 0;
  // Five groups of seven bits reach 35 bits, which is why the sum is 64 bits wide and its range is
  // checked only after the loop.
  for (int i = 0;; ++i) {
    uint8_t b = 0;
    if (i == 5) return Fail(error, "string length prefix too long");
    if (!r.Byte(b)) return Fail(error, "stream truncated in the string length");
    len |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) break;
  }
  if (len > 0x7FFFFFFF) return Fail(error, "string length out of range");
  if (len > maxBytes) return Fail(error, "string too large");
  // Must precede the UTF-8 check and the copy, which both trust `len`.
  if (len > r.left()) return Fail(error, "string length beyond the end of the stream");
  const uint8_t* p = r.Here();
  if (!IsUtf8(p, len)) return Fail(error, "string is not valid UTF-8");
  std::string out(reinterpret_cast<const char*>(p), len);
  r.Skip(len);
  if (!r.Byte(type)) return Fail(error, "stream truncated before its end record");
  if (type != kMessageEnd) return Fail(error, "unexpected record after the string");
  if (r.left() != 0) return Fail(error, "bytes after the end of the stream");
  return out;
}

}  // namespace plat::nrbf
