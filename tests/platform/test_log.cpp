/*
 * Exercises the process-wide log through real files in a temporary folder and through captured
 * stderr. Messages are written, the file is closed, and its lines are read back and matched
 * against patterns, since the time stamps differ on each run. The tests cover appending across
 * runs, rotation by size, and the terminal level, which filters stderr but not the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/log.h"
#include "temp_folder.h"

using namespace plat;

namespace {

// Matches only the shape of a stamp: date, time and three digits of milliseconds.
const std::string kStamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})";

// A file that cannot be opened gives an empty list, which the size checks then report.
std::vector<std::string> Lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  // Runs before the members are destroyed, so the log is closed before tmp_ goes.
  void TearDown() override { Log::CloseFile(); }
  // Must stay above path_, whose initialiser uses it; members are built in declaration order.
  TempFolder tmp_{"bl-log"};
  std::filesystem::path path_ = tmp_.path() / "log.txt";
};

TEST_F(LogFileTest, EachRunStartsWithASeparatorAndLinesKeepTheirTextAfterAStamp) {
  ASSERT_TRUE(Log::OpenFile(path_.string()));
  Log::Info("scene \"boot\" loaded at 0.00 s");
  Log::Warning("audio: no sound device");
  Log::CloseFile();
  // Opening the same path again appends: two separators and three messages make the five lines
  // expected below.
  ASSERT_TRUE(Log::OpenFile(path_.string()));
  Log::Error("Сохранение не записано");
  Log::CloseFile();

  auto lines = Lines(path_);
  ASSERT_EQ(lines.size(), 5u);
  const std::string separator = "===== " + kStamp + " boss-ladder \\S+ =====";
  const std::string expected[] = {
      separator,
      kStamp + R"( scene "boot" loaded at 0\.00 s)",
      kStamp + R"( \[warning\] audio: no sound device)",
      separator,
      kStamp + R"( \[error\] Сохранение не записано)",
  };
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(expected[i]))) << lines[i];
}

TEST_F(LogFileTest, PastOneMebibyteTheFileRotatesAndOneOlderIsKept) {
  const std::string filler(1000, 'x');
  ASSERT_TRUE(Log::OpenFile(path_.string()));
  // Writes about two and a half times the limit, which forces two rotations. The second replaces
  // the first log.txt.1, and roughly half a limit remains in the current file.
  for (long written = 0; written < 2 * Log::kRotateBytes + Log::kRotateBytes / 2; written += 1024) Log::Info(filler);
  Log::Info("the last line");
  Log::CloseFile();
  auto size = [](const std::filesystem::path& p) { return static_cast<long>(std::filesystem::file_size(p)); };
  EXPECT_LT(size(path_), Log::kRotateBytes);
  EXPECT_GE(size(tmp_.path() / "log.txt.1"), Log::kRotateBytes);
  EXPECT_FALSE(std::filesystem::exists(tmp_.path() / "log.txt.2"));
  EXPECT_NE(Lines(path_).back().find("the last line"), std::string::npos);

  // A file left past the limit by an earlier run is rotated when opened.
  std::ofstream(path_, std::ios::app) << std::string(Log::kRotateBytes, 'y') << "\n";
  // The appended line alone reaches the limit, so opening moves the old content to log.txt.1 and
  // the new file holds just its separator.
  ASSERT_TRUE(Log::OpenFile(path_.string()));
  Log::CloseFile();
  ASSERT_EQ(Lines(path_).size(), 1u);
  EXPECT_EQ(Lines(tmp_.path() / "log.txt.1").back(), std::string(Log::kRotateBytes, 'y'));
}

TEST_F(LogFileTest, TheTerminalGetsLinesFromItsLevelUpAndTheFileGetsThemAll) {
  struct Case {
    LogLevel terminal;
    bool info, warning, error;  // which of the three lines reach stderr
  };
  const Case cases[] = {
      {LogLevel::Info, true, true, true},
      {LogLevel::Warning, false, true, true},
      {LogLevel::Error, false, false, true},
  };
  ASSERT_TRUE(Log::OpenFile(path_.string()));
  Log::SetEcho(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.terminal));
    Log::SetTerminalLevel(c.terminal);
    EXPECT_EQ(Log::TerminalLevel(), c.terminal);
    ::testing::internal::CaptureStderr();
    Log::Info("maxValue15");
    Log::Warning("no sound device");
    Log::Error("the save was not written");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Info lines carry no tag, unlike the two below. The newline in the pattern checks that the
    // text ends its line.
    EXPECT_EQ(err.find("maxValue15\n") != std::string::npos, c.info) << err;
    EXPECT_EQ(err.find("[warning] no sound device\n") != std::string::npos, c.warning) << err;
    EXPECT_EQ(err.find("[error] the save was not written\n") != std::string::npos, c.error) << err;
  }
  // Level and echo outlive the test, so the Error level of the last row must not stay in force for
  // later ones.
  Log::SetTerminalLevel(LogLevel::Warning);
  Log::SetEcho(false);
  Log::CloseFile();
  auto lines = Lines(path_);
  // One separator plus three lines for each of the three rows gives 10, whatever the terminal
  // level was.
  ASSERT_EQ(lines.size(), 1 + 3 * std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Index 0 is the separator, so row 1 has its info, warning and error at 4, 5 and 6.
    EXPECT_TRUE(std::regex_match(lines[1 + 3 * i], std::regex(kStamp + " maxValue15"))) << lines[1 + 3 * i];
    EXPECT_TRUE(std::regex_match(lines[2 + 3 * i], std::regex(kStamp + R"( \[warning\] no sound device)")));
    EXPECT_TRUE(std::regex_match(lines[3 + 3 * i], std::regex(kStamp + R"( \[error\] the save was not written)")));
  }
}

}  // namespace
