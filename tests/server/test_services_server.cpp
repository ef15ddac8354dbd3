#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

#include "server/services_server.h"

namespace {

using std::chrono::system_clock;

// 2024-03-07 16:05:09 UTC
const system_clock::time_point kFixed = system_clock::time_point(std::chrono::seconds(1709827509));

TEST(ServicesServer, AnswersItsThreeEndpoints) {
  boss::ServicesServer server({"1.0.0", [] { return kFixed; }});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(server.port(), port);
  httplib::Client client("127.0.0.1", port);
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {"/version.php", 200, "1.0.0"},
      {"/timegame.php", 200, "2024-03-07-16-05-09"},
      {"/timehour.php", 200, "1709827509"},
      {"/other.php", 404, nullptr},
  };
  for (const auto& c : cases) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    if (c.body) {
      EXPECT_EQ(res->body, c.body) << c.path;
    }
  }
}

TEST(ServicesServer, VersionTextIsServedVerbatim) {
  boss::ServicesServer server({"1.0.0\n", {}});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  auto res = httplib::Client("127.0.0.1", port).Get("/version.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "1.0.0\n");
}

TEST(ServicesServer, DateTextIsZeroPaddedUtc) {
  EXPECT_EQ(boss::ServerDateText(system_clock::time_point(std::chrono::seconds(0))), "1970-01-01-00-00-00");
  EXPECT_EQ(boss::ServerDateText(system_clock::time_point(std::chrono::seconds(1704070861))), "2024-01-01-01-01-01");
  EXPECT_EQ(boss::ServerSecondsText(system_clock::time_point(std::chrono::milliseconds(1999))), "1");
}

TEST(ServicesServer, StartFailsOnATakenPortAndWhenRunning) {
  boss::ServicesServer first({"a", {}});
  int port = first.Start(0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(first.Start(0), -1);
  boss::ServicesServer second({"b", {}});
  EXPECT_EQ(second.Start(port), -1);
  EXPECT_EQ(second.Start(70000), -1);
}

TEST(ServicesServer, StopIsImmediateAndRepeatable) {
  boss::ServicesServer server({"a", {}});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  server.Stop();
  server.Stop();
  EXPECT_EQ(server.port(), -1);
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(1, 0);
  EXPECT_FALSE(client.Get("/version.php"));
  // The same object serves again after a stop.
  int again = server.Start(0);
  ASSERT_GT(again, 0);
  EXPECT_TRUE(httplib::Client("127.0.0.1", again).Get("/version.php"));
}

}  // namespace
