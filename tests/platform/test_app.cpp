/*
 * Exercises the headless run loop, the command-line parser and start-up, using a real local
 * server, temporary folders and captured stderr. Arguments go through ParseArgs into an
 * AppOptions, which ApplyOptions turns into a locked data folder, a log file and a merged
 * configuration; RunHeadless takes such options directly and steps the loaded scene. The engine,
 * log, configuration, preferences and folder lock are shared by the whole process, so order
 * matters: the engine is reset before a scene is registered, and after a successful start-up the
 * log is closed and the folder lock released.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/folder_lock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "server/services_server.h"
#include "temp_folder.h"

using namespace plat;

namespace {

// Sends one request from Start and notes the frame in which a good answer arrived. A failed
// request leaves answeredAt at -1, so the test sees a wrong number instead of waiting.
class Asker : public Component {
  BOSS_COMPONENT(Asker)
 public:
  std::string url;
  int64_t answeredAt = -1;
  int quits = 0;
  void Start() override {
    // The callback writes through `this`, so the component must still be alive when the answer is
    // delivered.
    HttpGet(url, [this](HttpResult r) {
      if (r.ok) answeredAt = Time::frameCount;
    });
  }
  void OnApplicationQuit() override { ++quits; }
};

TEST(HeadlessRunTest, AnswersInFlightLandAtTheNextFrameAndTheRunEndsWithQuitting) {
  boss::ServicesServer server(boss::ServicesOptions{});
  // Port 0 lets the system pick a free port; the returned number is the one the URL has to use.
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  Engine& e = Engine::Get();
  e.Reset();
  Asker* asker = nullptr;
  e.RegisterScene("ask", [&](Scene& s) {
    // Start reads url, so it must run later than this callback: a Start called from inside
    // AddComponent would ask for an empty address.
    asker = s.Create("asker")->AddComponent<Asker>();
    asker->url = "http://127.0.0.1:" + std::to_string(port) + "/version.php";
  });
  e.LoadScene("ask");
  AppOptions o;
  o.headless = true;
  // 2 seconds at 60 frames per second give the 120 frames expected below.
  o.seconds = 2;
  o.fps = 60;
  EXPECT_EQ(RunHeadless(o), 0);
  // Asked in the start step, before frame 1: answered in frame 1, not after
  // however many virtual seconds the network took in real time.
  EXPECT_EQ(asker->answeredAt, 1);
  EXPECT_EQ(asker->quits, 1);
  EXPECT_EQ(Time::frameCount, 120);
  server.Stop();
}

// "--seconds 0" and no --seconds are one frame headless, as "--seconds 0"
// is in the window.
TEST(HeadlessRunTest, ZeroSecondsOrNoneIsOneFrame) {
  // Neither 0 nor -1 seconds yields a positive number of frames when multiplied by a frame rate,
  // yet one frame must still run and be counted.
  for (float seconds : {0.f, -1.f}) {
    Engine& e = Engine::Get();
    e.Reset();
    e.RegisterScene("empty", [](Scene&) {});
    e.LoadScene("empty");
    AppOptions o;
    o.headless = true;
    o.seconds = seconds;
    EXPECT_EQ(RunHeadless(o), 0);
    EXPECT_EQ(Time::frameCount, 1) << "seconds " << seconds;
  }
}

// Every file of `dir` with its contents.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  // The map sorts by path, so two snapshots compare equal whatever order the directory is walked
  // in. An entry that cannot be read is kept with empty text, so its appearing or vanishing still
  // shows.
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    out[e.path().string()] = ReadFile(e.path().string()).value_or("");
  return out;
}

TEST(DataFolderLockTest, ASecondGameOnALockedFolderStopsAndWritesNothing) {
  TempFolder tmp("bl-lock");
  // Log lines must stay out of stderr here, because the test counts the line breaks in it.
  Log::SetEcho(false);
  Prefs::Open(tmp.str());
  // Saved before the lock is taken, so the folder holds a real save that a second game could
  // overwrite.
  Prefs::SetString("profile", "the first game's save");
  ASSERT_TRUE(Prefs::Save());
  // The first game: another open file description holding the lock, as
  // another process would.
  int first = ::open(FolderLock::PathFor(tmp.str()).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  // Taken after the lock file was created, so that file does not count as a change.
  auto before = Snapshot(tmp.path());

  AppOptions o;
  o.dataDir = tmp.str();
  o.offline = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(ApplyOptions(o));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("is in use by another running game"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(Snapshot(tmp.path()), before);

  // Once the first game has ended, the folder is free again.
  ::close(first);
  EXPECT_TRUE(ApplyOptions(o));
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "log.txt"));
  // The successful start-up left this process holding the log file and the folder lock; a later
  // ApplyOptions on another folder needs both given up.
  Log::CloseFile();
  FolderLock::Release();
  Config::Clear();
}

TEST(AppArgsTest, ATerminalShowsWarningsAndErrorsAndVerboseShowsEveryLine) {
  struct Case {
    std::vector<std::string> args;
    bool info;  // an info line reaches the terminal
  };
  const Case cases[] = {
      {{"--headless"}, false},
      {{"--verbose", "--headless"}, true},
      {{"--headless"}, false},  // a run without the flag is quiet again
  };
  // The quiet row comes again after the verbose one, so a terminal level that was only ever
  // raised, and not set on each start-up, would fail the third pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    TempFolder tmp("bl-verbose");
    std::string err;
    auto o = ParseArgs(c.args, &err);
    ASSERT_TRUE(o) << err;
    EXPECT_EQ(o->verbose, c.info);
    o->dataDir = tmp.str();
    o->offline = true;
    ASSERT_TRUE(ApplyOptions(*o));
    Log::SetEcho(true);
    // Capturing begins after start-up, so only the two lines logged below are judged.
    testing::internal::CaptureStderr();
    Log::Info("partyOpen=False");
    Log::Warning("time server unreachable");
    const std::string shown = testing::internal::GetCapturedStderr();
    Log::SetEcho(false);
    // Closed before it is read back, so that buffered lines have reached the file.
    Log::CloseFile();
    FolderLock::Release();
    EXPECT_EQ(shown.find("partyOpen=False") != std::string::npos, c.info) << shown;
    EXPECT_NE(shown.find("[warning] time server unreachable"), std::string::npos) << shown;
    std::ifstream in(tmp.path() / "log.txt");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(file.find("partyOpen=False"), std::string::npos) << "the file keeps every line";
    EXPECT_NE(file.find("[warning] time server unreachable"), std::string::npos);
  }
  // The loop changed the shared terminal level and configuration; both are put back for whatever
  // test runs next.
  Log::SetTerminalLevel(LogLevel::Warning);
  Config::LoadDefaults(Config::DefaultPath());
  std::string err;
  EXPECT_FALSE(ParseArgs({"--verbose=yes"}, &err));
  EXPECT_NE(err.find("--verbose takes no value"), std::string::npos) << err;
  EXPECT_NE(UsageText().find("--verbose"), std::string::npos);
}

TEST(AppArgsTest, FlagEqualsValueIsFlagSpaceValue) {
  struct Case {
    std::vector<std::string> spaced, joined;
  };
  const Case cases[] = {
      {{"--fps", "30"}, {"--fps=30"}},
      {{"--seconds", "2.5"}, {"--seconds=2.5"}},
      {{"--seed", "7"}, {"--seed=7"}},
      {{"--config", "a=b.json"}, {"--config=a=b.json"}},  // only the first '=' splits
      {{"--lang", "ko_KR", "--data-dir", "d"}, {"--lang=ko_KR", "--data-dir=d"}},
      {{"--screenshot", "x.png", "--headless"}, {"--headless", "--screenshot=x.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joined[0]);
    std::string err;
    auto a = ParseArgs(c.spaced, &err);
    auto b = ParseArgs(c.joined, &err);
    ASSERT_TRUE(a && b) << err;
    // All fields are compared in every row, so those a row does not name must agree at their
    // defaults: the joined form may not disturb another option.
    EXPECT_EQ(a->fps, b->fps);
    EXPECT_EQ(a->seconds, b->seconds);
    EXPECT_EQ(a->seed, b->seed);
    EXPECT_EQ(a->config, b->config);
    EXPECT_EQ(a->lang, b->lang);
    EXPECT_EQ(a->dataDir, b->dataDir);
    EXPECT_EQ(a->screenshot, b->screenshot);
    EXPECT_EQ(a->headless, b->headless);
  }
  std::string err;
  auto v = ParseArgs({"--version"}, &err);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->version);
}

TEST(AppArgsTest, BadValuesAreShownOnOneNeutralisedLine) {
  struct Case {
    std::vector<std::string> args;
    const char* shown;  // how the bad part appears in the message
  };
  const Case cases[] = {
      {{"--fps", "3\n0"}, "'3\\n0'"},
      {{"--fps=1\r\n2"}, "'1\\r\\n2'"},
      {{"--seed", "\x1b[2J"}, "'\\x1b[2J'"},
      {{"--oops\nsecond line"}, "'--oops\\nsecond line'"},
      {{"--headless=\t"}, "'\\t'"},
      {{"--data-dir="}, "--data-dir needs a non-empty value"},
      {{"--fps"}, "--fps needs a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string err;
    EXPECT_FALSE(ParseArgs(c.args, &err));
    EXPECT_NE(err.find(c.shown), std::string::npos) << err;
    // Without the cast, a byte from 0x80 up would be negative where char is signed and would fail
    // the comparison.
    for (char ch : err) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << err;
  }
}

TEST(AppArgsTest, PrintableArgKeepsTextAndEscapesTheRest) {
  struct Case {
    std::string raw, shown;
  };
  const Case cases[] = {
      {"plain/path.png", "'plain/path.png'"},
      {"\xd0\xb6\xe6\x97\xa5", "'\xd0\xb6\xe6\x97\xa5'"},  // UTF-8 stays
      {"a\x7f", "'a\\x7f'"},
      {"\xff\xd0", "'\\xff\\xd0'"},   // not UTF-8
      {"\xc2\x9b", "'\\xc2\\x9b'"},   // a C1 control
      {std::string(130, 'x'), "'" + std::string(120, 'x') + "...'"},
  };
  // The last row has 130 letters: 120 are shown, then three dots, all inside the quotes.
  for (const auto& c : cases) EXPECT_EQ(PrintableArg(c.raw), c.shown);
}

// Start-up that cannot go on stops before the data folder exists.
class ApplyOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::Clear(); }
  // The tests replace the shared configuration, so the defaults are loaded again for those that
  // follow.
  void TearDown() override { Config::LoadDefaults(Config::DefaultPath()); }
  AppOptions Options() {
    AppOptions o;
    o.headless = true;
    o.dataDir = (tmp_.path() / "data").string();
    return o;
  }
  bool DataWritten() const { return std::filesystem::exists(tmp_.path() / "data"); }
  TempFolder tmp_{"bl-apply"};
};

TEST_F(ApplyOptionsTest, RefusedChecksAndBadFilesWriteNothing) {
  std::string userConfig = (tmp_.path() / "user.json").string();
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // ApplyOptions reads it.
  std::ofstream(userConfig) << R"({"cipher": {"vector": "from-the-user"}})";
  std::string seen;
  // Stands in for a start-up check that refuses. It records the cipher.vector it can see, which
  // fixes its place in the order: after the user's file is merged, before the data folder is made.
  auto refuse = [&](std::string* why) {
    seen = Config::GetString("cipher.vector");
    *why = "no";
    return false;
  };
  AppOptions o = Options();
  o.config = userConfig;
  EXPECT_FALSE(ApplyOptions(o, refuse));
  EXPECT_EQ(seen, "from-the-user");  // the check sees the merged configuration
  EXPECT_FALSE(DataWritten());

  o = Options();
  o.config = (tmp_.path() / "missing.json").string();
  EXPECT_FALSE(ApplyOptions(o));
  EXPECT_FALSE(DataWritten());

  o = Options();
  // Two paths that cannot become a picture: one inside a folder that does not exist, and one that
  // is itself a folder.
  for (std::string shot : {(tmp_.path() / "no-such-folder" / "x.png").string(), tmp_.str()}) {
    o.screenshot = shot;
    EXPECT_FALSE(ApplyOptions(o)) << shot;
    EXPECT_FALSE(DataWritten());
  }
}

}  // namespace
