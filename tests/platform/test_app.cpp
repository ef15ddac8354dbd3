#include <gtest/gtest.h>

#include <string>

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

}  // namespace
