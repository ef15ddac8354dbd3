#include "items/inventory_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace invrecord {

namespace {

// A JSON string; plain ids and digits, the usual content, pass straight
// through.
std::string Quote(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return nlohmann::json(s).dump();
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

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
  std::string out = "{\"items\":[";
  for (size_t i = 0; i < state.items.size(); ++i) {
    const InventorySaveData& d = state.items[i];
    if (i) out += ',';
    out += "{\"Item\":" + Quote(d.Item) + ",\"Size\":" + std::to_string(d.Size) +
           ",\"Counter\":" + std::to_string(d.Counter) + ",\"Position\":{\"x\":" + FloatText(d.Position.x) +
           ",\"y\":" + FloatText(d.Position.y) + "}}";
  }
  out += "],\"Field\":[";
  for (size_t i = 0; i < state.Field.size(); ++i) {
    if (i) out += ',';
    out += Quote(state.Field[i]);
  }
  out += "],\"Money\":" + Quote(state.Money) + "}";
  return out;
}

std::optional<Parsed> Parse(const std::string& text, size_t cellCount) {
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
