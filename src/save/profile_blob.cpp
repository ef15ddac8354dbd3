#include "save/profile_blob.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json_read.h"
#include "save/aes.h"
#include "save/b64x.h"
#include "save/gamegps.h"

namespace ProfileBlob {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  size_t n;
  uint32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (b(i + k) & 0x3F);
  }
  if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  return n;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD so the save stays
// readable.
void AppendString(std::string& out, const std::string& s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      size_t n = Utf8Length(s, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(s, i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}

// Without a MAC a wrong key still "decrypts", into noise. A save decrypted
// with its own key begins with a JSON object; noise passes this test about
// once in two thousand. Damage later in the text (a truncated save) keeps
// the start intact and is reported as the JSON fault it is.
bool LooksDecrypted(const std::string& plain) {
  if (plain.empty()) return true;  // nothing to judge: the JSON reader refuses it
  size_t n = std::min<size_t>(plain.size(), 16);
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(plain[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  size_t first = plain.find_first_not_of(" \t\n\r");
  return first != std::string::npos && plain[first] == '{';
}

}  // namespace

std::string Json(const DataState& state) {
  std::string out;
  size_t guess = 48;
  for (const auto& e : state.items) guess += e.Key.size() + e.Value.size() + 24;
  out.reserve(guess);
  out += "{\"realtimeSinceStartup\":";
  float t = state.realtimeSinceStartup;
  if (std::isnan(t)) t = 0;
  if (std::isinf(t)) t = t > 0 ? FLT_MAX : -FLT_MAX;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, t);
  out.append(buf, r.ptr);
  out += ",\"items\":[";
  bool first = true;
  for (size_t i = 0; i < state.items.size(); ++i) {
    const SaveData& e = state.items[i];
    if (!first) out += ',';
    first = false;
    out += "{\"Key\":";
    AppendString(out, e.Key);
    out += ",\"Value\":";
    const std::string* plain = state.Plain(i);
    AppendString(out, plain ? *plain : B64X::Decode(e.Value));
    out += '}';
  }
  out += "]}";
  return out;
}

bool ParseJson(const std::string& json, DataState& out, std::string& error) {
  try {
    auto parsed = plat::ParseJsonLimited(json, &error);
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return Fail(error, "JSON is not an object");
    DataState state;
    if (auto it = j.find("realtimeSinceStartup"); it != j.end()) {
      if (!it->is_number()) return Fail(error, "realtimeSinceStartup is not a number");
      double t = it->get<double>();
      if (!std::isfinite(t) || std::fabs(t) > FLT_MAX) return Fail(error, "realtimeSinceStartup is out of range");
      state.realtimeSinceStartup = static_cast<float>(t);
    }
    if (auto it = j.find("items"); it != j.end()) {
      if (!it->is_array()) return Fail(error, "items is not an array");
      state.items.reserve(it->size());
      for (const auto& e : *it) {
        if (!e.is_object()) return Fail(error, "an item is not an object");
        auto k = e.find("Key");
        auto v = e.find("Value");
        if (k == e.end() || !k->is_string()) return Fail(error, "an item has no text Key");
        if (v != e.end() && !v->is_string()) return Fail(error, "an item's Value is not a text");
        state.items.push_back(
            {k->get<std::string>(), B64X::Encode(v == e.end() ? std::string() : v->get<std::string>())});
      }
    }
    out = std::move(state);
    return true;
  } catch (const std::exception&) {
    return Fail(error, "JSON could not be read");
  }
}

bool Write(const DataState& state, const std::string& password, std::string& blob, std::string& error) {
  auto enc = AES::Encrypt(Json(state), password, &error);
  if (!enc) return false;
  blob = std::move(*enc);
  return true;
}

bool Read(const std::string& blob, const std::string& password, DataState& out, std::string& error) {
  auto plain = AES::Decrypt(blob, password, &error);
  if (!plain) return false;
  if (!LooksDecrypted(*plain)) return Fail(error, kWrongCipher);
  return ParseJson(*plain, out, error);
}

}  // namespace ProfileBlob

bool GameGPS::DecodeBlob(const std::string& blob, DataState& out, std::string& error) {
  return ProfileBlob::Read(blob, Password(), out, error);
}

bool GameGPS::ParseStateJson(const std::string& json, DataState& out, std::string& error) {
  return ProfileBlob::ParseJson(json, out, error);
}

std::string GameGPS::StateJson(const DataState& state) { return ProfileBlob::Json(state); }
