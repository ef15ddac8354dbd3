#include "text/language.h"

#include <utility>

#include "platform/os.h"

namespace lang {
namespace {

struct OsRow {
  std::string_view os;
  std::string_view code;
  bool russianOnlyMap;  // also mapped by the Russian-only map
};

// Device languages with game texts. Simplified Chinese and the rest are absent.
constexpr OsRow kOsRows[] = {
    {"Russian", "ru", true},     {"Ukrainian", "ru", false},         {"Belarusian", "ru", false},
    {"English", "en", true},     {"Korean", "kr", true},             {"Japanese", "jp", true},
    {"ChineseTraditional", "tw", true}, {"Spanish", "sp", true},     {"German", "ge", true},
};

std::string_view Lookup(std::string_view os, bool russianOnly) {
  for (const auto& r : kOsRows)
    if (r.os == os && (r.russianOnlyMap || !russianOnly)) return r.code;
  return {};
}

std::string_view Apply(std::string_view code) {
  if (!code.empty()) SettingOpen::language = std::string(code);
  return code;
}

}  // namespace

int IndexOf(std::string_view code) {
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return static_cast<int>(i);
  return -1;
}

namespace {
// The position of the code, worked out again only when the setting changed:
// every caption asks every frame, and the setting changes a few times a run.
int CodeIndex() {
  thread_local std::string seen;
  thread_local int index = -1;
  thread_local bool ready = false;
  if (!ready || SettingOpen::language != seen) {
    seen = SettingOpen::language;
    index = IndexOf(seen);
    ready = true;
  }
  return index;
}
}  // namespace

int Current() {
  const int i = CodeIndex();
  return i < 0 ? kEn : i;
}

bool Chosen() { return CodeIndex() >= 0; }

std::string_view CodeFullMap(std::string_view osLanguage) { return Lookup(osLanguage, false); }
std::string_view CodeRussianOnlyMap(std::string_view osLanguage) { return Lookup(osLanguage, true); }

std::string_view ApplyFullMap() { return Apply(CodeFullMap(plat::Os::SystemLanguage())); }
std::string_view ApplyRussianOnlyMap() { return Apply(CodeRussianOnlyMap(plat::Os::SystemLanguage())); }

const std::string_view* Pick(const Texts& t) { return &t[static_cast<size_t>(Current())]; }

}  // namespace lang

void SettingOpen::ChooseLanguageRU(bool /*toggle*/) { language = "ru"; }
void SettingOpen::ChooseLanguageEN() { language = "en"; }
void SettingOpen::ChooseLanguageKR() { language = "kr"; }
void SettingOpen::ChooseLanguageJP() { language = "jp"; }
void SettingOpen::ChooseLanguageTW() { language = "tw"; }
void SettingOpen::ChooseLanguageSP() { language = "sp"; }
void SettingOpen::ChooseLanguageGE() { language = "ge"; }
