/*
 * Runs the preference store, the atomic file write and the command line parser against real
 * folders and real processes. Prefs and the switches that stop a write partway are reached through
 * static or free calls, so they act on the whole process and a test that sets a switch clears it
 * again. The preference tests open a temporary folder, save, then open the same folder again, so
 * that what they read back has come from disk. Child processes stand in where a test needs a dead
 * writer or must give up its privileges.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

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
  // The value in memory is "second" at this point, so reading "first" shows that Open replaces it
  // with what is on disk.
  Prefs::Open(dir.string());
  EXPECT_EQ(Prefs::GetString("profile"), "first");
}

TEST(PrefsTest, UnreadableFileIsMovedAsideAndTheBackupUsed) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  Prefs::Open(dir.string());
  Prefs::SetString("profile", "one");
  ASSERT_TRUE(Prefs::Save());
  // One save has no earlier file to keep. The second one turns the file holding "one" into the
  // backup that recovery needs.
  Prefs::SetString("profile", "two");
  ASSERT_TRUE(Prefs::Save());  // .bak now holds "one"
  {
    std::ofstream out(dir / "preferences.json", std::ios::trunc);
    out << "{ not json";
  }
  // The capture has to exist before Open, because the message is logged while the file is being
  // read.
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

// A save killed after each step of the write: the next launch finds a
// complete main file and a complete .bak, each the newest that step allows.
TEST(PrefsTest, KillAfterEveryWriteStepLeavesCompleteMainAndBackup) {
  // main and bak are the "profile" values expected in the two files once the write has stopped
  // after step.
  struct Case {
    WriteStep step;
    const char* main;
    const char* bak;
  };
  // The two whole saves leave "two" in the main file and "one" in the backup. Stopping the save of
  // "three" at BackupReplaced leaves "two" in both, and only Replaced brings "three" into the main
  // file.
  const Case cases[] = {
      {WriteStep::TempWritten, "two", "one"},
      {WriteStep::BackupLinked, "two", "one"},
      {WriteStep::BackupReplaced, "two", "two"},
      {WriteStep::Replaced, "three", "two"},
  };
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  for (const auto& c : cases) {
    // Files left by the previous case would change which value is the backup, so every case starts
    // from an empty folder.
    tmp.Empty();
    Prefs::Open(dir.string());
    for (const char* v : {"one", "two"}) {
      Prefs::SetString("profile", v);
      ASSERT_TRUE(Prefs::Save());
    }
    Prefs::SetString("profile", "three");
    StopWritesAfterForTest(c.step);
    // Save reports failure even for the Replaced step, where "three" is already in the main file.
    // A false result therefore does not prove that the old value is still on disk.
    EXPECT_FALSE(Prefs::Save());
    // The stop is lifted before the folder is opened again and before the next case makes its two
    // whole saves.
    StopWritesAfterForTest(std::nullopt);

    // Parsing runs with exceptions off, so a missing, empty or cut file yields "unreadable" and an
    // object without the key yields "?". Each failure then shows up as a plain difference in
    // value.
    auto value = [&](const char* file) {
      auto text = ReadFile((dir / file).string());
      auto j = nlohmann::json::parse(text.value_or(""), nullptr, false);
      return j.is_object() ? j.value("profile", std::string("?")) : std::string("unreadable");
    };
    EXPECT_EQ(value("preferences.json"), c.main) << static_cast<int>(c.step);
    EXPECT_EQ(value("preferences.json.bak"), c.bak) << static_cast<int>(c.step);
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetString("profile"), c.main);
    EXPECT_FALSE(fs::exists(dir / "preferences.json.unreadable"));
  }
}

TEST(PrefsTest, BackupIsTheEarlierFileItselfNotACopy) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  Prefs::Open(dir.string());
  Prefs::SetString("profile", "one");
  ASSERT_TRUE(Prefs::Save());
  // The inode is taken before the second save, since afterwards the main name belongs to a new
  // file. The same number under the .bak name means the file was linked or renamed, as a copy
  // would have its own.
  struct stat before {};
  ASSERT_EQ(::stat((dir / "preferences.json").c_str(), &before), 0);
  Prefs::SetString("profile", "two");
  ASSERT_TRUE(Prefs::Save());
  struct stat bak {};
  ASSERT_EQ(::stat((dir / "preferences.json.bak").c_str(), &bak), 0);
  EXPECT_EQ(bak.st_ino, before.st_ino);
  // Nothing but the two files is left behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"preferences.json", "preferences.json.bak"}));
}

// Two writers of one file (two instances, before the folder lock existed):
// a reader never sees anything but one complete version.
TEST(PrefsTest, ConcurrentWritersNeverLeaveAPartialFile) {
  TempFolder tmp("bl-prefs");
  std::string path = (tmp.path() / "shared.json").string();
  // The versions differ in both letter and length, so a cut or mixed file equals neither of them.
  const std::string a(200000, 'a'), b(100000, 'b');
  // The file must exist before the reader starts, because a failed read counts as bad.
  ASSERT_TRUE(WriteFileAtomic(path, a));
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::thread reader([&] {
    while (!stop) {
      auto text = ReadFile(path);
      if (!text || (*text != a && *text != b)) ++bad;
    }
  });
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < 60; ++i)
      if (!WriteFileAtomic(path, bytes, true)) ++bad;
  };
  // The lambdas refer to local variables, so all three threads are joined before the test ends.
  // The reader stops last and so runs alongside all 120 writes.
  std::thread w1(writer, a), w2(writer, b);
  w1.join();
  w2.join();
  stop = true;
  reader.join();
  EXPECT_EQ(bad, 0);
  // Which writer finishes last is open, so either version will do. An empty optional equals
  // neither string, so a missing backup fails too.
  auto bak = ReadFile(path + ".bak");
  EXPECT_TRUE(bak == a || bak == b);
}

TEST(PrefsTest, StaleTempFilesOfDeadWritersAreRemovedOnOpen) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  // A child that has exited and been waited for leaves an id with no process behind it. Without
  // the wait it would remain as a zombie, whose id still counts as existing.
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  // The id in the name tells whose file it is: the dead child's must go, while the one carrying
  // this running process's id must stay.
  std::string dead = ".preferences.json." + std::to_string(child) + ".3.tmp";
  std::string mine = ".preferences.json." + std::to_string(::getpid()) + ".9.tmp";
  for (const auto& f : {dead, mine}) std::ofstream(dir / f) << "partial";
  Prefs::Open(dir.string());
  EXPECT_FALSE(fs::exists(dir / dead));
  EXPECT_TRUE(fs::exists(dir / mine));
}

// A file that cannot be moved aside (read-only folder) is reported as left
// in place, not as moved.
TEST(PrefsTest, UnreadableFileInAReadOnlyFolderIsReportedAsLeftInPlace) {
  TempFolder tmp("bl-prefs");
  const fs::path& dir = tmp.path();
  std::ofstream(dir / "preferences.json") << "{ not json";
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The check runs in a child because giving up root cannot be taken back in this process.
  pid_t child = ::fork();
  if (child == 0) {
    // Root writes anywhere: read-only only holds for someone else.
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
    Log::SetEcho(false);
    LogCapture cap;
    Prefs::Open(dir.string());
    // Test failures recorded in a child never reach the parent, so the result travels as the exit
    // status: 0 for a pass, 1 for a failed check, 3 when changing the user failed.
    bool honest = cap.Contains("could not be moved") && !cap.Contains("; moved to");
    ::_exit(honest && fs::exists(dir / "preferences.json") ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Write permission comes back before the assertions, so an early return cannot leave the folder
  // read-only.
  fs::permissions(dir, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(AppArgsTest, BadFlagsGiveOneLineAndGoodOnesParse) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // The refused cases cover a zero, a word in place of a number, a negative time, a missing value,
  // an unknown flag and an empty folder name.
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
