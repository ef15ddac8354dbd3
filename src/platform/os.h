#pragma once
// What the operating system tells the game: language, number culture,
// network reachability, application version, data folder, opening a URL.
#include <string>

namespace plat {

class Os {
  static inline unsigned long cultureGeneration_ = 0;
  static inline void (*beforeCultureChange_)() = nullptr;

 public:
  // The operating-system language as a name ("Russian", "English", "Korean",
  // "Japanese", "ChineseTraditional", "ChineseSimplified", "Spanish", "German",
  // "Ukrainian", "Belarusian", "French", ..., "Unknown"), from an override
  // (--lang) or LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "Unknown" when none is
  // set (or only the C/POSIX locale).
  static std::string SystemLanguage();
  static void SetLanguageOverride(const std::string& posixName);
  // Maps a POSIX locale name ("uk_UA.UTF-8", "zh_TW", "zh_Hant") to a language name.
  static std::string LanguageFromLocale(const std::string& posixName);

  // The number culture's name ("en-US", "ru-RU", ...), from --culture or
  // LC_ALL, LC_NUMERIC, LANG.
  static std::string CultureName();
  static void SetCultureOverride(const std::string& name);
  // Bumped by every SetCultureOverride, so number formatting can cache the
  // culture it derived from the name. Inline: every number written asks.
  static unsigned long CultureGeneration() { return cultureGeneration_; }
  // Runs just before every change of the culture: texts still to be made
  // from numbers written under the old culture are made then.
  static void BeforeCultureChange(void (*fn)()) { beforeCultureChange_ = fn; }

  static bool NetworkReachable();
  static void SetOffline(bool offline);

  static std::string AppVersion();
  static void SetAppVersion(const std::string& v);

  static std::string DataDir();
  static void SetDataDir(const std::string& dir);
  static std::string DefaultDataDir();

  // The folder of the running executable, or "" when it cannot be told.
  static std::string ExecutableDir();

  // Opens an https URL with xdg-open, without a shell. Anything else is
  // refused and logged. Returns whether the opener was started.
  static bool OpenURL(const std::string& url);
  // Tests: record instead of starting a process.
  static void SetUrlRecorder(bool on);
  static std::string LastOpenedUrl();
};

}  // namespace plat
