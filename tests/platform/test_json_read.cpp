/*
 * Checks that JSON nested too deeply is refused with an error, first in the limited parser itself
 * and then through the start-up options that load a configuration file. The depth count must skip
 * brackets inside strings, and a refusal must always come with a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app.h"
#include "platform/config.h"
#include "platform/folder_lock.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "temp_folder.h"

namespace {

using plat::kMaxJsonDepth;

// Nested(2) gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReadTest, DepthIsLimitedBeforeTheParserRuns) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  // The string row holds an escaped quote followed by another bracket, so a scan that ended the
  // string at that quote would miscount. The NUL row passes its length, 5, because a plain C
  // string would stop after "{}".
  const Case cases[] = {
      {"at the limit", Nested(kMaxJsonDepth), true},
      {"one past it", Nested(kMaxJsonDepth + 1), false},
      {"a hundred thousand deep", Nested(100000), false},
      {"deep objects", std::string(100000, '{'), false},
      {"brackets inside strings do not count", "[\"" + std::string(1000, '[') + "\\\"[\"]", true},
      {"a NUL after the value", std::string("{}\0{}", 5), false},
      {"not JSON", "{\"a\":", false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto j = plat::ParseJsonLimited(c.text, &error);
    EXPECT_EQ(j.has_value(), c.ok) << c.name;
    EXPECT_EQ(error.empty(), c.ok) << c.name << ": " << error;
  }
}

// The game and the server refuse such a configuration with one line.
TEST(JsonReadTest, ADeeplyNestedConfigurationIsRefusedInOneLine) {
  TempFolder tmp("bl-json");
  const std::string path = (tmp.path() / "deep.json").string();
  ASSERT_TRUE(plat::WriteFileAtomic(path, "{\"cipher\":" + Nested(100000) + "}"));
  plat::Log::SetEcho(false);
  plat::AppOptions o;
  o.config = path;
  o.dataDir = (tmp.path() / "data").string();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::ApplyOptions(o));
  std::string err = testing::internal::GetCapturedStderr();
  // Comparing the whole capture, not a part of it, proves that nothing else was printed.
  EXPECT_EQ(err, "boss-ladder: cannot read the configuration '" + path + "': refused: JSON nested too deeply\n");
  plat::Log::CloseFile();
  plat::FolderLock::Release();
  plat::Config::Clear();
}

}  // namespace
