// What players read on every screen: a device in none of the game's
// languages (no code picked) reads a caption wherever an English one does,
// and neither it nor the Russian and English screens show Korean.
#include <map>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"
#include "screens/panel_tour.h"
#include "text/language.h"

namespace {

// Where a text sits: its object's names from the scene root down, so texts
// of the same name in different panels stay apart.
std::string PathOf(const plat::GameObject* o) {
  std::string path = o->name;
  for (const plat::GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

// Every shown text of the scene, by path.
using Texts = std::map<std::string, std::string>;
Texts VisibleTexts(const plat::Scene& scene) {
  Texts out;
  scene.ForEach([&](plat::GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (const auto* t = o->GetComponent<plat::Text>(); t && t->enabled()) out[PathOf(o)] = t->text();
  });
  return out;
}

// Whether `s` holds a Hangul syllable (U+AC00..U+D7A3, three UTF-8 bytes
// from EA B0 80 to ED 9E A3).
bool HasHangul(std::string_view s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
    const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    if ((b0 & 0xF0u) == 0xE0u && (b1 & 0xC0u) == 0x80u && cp >= 0xAC00 && cp <= 0xD7A3) return true;
  }
  return false;
}

class TourTexts : public paneltour::PanelTourTest {
 protected:
  // The shown texts of every stop of a tour in `code`.
  std::map<std::string, Texts> TourIn(std::string_view code) {
    std::map<std::string, Texts> stops;
    Tour(code, [&](const paneltour::Stop& stop) { stops[stop.name] = VisibleTexts(*engine.activeScene()); });
    return stops;
  }
  // A second tour in the same test starts from a fresh game as the first did.
  void Again() {
    TearDown();
    tmp_.Empty();
    SetUp();
  }
};

TEST_F(TourTexts, WithoutALanguageEveryCaptionEnglishWritesIsWritten) {
  const std::map<std::string, Texts> english = TourIn("en");
  Again();
  const std::map<std::string, Texts> none = TourIn("");
  ASSERT_EQ(SettingOpen::language, "") << "a device in none of the languages picks no code";
  ASSERT_FALSE(lang::Chosen());

  int compared = 0;
  for (const auto& [stop, texts] : english) {
    auto at = none.find(stop);
    if (at == none.end()) {
      ADD_FAILURE() << "stop " << stop << " was not reached without a language";
      continue;
    }
    for (const auto& [path, text] : texts) {
      if (text.empty()) continue;
      auto shown = at->second.find(path);
      if (shown == at->second.end()) continue;  // shown in English only (the review prompt)
      ++compared;
      EXPECT_FALSE(shown->second.empty()) << stop << ": " << path << " is empty without a language; English shows \""
                                          << text << "\"";
    }
  }
  // The stops of the captions that used to be empty without a language were reached.
  for (const char* stop : {"tutorial-0", "help-attributes", "tab-party", "calendar"})
    EXPECT_TRUE(none.count(stop)) << stop;
  EXPECT_GT(compared, 0);
}

TEST_F(TourTexts, RussianEnglishAndNoLanguageScreensShowNoKorean) {
  bool first = true;
  for (const char* code : {"en", "ru", ""}) {
    SCOPED_TRACE(code);
    if (!first) Again();
    first = false;
    for (const auto& [stop, texts] : TourIn(code))
      for (const auto& [path, text] : texts) {
        // The language choice names each language in its own words.
        if (path.find("/LangToggle_") != std::string::npos) continue;
        EXPECT_FALSE(HasHangul(text)) << code << " " << stop << ": " << path << " reads \"" << text << "\"";
      }
  }
}

TEST(HangulCheck, FindsKoreanOnlyInKorean) {
  EXPECT_TRUE(HasHangul("받기"));
  EXPECT_TRUE(HasHangul("Day 1 일"));
  EXPECT_FALSE(HasHangul("Получить"));
  EXPECT_FALSE(HasHangul("魔法石 · オプション"));
  EXPECT_FALSE(HasHangul("Collect x2"));
}

}  // namespace
