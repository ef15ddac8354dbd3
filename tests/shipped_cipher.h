#pragma once
// Tests encrypt with the shipped cipher settings, read from the shipped
// configuration, so that file stays their one home.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/config.h"
#include "platform/prefs.h"

inline void UseShippedCipher() {
  auto text = plat::ReadFile(plat::Config::DefaultPath());
  ASSERT_TRUE(text) << "no shipped configuration at " << plat::Config::DefaultPath();
  auto j = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(j.is_object() && j.contains("cipher")) << plat::Config::DefaultPath();
  plat::Config::Set("cipher", j["cipher"]);
}
