#pragma once
// What every fuzz target shares: a quiet log, a known cipher configuration,
// a scratch folder, and a failure that libFuzzer reports with its input.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/os.h"

namespace fuzz {

inline void Setup() {
  static const bool done = [] {
    plat::Log::SetEcho(false);
    plat::Config::Set("cipher.password", "FuzzPassword0001");
    plat::Config::Set("cipher.salt", "FuzzSaltValue002");
    plat::Config::Set("cipher.vector", "FuzzInitVector03");
    plat::Os::SetCultureOverride("en-US");
    return true;
  }();
  (void)done;
}

// A folder of this process's own, made once.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "boss-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    return pattern;
  }();
  return dir;
}

inline void EmptyScratchDir() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(ScratchDir(), ec)) std::filesystem::remove_all(e.path(), ec);
}

// A broken promise: stops the run so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz
