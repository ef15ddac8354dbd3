// The preferences file as it may lie on disk after a crash, another tool or
// a damaged disk: opened, set aside or restored from .bak, never a crash.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz_common.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  const std::string& dir = fuzz::ScratchDir();
  fuzz::EmptyScratchDir();
  std::ofstream(dir + "/preferences.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
  plat::Prefs::Open(dir);
  (void)plat::Prefs::GetString("profile");
  return 0;
}
