#include "items/inventory_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

namespace invrecord {

namespace {

// Plain ids and digits, the usual content of a record's texts, are written
// as they are between the quotes.
bool Plain(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return false;
  return true;
}

// Appends the JSON string of `s`.
void AppendQuoted(std::string& out, const std::string& s) {
  if (!Plain(s)) {
    out += nlohmann::json(s).dump();
    return;
  }
  out += '"';
  out += s;
  out += '"';
}

void AppendInt(std::string& out, long long v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// A reader of records exactly as ToJson writes them (no white space, the
// fields in its order, plain texts, integers of at most nine digits), which
// is what nearly every load reads. Whatever else a record holds, even where
// it would read the same, leaves the reading to the JSON library.
class WrittenReader {
 public:
  explicit WrittenReader(std::string_view text) : s_(text) {}

  bool Read(size_t cellCount, Parsed& out) {
    if (!Take("{\"items\":[")) return false;
    if (!Take(']')) {
      do {
        InventorySaveData d;
        long long size = 0, counter = 0;
        if (!Take("{\"Item\":") || !String(d.Item) || !Take(",\"Size\":") || !Integer(size) ||
            !Take(",\"Counter\":") || !Integer(counter) || !Take(",\"Position\":{\"x\":") ||
            !Float(d.Position.x) || !Take(",\"y\":") || !Float(d.Position.y) || !Take("}}"))
          return false;
        d.Size = size >= 0 && size <= 7 ? static_cast<int>(size) : -1;
        d.Counter = counter >= 1 ? static_cast<int>(counter) : 0;
        out.state.items.push_back(std::move(d));
      } while (Take(','));
      if (!Take(']')) return false;
    }
    if (!Take(",\"Field\":[")) return false;
    if (!Take(']')) {
      do {
        if (!String(out.state.Field.emplace_back())) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    if (!Take(",\"Money\":") || !String(out.state.Money) || !Take('}') || at_ != s_.size()) return false;
    const std::string& money = out.state.Money;
    long long m = 0;
    const auto [p, ec] = std::from_chars(money.data(), money.data() + money.size(), m);
    if (ec == std::errc::result_out_of_range) return false;
    if (!money.empty() && ec == std::errc() && p == money.data() + money.size()) out.money = m;
    out.fieldValid = out.state.Field.size() == cellCount;
    if (!out.fieldValid) {
      out.state.Field.clear();
      out.faults.push_back("a cell list of the wrong shape");
    }
    return true;
  }

 private:
  bool Take(char c) {
    if (at_ >= s_.size() || s_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool Take(std::string_view word) {
    if (s_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool String(std::string& out) {
    if (!Take('"')) return false;
    const size_t end = s_.find('"', at_);
    if (end == std::string_view::npos || !Plain(s_.substr(at_, end - at_))) return false;
    out.assign(s_.substr(at_, end - at_));
    at_ = end + 1;
    return true;
  }
  // "0", or an optional minus and one to nine digits without a leading zero.
  bool Integer(long long& out) {
    const size_t from = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    const size_t digits = at_;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
    const size_t n = at_ - digits;
    if (n == 0 || n > 9 || (s_[digits] == '0' && (n > 1 || digits != from))) return false;
    std::from_chars(s_.data() + from, s_.data() + at_, out);
    return true;
  }
  // A JSON number: an integer as above, or with a fraction or an exponent,
  // read as the library reads it (to a double, then to a float).
  bool Float(float& out) {
    const size_t from = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    const size_t digits = at_;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
    const size_t n = at_ - digits;
    if (n == 0 || (s_[digits] == '0' && n > 1)) return false;
    bool integer = true;
    if (at_ < s_.size() && s_[at_] == '.') {
      integer = false;
      const size_t f = ++at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      if (at_ == f) return false;
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      integer = false;
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      const size_t x = at_;
      while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
      if (at_ == x) return false;
    }
    if (integer) {
      if (n > 9) return false;
      long long v = 0;
      std::from_chars(s_.data() + from, s_.data() + at_, v);
      out = static_cast<float>(v);
      return true;
    }
    double v = 0;
    const auto [p, ec] = std::from_chars(s_.data() + from, s_.data() + at_, v);
    if (ec != std::errc() || p != s_.data() + at_) return false;
    out = static_cast<float>(v);
    return true;
  }

  std::string_view s_;
  size_t at_ = 0;
};

// An integer held exactly by a JSON number or by a decimal text; one past the
// range of long long is held at its nearest limit. Every range is tested
// before a conversion: converting a double outside the range is undefined.
std::optional<long long> IntegerOf(const nlohmann::json& j) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    return u > static_cast<unsigned long long>(kMax) ? kMax : static_cast<long long>(u);
  }
  if (j.is_number_integer()) return j.get<long long>();
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!(d == std::trunc(d))) return std::nullopt;  // a fraction (or not a number)
    if (d >= 0x1p63) return kMax;
    if (d < -0x1p63) return kMin;
    return static_cast<long long>(d);
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || p != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc()) return v;
    if (ec == std::errc::result_out_of_range) return s[0] == '-' ? kMin : kMax;
  }
  return std::nullopt;
}

std::optional<float> FloatOf(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  return j.get<float>();
}

}  // namespace

std::string FloatText(float v) {
  if (v == 0) return "0";
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string ToJson(const InventoryDataState& state) {
  std::string out;
  out.reserve(64 + state.items.size() * 96 + state.Field.size() * 12);
  out += "{\"items\":[";
  for (size_t i = 0; i < state.items.size(); ++i) {
    const InventorySaveData& d = state.items[i];
    if (i) out += ',';
    out += "{\"Item\":";
    AppendQuoted(out, d.Item);
    out += ",\"Size\":";
    AppendInt(out, d.Size);
    out += ",\"Counter\":";
    AppendInt(out, d.Counter);
    out += ",\"Position\":{\"x\":";
    out += FloatText(d.Position.x);
    out += ",\"y\":";
    out += FloatText(d.Position.y);
    out += "}}";
  }
  out += "],\"Field\":[";
  for (size_t i = 0; i < state.Field.size(); ++i) {
    if (i) out += ',';
    AppendQuoted(out, state.Field[i]);
  }
  out += "],\"Money\":";
  AppendQuoted(out, state.Money);
  out += '}';
  return out;
}

std::optional<Parsed> Parse(const std::string& text, size_t cellCount) {
  if (Parsed out; WrittenReader(text).Read(cellCount, out)) return out;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Parsed out;
  if (auto it = j.find("items"); it != j.end() && it->is_array()) {
    for (const auto& e : *it) {
      InventorySaveData d;
      auto item = e.is_object() ? e.find("Item") : e.end();
      if (!e.is_object() || item == e.end() || !item->is_string()) {
        out.faults.push_back("an icon without an item id");
        continue;
      }
      d.Item = item->get<std::string>();
      auto size = e.find("Size");
      auto counter = e.find("Counter");
      const long long sz = size != e.end() ? IntegerOf(*size).value_or(-1) : -1;
      const long long ct = counter != e.end() ? IntegerOf(*counter).value_or(0) : 0;
      d.Size = sz >= 0 && sz <= 7 ? static_cast<int>(sz) : -1;
      // Any positive count is kept, held at the int range here and at the
      // kind's stack limit by the load.
      d.Counter = ct >= 1 ? static_cast<int>(std::min<long long>(ct, std::numeric_limits<int>::max())) : 0;
      if (auto pos = e.find("Position"); pos != e.end() && pos->is_object()) {
        auto x = pos->find("x"), y = pos->find("y");
        if (x != pos->end())
          if (auto v = FloatOf(*x)) d.Position.x = *v;
        if (y != pos->end())
          if (auto v = FloatOf(*y)) d.Position.y = *v;
      }
      out.state.items.push_back(std::move(d));
    }
  } else {
    out.faults.push_back("no icon list");
  }
  if (auto it = j.find("Field"); it != j.end() && it->is_array() && it->size() == cellCount) {
    out.fieldValid = true;
    for (const auto& c : *it) {
      if (!c.is_string()) {
        out.fieldValid = false;
        break;
      }
      out.state.Field.push_back(c.get<std::string>());
    }
  }
  if (!out.fieldValid) {
    out.state.Field.clear();
    out.faults.push_back("a cell list of the wrong shape");
  }
  if (auto it = j.find("Money"); it != j.end()) {
    out.money = IntegerOf(*it);
    if (it->is_string()) out.state.Money = it->get<std::string>();
  }
  return out;
}

}  // namespace invrecord
