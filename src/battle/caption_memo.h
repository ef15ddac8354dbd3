#pragma once
// The battle's captions are rewritten every frame from a few numbers that
// seldom change. A CaptionMemo keeps the last text with everything it was
// made from (each number's bits, the language index, the culture
// generation), so an unchanged caption costs a compare of those inputs
// instead of a formatting.
//
// The widget itself is never trusted to still show the text: a caption
// counts as shown only while the widget is the one last written and its
// content version is the one it had then (plat::Text bumps the version on
// every change of content, whoever makes it). Otherwise the text goes
// through the widget's compare-and-set as before.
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

namespace battlememo {

using uikit::Bits;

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

// What number texts are written in: it changes with every culture override.
inline uint64_t Culture() { return static_cast<uint64_t>(plat::Os::CultureGeneration()); }

// The language index captions are picked by (lang::Current() remembers it
// per setting).
inline int Language() { return lang::Current(); }

// The null-safe compare-and-set of a caption.
using uikit::SetText;
inline void Put(plat::Text* t, std::string_view s) { SetText(t, s); }

// Which widget content a text was last seen in.
class Seen {
 public:
  bool Still(const plat::Text* t) const { return t == widget_ && t->version() == version_; }
  void Mark(const plat::Text* t) {
    widget_ = t;
    version_ = t->version();
  }
  void Forget() { widget_ = nullptr; }

 private:
  const plat::Text* widget_ = nullptr;
  uint64_t version_ = 0;
};

template <size_t N>
class CaptionMemo {
 public:
  using Inputs = std::array<uint64_t, N>;

  // The text for `in`: the remembered one when `in` is what made it, else a
  // new one that `make` appends to an empty text.
  template <typename Make>
  const std::string& Get(const Inputs& in, Make&& make) {
    if (!Made(in)) {
      made_ = false;  // a `make` that throws leaves nothing remembered
      seen_.Forget();
      text_.clear();
      make(text_);
      in_ = in;
      made_ = true;
    }
    return text_;
  }

  // Shows the text for `in` on `t` (nothing when `t` is null).
  template <typename Make>
  void Show(plat::Text* t, const Inputs& in, Make&& make) {
    if (!t) return;
    if (Made(in) && seen_.Still(t)) return;  // `t` still holds this very text
    Put(t, Get(in, make));
    seen_.Mark(t);
  }

 private:
  bool Made(const Inputs& in) const {
    if (!made_) return false;
    uint64_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= in[i] ^ in_[i];
    return diff == 0;
  }

  Inputs in_{};
  bool made_ = false;
  std::string text_;
  Seen seen_;
};

// A caption taken as it is from a table that lives as long as the program
// (the language tables): the same characters at the same place are the same
// text.
class FixedCaption {
 public:
  void Show(plat::Text* t, std::string_view s) {
    if (!t) return;
    if (s.data() == data_ && s.size() == size_ && seen_.Still(t)) return;
    Put(t, s);
    data_ = s.data();
    size_ = s.size();
    seen_.Mark(t);
  }

 private:
  const char* data_ = nullptr;
  size_t size_ = 0;
  Seen seen_;
};

}  // namespace battlememo
