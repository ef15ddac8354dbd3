#pragma once
// Panels rewrite their captions every frame, nearly always with the text the
// widget already shows. A CaptionMemo stands for one caption: it keeps the
// last text it built with the inputs it was built from (each number's bits,
// the language index where the text depends on it) and the number-culture
// generation, which every number text follows. While they stay the same the
// text is not built again.
//
// The widget itself is never trusted to still show the text: a caption
// counts as shown only while the widget is the one last written and its
// content version is the one it had then (plat::Text gives every change of
// content a version no other content ever had, whoever makes it). Anyone
// else's write, a sibling memo's included, moves the version and the next
// call writes again through the widget's compare-and-set.
//
// A builder must depend on nothing but the inputs given: numbers formatted
// in the current culture, texts picked by the language index.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace uikit {

// What plat::Culture::Format(v, "#.#") of a float depends on. From 1 to
// 1000: the value in tenths, rounded with halves away from zero, and its
// sign. A float times ten is exact in a double, and no float lies near
// enough to a rounding boundary for the formatter's 15-digit step to carry it
// across one, so every float with the same tenths shows the same text.
// Elsewhere: the float itself.
inline uint64_t TenthsKey(float v) {
  const double a = std::fabs(static_cast<double>(v));
  if (a >= 1 && a < 1000)
    return (uint64_t{1} << 63) | (uint64_t{std::signbit(v)} << 62) | static_cast<uint64_t>(std::round(a * 10));
  return Bits(v);
}

// The language index captions are picked by (lang::Current() remembers it
// per setting).
inline int Language() { return lang::Current(); }

template <size_t N>
class CaptionMemo {
 public:
  using Inputs = std::array<uint64_t, N>;

  // The text for `in`: the remembered one when `in` (and the culture) made
  // it, else a new one that `make(std::string&)` appends to an empty text.
  template <typename Make>
  const std::string& Get(const Inputs& in, Make&& make) {
    const unsigned long culture = plat::Os::CultureGeneration();
    if (!Made(in, culture)) {
      made_ = false;  // a `make` that throws leaves nothing remembered
      on_ = nullptr;
      text_.clear();
      make(text_);
      in_ = in;
      culture_ = culture;
      made_ = true;
    }
    return text_;
  }

  // Shows the text for `in` on `t` (nothing when `t` is null).
  template <typename Make>
  void Show(plat::Text* t, const Inputs& in, Make&& make) {
    if (!t) return;
    if (Made(in, plat::Os::CultureGeneration()) && StillShown(t)) return;  // `t` still holds this very text
    Put(t, Get(in, make));
  }

  // Shows a text of static storage (a caption table's entry): the same
  // characters at the same place are the same text.
  void Show(plat::Text* t, std::string_view fixed) {
    if (!t) return;
    if (!made_ && fixed.data() == fixed_.data() && fixed.size() == fixed_.size() && StillShown(t)) return;
    made_ = false;
    fixed_ = fixed;
    Put(t, fixed);
  }

 private:
  bool Made(const Inputs& in, unsigned long culture) const {
    if (!made_ || culture != culture_) return false;
    uint64_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= in[i] ^ in_[i];
    return diff == 0;
  }
  // Reads the version from the texts' table, not from `t`.
  bool StillShown(const plat::Text* t) const {
    return t == on_ && plat::Text::Versions::At(slot_) == version_;
  }
  void Put(plat::Text* t, std::string_view s) {
    SetText(t, s);
    on_ = t;
    slot_ = t->versionSlot();
    version_ = t->version();
  }

  // What an unchanged caption reads comes first, together.
  Inputs in_{};
  unsigned long culture_ = 0;
  const plat::Text* on_ = nullptr;  // the widget last written, its place and its version then
  uint64_t version_ = 0;
  uint32_t slot_ = 0;
  bool made_ = false;  // text_ holds the text last built (else fixed_ was shown last)
  std::string_view fixed_;
  std::string text_;
};

// A caption that only ever shows table entries.
using FixedCaption = CaptionMemo<0>;

}  // namespace uikit
