/*
 * Looks up configured game services ids, converts played seconds to milliseconds and writes the
 * "Saved at" text in the date layout of the device's culture. For that text, SavedAtDescription
 * passes the local time and culture name to GeneralDateTime, which has DateCultureFor choose a
 * table row and then expands the row's pattern. Lookups fall back instead of failing: to an empty
 * id, or to the invariant layout.
 */
#include "save/cloud_record.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/os.h"

std::string GameServicesId(int number) {
  const nlohmann::json* ids = plat::Config::Find("gameServices.ids");
  // Numbers start at 1, so number 1 reads element 0. The range test must stay ahead of the
  // indexing, because a const json array does not check its bounds.
  if (ids && ids->is_array() && number >= 1 && static_cast<size_t>(number) <= ids->size() &&
      (*ids)[static_cast<size_t>(number) - 1].is_string())
    return (*ids)[static_cast<size_t>(number) - 1].get<std::string>();
  plat::Log::Warning("game services: no id #" + std::to_string(number) + " in gameServices.ids");
  return "";
}

namespace CloudRecord {
namespace {

struct DateCulture {
  std::string_view prefix;  // culture name or its language part
  std::string_view pattern;
  std::string_view am, pm;
};

// Most specific names first; the language part catches the other regions.
constexpr DateCulture kDateCultures[] = {
    {"en-US", "M/d/yyyy h:mm:ss tt", "AM", "PM"},
    {"en", "dd/MM/yyyy HH:mm:ss", "AM", "PM"},
    {"ru", "dd.MM.yyyy H:mm:ss", "", ""},
    {"uk", "dd.MM.yyyy H:mm:ss", "", ""},
    {"be", "dd.MM.yyyy H:mm:ss", "", ""},
    {"de", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"es", "dd/MM/yyyy H:mm:ss", "", ""},
    {"fr", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"ko", "yyyy-MM-dd tt h:mm:ss", "오전", "오후"},
    {"ja", "yyyy/MM/dd H:mm:ss", "", ""},
    {"zh-TW", "yyyy/M/d tt hh:mm:ss", "上午", "下午"},
    {"zh-HK", "d/M/yyyy H:mm:ss", "", ""},
    {"zh", "yyyy/M/d H:mm:ss", "", ""},
};
constexpr DateCulture kInvariant = {"", "MM/dd/yyyy HH:mm:ss", "AM", "PM"};

const DateCulture& DateCultureFor(std::string name) {
  // Accepts the underscore form too: "de_AT" becomes "de-AT" and then matches "de".
  for (char& c : name)
    if (c == '_') c = '-';
  for (const auto& d : kDateCultures) {
    bool whole = name == d.prefix;
    // Only a row without a region matches by language, and the '-' must follow directly, so
    // "en-GB" passes over "en-US" and takes "en". The first match wins, so "zh-TW" has to stand
    // before "zh" in the table.
    bool language = d.prefix.find('-') == std::string_view::npos && name.size() > d.prefix.size() &&
                    name.compare(0, d.prefix.size(), d.prefix) == 0 && name[d.prefix.size()] == '-';
    if (whole || language) return d;
  }
  return kInvariant;
}

void Pad(std::string& out, int v, size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) out.append(width - s.size(), '0');
  out += s;
}

}  // namespace

int64_t PlayedTimeMs(float seconds) {
  // Written as a negation so that NaN also gives 0.
  if (!(seconds > 0)) return 0;
  double ms = std::round(static_cast<double>(seconds) * 1000.0);
  // Casting a double beyond the int64_t range is undefined; the limit sits just under INT64_MAX,
  // about 9.22e18.
  return ms >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(ms);
}

std::string GeneralDateTime(const std::tm& t, const std::string& cultureName) {
  const DateCulture& c = DateCultureFor(cultureName);
  std::string_view p = c.pattern;
  std::string out;
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  for (size_t i = 0; i < p.size();) {
    // A run of one letter is one field and its length the minimum width: on the 5th, "dd" gives
    // "05" and "d" gives "5".
    size_t run = 1;
    while (i + run < p.size() && p[i + run] == p[i]) ++run;
    char ch = p[i];
    switch (ch) {
      case 'y': Pad(out, t.tm_year + 1900, 4); break;
      case 'M': Pad(out, t.tm_mon + 1, run); break;
      case 'd': Pad(out, t.tm_mday, run); break;
      case 'H': Pad(out, t.tm_hour, run); break;
      case 'h': Pad(out, hour12, run); break;
      case 'm': Pad(out, t.tm_min, run); break;
      case 's': Pad(out, t.tm_sec, run); break;
      case 't': out += t.tm_hour < 12 ? c.am : c.pm; break;
      default: out.append(run, ch); break;
    }
    i += run;
  }
  return out;
}

std::string SavedAtDescription() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return "Saved at: " + GeneralDateTime(local, plat::Os::CultureName());
}

}  // namespace CloudRecord
