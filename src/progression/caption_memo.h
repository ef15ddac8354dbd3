#pragma once
// The panels rewrite their captions every frame, and nearly every frame with
// the text the widget already shows. A CaptionMemo stands for one caption of
// one widget: it keeps the last text it built together with what the text
// was built from (up to two numbers, the language index and the
// number-culture generation), and the widget's version right after its last
// write. While the inputs stay the same the text is not built again, and
// while the widget's version is still the one it left, the widget provably
// still shows that text (every change of a text bumps its version), so the
// compare is skipped too. Anyone else's write to the widget, a sibling
// memo's included, moves the version and the next call writes again.
//
// A builder must depend on nothing but the inputs given: numbers formatted
// in the current culture, texts picked by the language index.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os.h"
#include "platform/ui.h"
#include "text/ui_kit.h"

namespace progress {

using uikit::Bits;

class CaptionMemo {
 public:
  // Shows on `t` (nothing when null) the text `build(out)` appends to an
  // empty string, built again only when the inputs differ from the last
  // built text's.
  template <typename Build>
  void Show(plat::Text* t, uint64_t a, uint64_t b, int language, Build&& build) {
    if (!t) return;
    const unsigned long culture = plat::Os::CultureGeneration();
    if (built_ && a == a_ && b == b_ && language == language_ && culture == culture_) {
      if (StillShown(t)) return;
    } else {
      text_.clear();
      build(text_);
      a_ = a;
      b_ = b;
      language_ = language;
      culture_ = culture;
      built_ = true;
    }
    Put(t, text_);
  }
  template <typename Build>
  void Show(plat::Text* t, uint64_t a, int language, Build&& build) {
    Show(t, a, 0, language, static_cast<Build&&>(build));
  }
  // Shows a text of static storage (a caption table's entry): the same
  // characters at the same place are the same text.
  void Show(plat::Text* t, std::string_view fixed) {
    if (!t) return;
    if (!built_ && fixed.data() == fixed_.data() && fixed.size() == fixed_.size() && StillShown(t)) return;
    built_ = false;
    fixed_ = fixed;
    Put(t, fixed);
  }

 private:
  bool StillShown(const plat::Text* t) const { return t == on_ && t->version() == version_; }
  void Put(plat::Text* t, std::string_view s) {
    uikit::SetText(t, s);
    on_ = t;
    version_ = t->version();
  }

  bool built_ = false;  // text_ holds the last text shown (else fixed_ does)
  int language_ = 0;
  unsigned long culture_ = 0;
  uint64_t a_ = 0, b_ = 0;
  std::string text_;
  std::string_view fixed_;
  const plat::Text* on_ = nullptr;  // the widget last written, and its version then
  uint64_t version_ = 0;
};

}  // namespace progress
