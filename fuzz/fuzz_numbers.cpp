// A stored value text read as a number by the store, in every culture the
// game formats for. An integer read writes and reads back as itself; a
// floating value, once written, reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "save/gamegps.h"

namespace {
constexpr const char* kCultures[] = {"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "ko-KR", "ja-JP", "zh-TW", "C"};

template <typename T>
void SettlesAfterOneWrite(const char* key, T value, void (*set)(const std::string&, T),
                          T (*get)(const std::string&, T)) {
  set(key, value);
  const std::string first = GameGPS::GetString(key);
  set(key, get(key, T{}));
  if (GameGPS::GetString(key) != first) fuzz::Fail("a number text changed after it was written once");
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
    SettlesAfterOneWrite<float>("f", f, GameGPS::SetFloat, GameGPS::GetFloat);
    SettlesAfterOneWrite<double>("d", d, GameGPS::SetDouble, GameGPS::GetDouble);
  }
  plat::Os::SetCultureOverride("en-US");
  return 0;
}
