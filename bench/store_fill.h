#pragma once
// A store as a long session fills it: 300 keys of the three number types.
#include <string>

#include "platform/log.h"
#include "platform/os.h"
#include "save/gamegps.h"

namespace benchstore {

inline constexpr int kKeys = 300;

inline void FillStore() {
  plat::Log::SetEcho(false);
  plat::Os::SetCultureOverride("en-US");
  GameGPS::ReplaceData(DataState{});
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "needcoins" + std::to_string(i) + " (Transform)";
    if (i % 3 == 0) GameGPS::SetInt(key, i * 7);
    else if (i % 3 == 1) GameGPS::SetDouble(key, 1.2345e12 * i);
    else GameGPS::SetFloat(key, 0.5f * static_cast<float>(i));
  }
}

}  // namespace benchstore
