/*
 * Checks how a device language or locale becomes a game code, and how the stored code then selects
 * a text. The maps are first called directly with OS names, then through the Apply functions,
 * which take the language from the OS layer and may write SettingOpen::language. That string is
 * shared by the whole process, so the tests that depend on it set it before they read it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/os.h"
#include "text/language.h"

namespace {

// An empty expected code means the map has no match. The two columns differ only for Ukrainian and
// Belarusian, which the full map sends to "ru" and the Russian-only map leaves out.
struct MapCase {
  const char* os;
  const char* full;
  const char* russianOnly;
};

const MapCase kMapCases[] = {
    {"Russian", "ru", "ru"},
    {"Ukrainian", "ru", ""},
    {"Belarusian", "ru", ""},
    {"English", "en", "en"},
    {"Korean", "kr", "kr"},
    {"Japanese", "jp", "jp"},
    {"ChineseTraditional", "tw", "tw"},
    {"Spanish", "sp", "sp"},
    {"German", "ge", "ge"},
    {"ChineseSimplified", "", ""},
    {"French", "", ""},
    {"Unknown", "", ""},
    {"", "", ""},
    {"russian", "", ""},  // names are exact
};

TEST(LanguageMaps, EveryDeviceLanguageGivesItsCode) {
  for (const auto& c : kMapCases) {
    SCOPED_TRACE(c.os);
    EXPECT_EQ(lang::CodeFullMap(c.os), c.full);
    EXPECT_EQ(lang::CodeRussianOnlyMap(c.os), c.russianOnly);
  }
}

TEST(LanguageMaps, ApplyWritesOnlyOnAMatch) {
  // Starting from a real code shows that a miss leaves the value alone; from an empty start, an
  // overwrite with "" would go unnoticed.
  SettingOpen::language = "sp";
  plat::Os::SetLanguageOverride("French");
  EXPECT_EQ(lang::ApplyFullMap(), "");
  EXPECT_EQ(SettingOpen::language, "sp");

  // The override also takes locale names: uk_UA.UTF-8 counts as Ukrainian, so the Russian-only map
  // misses and "sp" stays, while the full map writes "ru".
  plat::Os::SetLanguageOverride("uk_UA.UTF-8");
  EXPECT_EQ(lang::ApplyRussianOnlyMap(), "");
  EXPECT_EQ(SettingOpen::language, "sp");
  EXPECT_EQ(lang::ApplyFullMap(), "ru");
  EXPECT_EQ(SettingOpen::language, "ru");

  plat::Os::SetLanguageOverride("ko_KR");
  EXPECT_EQ(lang::ApplyRussianOnlyMap(), "kr");
  EXPECT_EQ(SettingOpen::language, "kr");
}

// The locale variables as a desktop session hands them over; each case sets
// the ones it names and clears the rest.
TEST(LanguageMaps, TheEnvironmentGivesTheCodeAndNoLanguageGivesNone) {
  struct EnvCase {
    const char* language;
    const char* lcAll;
    const char* lang;
    const char* code;
  };
  // A null entry means the variable is unset. "ko:en" gives "kr" because the first entry of
  // LANGUAGE outranks LANG, and de_DE in LC_ALL outranks LANG=C.
  const EnvCase cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {nullptr, nullptr, "C", ""},
      {nullptr, nullptr, "POSIX", ""},
      {nullptr, nullptr, "C.UTF-8", ""},
      {"C", "POSIX", "C", ""},
      {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {"ko:en", nullptr, "en_US.UTF-8", "kr"},
      {nullptr, "de_DE.UTF-8", "C", "ge"},
  };
  const char* saved = std::getenv("LANG");
  // Copied because the setenv calls below may invalidate the pointer getenv returned; afterwards
  // that pointer is only tested for null.
  std::string savedLang = saved ? saved : "";
  // An empty override lets the locale variables decide.
  plat::Os::SetLanguageOverride("");
  auto put = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") + " " +
                 (c.lang ? c.lang : "-"));
    put("LANGUAGE", c.language);
    put("LC_ALL", c.lcAll);
    put("LANG", c.lang);
    SettingOpen::language.clear();
    EXPECT_EQ(lang::ApplyFullMap(), c.code);
    EXPECT_EQ(SettingOpen::language, c.code);
  }
  // These two are removed, not restored, since the test main has already unset them.
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  put("LANG", saved ? savedLang.c_str() : nullptr);
}

TEST(LanguageCode, SelectionRuleIsExactAndNoCodeReadsEnglish) {
  // Each letter is distinct and stands in the order of lang::kCodes, so a wrong index shows up as
  // a wrong letter.
  const lang::Texts t = {"R", "E", "K", "J", "T", "S", "G"};
  // Unset, a code of another case, an ISO code: none is a game code.
  for (const char* code : {"", "EN", "ko"}) {
    SettingOpen::language = code;
    EXPECT_FALSE(lang::Chosen()) << code;
    EXPECT_EQ(lang::Current(), lang::kEn) << code;
    EXPECT_EQ(lang::Text(t), "E") << code;
    EXPECT_EQ(SettingOpen::language, code) << "reading English sets no code";
  }
  for (size_t i = 0; i < lang::kCodes.size(); ++i) {
    SettingOpen::language = std::string(lang::kCodes[i]);
    EXPECT_TRUE(lang::Chosen());
    EXPECT_EQ(lang::Current(), static_cast<int>(i));
    // Fatal on null, because the next line dereferences the result.
    ASSERT_NE(lang::Pick(t), nullptr);
    EXPECT_EQ(*lang::Pick(t), t[i]);
  }
}

TEST(LanguageCode, OperationsSetTheirCode) {
  using Op = void (*)();
  const std::pair<Op, const char*> ops[] = {
      {&SettingOpen::ChooseLanguageEN, "en"}, {&SettingOpen::ChooseLanguageKR, "kr"},
      {&SettingOpen::ChooseLanguageJP, "jp"}, {&SettingOpen::ChooseLanguageTW, "tw"},
      {&SettingOpen::ChooseLanguageSP, "sp"}, {&SettingOpen::ChooseLanguageGE, "ge"},
  };
  for (auto [op, code] : ops) {
    op();
    EXPECT_EQ(SettingOpen::language, code);
  }
  // The Russian operation ignores the toggle state it is handed.
  SettingOpen::ChooseLanguageRU(false);
  EXPECT_EQ(SettingOpen::language, "ru");
  // Moves away from "ru" so that the second call has to write it again to pass.
  SettingOpen::language = "en";
  SettingOpen::ChooseLanguageRU(true);
  EXPECT_EQ(SettingOpen::language, "ru");
}

}  // namespace
