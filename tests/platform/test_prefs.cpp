#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace plat;

namespace {

TEST(PrefsTest, SaveAndReopenKeepsValues) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  Prefs::Open(dir.string());
  Prefs::SetString("profile", "abc");
  Prefs::SetString("other", "Ünïcode 한국어");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Open(dir.string());
  EXPECT_EQ(Prefs::GetString("profile"), "abc");
  EXPECT_EQ(Prefs::GetString("other"), "Ünïcode 한국어");
  EXPECT_FALSE(Prefs::Has("missing"));
}

TEST(PrefsTest, InterruptedWriteLeavesThePreviousFileReadable) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  Prefs::Open(dir.string());
  Prefs::SetString("profile", "first");
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetString("profile", "second");
  Prefs::FailBeforeRenameForTest(true);
  EXPECT_FALSE(Prefs::Save());
  Prefs::FailBeforeRenameForTest(false);
  Prefs::Open(dir.string());
  EXPECT_EQ(Prefs::GetString("profile"), "first");
}

TEST(PrefsTest, UnreadableFileIsMovedAsideAndTheBackupUsed) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  Prefs::Open(dir.string());
  Prefs::SetString("profile", "one");
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetString("profile", "two");
  ASSERT_TRUE(Prefs::Save());  // .bak now holds "one"
  {
    std::ofstream out(dir / "preferences.json", std::ios::trunc);
    out << "{ not json";
  }
  LogCapture cap;
  Prefs::Open(dir.string());
  EXPECT_EQ(Prefs::GetString("profile"), "one");
  EXPECT_TRUE(fs::exists(dir / "preferences.json.unreadable"));
  EXPECT_TRUE(cap.Contains("unreadable"));
  // A second unreadable file is kept beside the first, not over it.
  {
    std::ofstream out(dir / "preferences.json", std::ios::trunc);
    out << "[1, 2";
  }
  Prefs::Open(dir.string());
  EXPECT_EQ(ReadFile((dir / "preferences.json.unreadable").string()), "{ not json");
  EXPECT_EQ(ReadFile((dir / "preferences.json.unreadable.2").string()), "[1, 2");
}

TEST(AppArgsTest, BadFlagsGiveOneLineAndGoodOnesParse) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{"--headless", "--seconds", "30", "--fps", "30", "--seed", "5"}, true},
      {{"--lang", "ko_KR", "--culture", "ru-RU", "--offline", "--screenshot", "x.png"}, true},
      {{"--fps", "0"}, false},
      {{"--fps", "abc"}, false},
      {{"--seconds", "-1"}, false},
      {{"--seconds"}, false},
      {{"--nope"}, false},
      {{"--data-dir", ""}, false},
  };
  for (const auto& c : cases) {
    std::string err;
    auto o = ParseArgs(c.args, &err);
    EXPECT_EQ(o.has_value(), c.ok) << c.args[0];
    if (!c.ok) {
      EXPECT_FALSE(err.empty());
      EXPECT_EQ(err.find('\n'), std::string::npos);
    }
  }
  std::string err;
  auto o = ParseArgs({"--headless", "--seconds", "2.5", "--fps", "30"}, &err);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_FLOAT_EQ(o->seconds, 2.5f);
  EXPECT_EQ(o->fps, 30);
}

}  // namespace
