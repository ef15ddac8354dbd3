#pragma once
// A fresh store on its own preferences folder, a known cipher configuration
// and the English culture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "shipped_cipher.h"
#include "temp_folder.h"

namespace savetest {


// The store's entries in list order, unmasked.
inline std::vector<std::pair<std::string, std::string>> Entries() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : GameGPS::data.items) out.emplace_back(e.Key, B64X::Decode(e.Value));
  return out;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    UseShippedCipher();
    plat::Os::SetCultureOverride("en-US");
    tmp_.Empty();
    plat::Prefs::Open(dir_.string());
    plat::Time::realtimeSinceStartup = 0;
    GameGPS::ReplaceData(DataState{});
  }
  void TearDown() override {
    plat::Prefs::FailBeforeRenameForTest(false);
  }
  TempFolder tmp_{"bl-save"};
  std::filesystem::path dir_ = tmp_.path();
};

}  // namespace savetest
