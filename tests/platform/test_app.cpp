#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/config.h"
#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "temp_folder.h"

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/time.h"
#include "server/services_server.h"

using namespace plat;

namespace {

class Asker : public Component {
  BOSS_COMPONENT(Asker)
 public:
  std::string url;
  int64_t answeredAt = -1;
  int quits = 0;
  void Start() override {
    HttpGet(url, [this](HttpResult r) {
      if (r.ok) answeredAt = Time::frameCount;
    });
  }
  void OnApplicationQuit() override { ++quits; }
};

TEST(HeadlessRunTest, AnswersInFlightLandAtTheNextFrameAndTheRunEndsWithQuitting) {
  boss::ServicesServer server(boss::ServicesOptions{});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  Engine& e = Engine::Get();
  e.Reset();
  Asker* asker = nullptr;
  e.RegisterScene("ask", [&](Scene& s) {
    asker = s.Create("asker")->AddComponent<Asker>();
    asker->url = "http://127.0.0.1:" + std::to_string(port) + "/version.php";
  });
  e.LoadScene("ask");
  AppOptions o;
  o.headless = true;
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

// Every file of `dir` with its contents.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    out[e.path().string()] = ReadFile(e.path().string()).value_or("");
  return out;
}

TEST(DataFolderLockTest, ASecondGameOnALockedFolderStopsAndWritesNothing) {
  TempFolder tmp("bl-lock");
  Log::SetEcho(false);
  Prefs::Open(tmp.str());
  Prefs::SetString("profile", "the first game's save");
  ASSERT_TRUE(Prefs::Save());
  // The first game: another open file description holding the lock, as
  // another process would.
  int first = ::open(FolderLock::PathFor(tmp.str()).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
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
  Log::CloseFile();
  FolderLock::Release();
  Config::Clear();
}

}  // namespace
