#pragma once
// Caption writes for screens that rewrite their texts every frame: a text
// that already reads the same is left alone, so an unchanged caption costs
// a comparison, no copy, and keeps its rendered texture.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace screens {

// Text equality for the short captions compared every frame: whole words
// at a time (the last one overlapping), no library call below 64 bytes.
inline bool SameText(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char *x = a.data(), *y = b.data();
  const auto word = [](const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  if (n >= 8) {
    if (n > 64) return std::memcmp(x, y, n) == 0;
    for (size_t i = 0; i + 8 < n; i += 8)
      if (word(x + i) != word(y + i)) return false;
    return word(x + n - 8) == word(y + n - 8);
  }
  if (n >= 4) {
    uint32_t p, q, r, u;
    std::memcpy(&p, x, 4);
    std::memcpy(&q, y, 4);
    std::memcpy(&r, x + n - 4, 4);
    std::memcpy(&u, y + n - 4, 4);
    return p == q && r == u;
  }
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

inline void WriteCaption(plat::Text* t, std::string_view s) {
  if (t && !SameText(t->text(), s)) t->SetText(std::string(s));
}
inline void WriteCaption(const plat::Ref<plat::Text>& t, std::string_view s) { WriteCaption(t.get(), s); }

// Writes the current language's text; an unset code writes nothing.
inline void WritePicked(const plat::Ref<plat::Text>& t, const lang::Texts& texts) {
  if (const std::string_view* s = lang::Pick(texts)) WriteCaption(t, *s);
}

// A caption of the scene's own in seven languages, written every frame.
class LocalCaption : public plat::Component {
  BOSS_COMPONENT(LocalCaption)
 public:
  plat::Ref<plat::Text> text;
  lang::Texts texts{};
  void Update() override { WritePicked(text, texts); }
};

// Gives `t` its texts (the English one at once, as the scene's).
inline LocalCaption* Localise(plat::Text* t, const lang::Texts& texts) {
  if (!t) return nullptr;
  auto* c = t->gameObject()->AddComponent<LocalCaption>();
  c->text = t;
  c->texts = texts;
  t->SetText(std::string(texts[lang::kEn]));
  return c;
}

using uikit::SetShown;

}  // namespace screens
