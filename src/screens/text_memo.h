#pragma once
// A caption that the frame step rebuilds from the same few inputs, frame
// after frame: the text is kept with the inputs that made it and built again
// only when one of them changed. The number culture is always one of them,
// since every number text follows it. The widget is still written every
// frame with the kept text (its compare leaves an equal text alone), so a
// text someone else changed is put back as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/os.h"
#include "text/ui_kit.h"

namespace screens {

template <size_t N>
class TextMemo {
 public:
  using Inputs = std::array<uint64_t, N>;

  // The text of `in`; `make(std::string& out)` appends it to an empty text
  // when `in` or the culture differ from the last call.
  template <typename Make>
  const std::string& Get(const Inputs& in, Make&& make) {
    const unsigned long culture = plat::Os::CultureGeneration();
    if (!built_ || culture != culture_ || in != in_) {
      text_.clear();
      make(text_);
      in_ = in;
      culture_ = culture;
      built_ = true;
    }
    return text_;
  }

 private:
  Inputs in_{};
  unsigned long culture_ = 0;
  bool built_ = false;
  std::string text_;
};

using uikit::Bits;

}  // namespace screens
