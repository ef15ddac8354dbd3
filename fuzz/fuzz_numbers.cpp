// A stored value text read as a number by the store, in every culture the
// game formats for. An integer read writes and reads back as itself; a
// floating value settles on one text after a write or two.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "save/gamegps.h"

namespace {
constexpr const char* kCultures[] = {"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "ko-KR", "ja-JP", "zh-TW", "C"};

// A text read and written again stays the same after `writes` writes: one
// for doubles, whose 15 digits every double holds; two for floats, whose 7
// digits are one more than every float holds (1.00000018E+28 writes "1E+28",
// which reads as 9.99999944E+27 and writes "9.999999E+27"), but whose second
// text reads back as a float nearest to it.
template <typename T>
void SettlesAfterWrites(int writes, const char* key, T value, void (*set)(const std::string&, T),
                        T (*get)(const std::string&, T)) {
  set(key, value);
  for (int i = 1; i < writes; ++i) set(key, get(key, T{}));
  const std::string settled = GameGPS::GetString(key);
  set(key, get(key, T{}));
  if (GameGPS::GetString(key) != settled) fuzz::Fail("a number text changed after it settled");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* culture : kCultures) {
    plat::Os::SetCultureOverride(culture);
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetString("v", text);
    const int32_t i = GameGPS::GetInt("v", 7);
    const float f = GameGPS::GetFloat("v", 7.f);
    const double d = GameGPS::GetDouble("v", 7.0);
    (void)GameGPS::GetBool("v", true);

    GameGPS::SetInt("i", i);
    if (GameGPS::GetInt("i", 0) != i) fuzz::Fail("an integer changed on a round trip");
    SettlesAfterWrites<float>(2, "f", f, GameGPS::SetFloat, GameGPS::GetFloat);
    SettlesAfterWrites<double>(1, "d", d, GameGPS::SetDouble, GameGPS::GetDouble);
  }
  plat::Os::SetCultureOverride("en-US");
  return 0;
}
