#pragma once
// The game's language code and the rule every captioned component follows.
//
// `SettingOpen::language` holds one of the seven game codes ("ru", "en",
// "kr", "jp", "tw", "sp", "ge") or is empty while no language has been picked.
// A device in none of the seven languages keeps it empty; its player reads
// the English captions, as the scene itself is built in English.
// The code is never saved: each launch derives it from the device again, and
// a choice in the settings lasts until the game quits.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace lang {

// The game's own codes, in the order panels test them.
inline constexpr std::array<std::string_view, 7> kCodes = {"ru", "en", "kr", "jp", "tw", "sp", "ge"};
enum Index { kRu = 0, kEn, kKr, kJp, kTw, kSp, kGe, kCount };

// Position in kCodes of the language captions are written in: the current
// code's, or kEn when the code is none of them.
int Current();
// Whether the code is one of the seven (a language was picked).
bool Chosen();
// Position of `code` in kCodes, or -1.
int IndexOf(std::string_view code);

// Code for an operating-system language name (plat::Os::SystemLanguage), or
// "" when the game has no texts for it. The full map sends Ukrainian and
// Belarusian devices to Russian; the Russian-only map does not.
std::string_view CodeFullMap(std::string_view osLanguage);
std::string_view CodeRussianOnlyMap(std::string_view osLanguage);

// Set the code from the device language when the map knows it; otherwise
// leave it alone. Return the code written, or "".
std::string_view ApplyFullMap();
std::string_view ApplyRussianOnlyMap();

// One caption in all seven languages, in kCodes order.
using Texts = std::array<std::string_view, kCount>;

// The caption of `t` in the language of Current(); never null.
const std::string_view* Pick(const Texts& t);

// `t` in the language of Current().
inline std::string_view Text(const Texts& t) { return *Pick(t); }

}  // namespace lang

class SettingOpen : public plat::Component {
  BOSS_COMPONENT(SettingOpen)
 public:
  inline static std::string language;

  // The argument is the calling toggle's new state; the code is set either way.
  static void ChooseLanguageRU(bool toggle);
  static void ChooseLanguageEN();
  static void ChooseLanguageKR();
  static void ChooseLanguageJP();
  static void ChooseLanguageTW();
  static void ChooseLanguageSP();
  static void ChooseLanguageGE();
};
