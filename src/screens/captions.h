#pragma once
// Caption writes for screens that rewrite their texts every frame: a text
// that already reads the same is left alone, so an unchanged caption costs
// a comparison, no copy, and keeps its rendered texture.
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace screens {

inline void WriteCaption(plat::Text* t, std::string_view s) { uikit::SetText(t, s); }
inline void WriteCaption(const plat::Ref<plat::Text>& t, std::string_view s) { WriteCaption(t.get(), s); }

// Writes the current language's text (English while no language is picked).
inline void WritePicked(const plat::Ref<plat::Text>& t, const lang::Texts& texts) {
  WriteCaption(t, lang::Text(texts));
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
