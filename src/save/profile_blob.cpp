/*
 * Turns the store into the encrypted text of a save and back. Writing unmasks the item values into
 * compact JSON and encrypts it; reading decrypts, checks that the start looks like JSON, then
 * parses and masks each value again. A failure returns false with a reason in `error`, and the
 * output argument is assigned only once every step has succeeded. The GameGPS members at the end
 * forward here.
 */
#include "save/profile_blob.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json_read.h"
#include "platform/json_write.h"
#include "save/aes.h"
#include "save/b64x.h"
#include "save/gamegps.h"

namespace ProfileBlob {
namespace {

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
    // Unsigned, so bytes of 0x80 and above do not compare as negative and get refused as control
    // characters.
    unsigned char c = static_cast<unsigned char>(plain[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  size_t first = plain.find_first_not_of(" \t\n\r");
  return first != std::string::npos && plain[first] == '{';
}

}  // namespace

std::string Json(const DataState& state) {
  std::string out;
  // Only a reservation: the punctuation around one item takes 22 characters, and escapes in a text
  // may still make the string grow.
  size_t guess = 48;
  for (const auto& e : state.items) guess += e.Key.size() + e.Value.size() + 24;
  out.reserve(guess);
  out += "{\"realtimeSinceStartup\":";
  float t = state.realtimeSinceStartup;
  // JSON has no spelling for NaN.
  if (std::isnan(t)) t = 0;
  if (std::isinf(t)) t = t > 0 ? FLT_MAX : -FLT_MAX;
  char buf[32];
  // Gives the shortest digits that identify the float (0.1f gives 0.1), with a point in every
  // locale. The buffer is not null-terminated, hence the append by range.
  auto r = std::to_chars(buf, buf + sizeof buf, t);
  out.append(buf, r.ptr);
  out += ",\"items\":[";
  bool first = true;
  for (size_t i = 0; i < state.items.size(); ++i) {
    const SaveData& e = state.items[i];
    if (!first) out += ',';
    first = false;
    out += "{\"Key\":";
    plat::AppendJsonString(out, e.Key);
    out += ",\"Value\":";
    const std::string* plain = state.Plain(i);
    plat::AppendJsonString(out, plain ? *plain : B64X::Decode(e.Value));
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
    // Filled apart from `out`, so a fault in a late item leaves the caller's state untouched.
    DataState state;
    if (auto it = j.find("realtimeSinceStartup"); it != j.end()) {
      if (!it->is_number()) return Fail(error, "realtimeSinceStartup is not a number");
      // Read as a double so that a value such as 1e39 is refused before the narrowing to float.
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
        // A missing Value counts as an empty text, but a null or a number is refused. Repeated
        // Keys are all appended in file order.
        if (v != e.end() && !v->is_string()) return Fail(error, "an item's Value is not a text");
        state.items.push_back(
            {k->get<std::string>(), B64X::Encode(v == e.end() ? std::string() : v->get<std::string>())});
      }
    }
    out = std::move(state);
    return true;
  } catch (const std::exception&) {
    // A fixed reason, because the library's exception text can quote the save's contents.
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
  // Checked before parsing, so that a wrong password is reported as such and not as a JSON fault.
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
