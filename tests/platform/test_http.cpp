/*
 * Runs the HTTP client against a real services server on a loopback port, so status codes, body
 * limits and connection failures come from actual traffic. The fixture resets the shared
 * configuration, offline flag and main queue, starts the server, and turns the asynchronous call
 * into a blocking one that also checks when the callback may run. Answers reach the caller only
 * when the main queue is drained. One test instead uses a bare socket that never answers, to exit
 * a child process in the middle of a request.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/config.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "server/services_server.h"

namespace {

using namespace std::chrono_literals;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    // Settings are process-wide: without this, the 1024-byte http.maxBody or the services.* keys
    // of one test would leak into the next.
    plat::Config::Clear();
    plat::Config::Set("http.connectTimeout", 2);
    plat::Config::Set("http.timeout", 5);
    plat::Os::SetOffline(false);
    // Callbacks still queued from an earlier test would add to the Drain count that the offline
    // test expects to be 1.
    plat::MainQueue::Drain();
  }
  void TearDown() override { server_.reset(); }

  int StartServer(const std::string& version) {
    server_ = std::make_unique<boss::ServicesServer>(boss::ServicesOptions{version, {}});
    int port = server_->Start(0);
    EXPECT_GT(port, 0);
    return port;
  }

  static std::string Url(int port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  // Waits for the worker, then proves the answer only lands through Drain.
  static plat::HttpResult Get(const std::string& url) {
    std::optional<plat::HttpResult> got;
    plat::HttpGet(url, [&](plat::HttpResult r) { got = std::move(r); });
    auto until = std::chrono::steady_clock::now() + 10s;
    while (plat::HttpInFlight() > 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    // No request is in flight any more, yet the callback must not have run: it may only be queued
    // at this point.
    EXPECT_FALSE(got) << "the answer arrived outside the main queue";
    plat::MainQueue::Drain();
    EXPECT_TRUE(got) << "no answer for " << url;
    // An empty result keeps the calling test going to its own checks instead of dereferencing an
    // empty optional.
    return got.value_or(plat::HttpResult{});
  }

  std::unique_ptr<boss::ServicesServer> server_;
};

TEST_F(HttpTest, ReturnsTheBodyOfAnOkAnswer) {
  int port = StartServer("1.2.3");
  plat::HttpResult r = Get(Url(port, "/version.php"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "1.2.3");
  EXPECT_EQ(r.error, "");
}

TEST_F(HttpTest, ReportsFailuresAsErrors) {
  plat::Config::Set("http.maxBody", 1024);
  // The version text is the body of /version.php, so this answer is one byte over the cap set
  // above.
  int port = StartServer(std::string(1025, 'v'));
  int refusedPort = 0;
  {
    // Port 0 yields a free port; destroying the server at the end of the block leaves a number
    // that should refuse connections.
    boss::ServicesServer probe({"", {}});
    refusedPort = probe.Start(0);
  }  // stopped: nothing listens there now

  struct Case {
    std::string url;
    long status;
    // The first letter is left out of "onnect" and "rotocol" so that either capitalisation
    // matches.
    std::string errorPart;
  };
  const Case cases[] = {
      {Url(port, "/missing.php"), 404, "HTTP 404"},
      {Url(port, "/version.php"), 200, "larger than 1024 bytes"},
      {Url(refusedPort, "/version.php"), 0, "onnect"},
      {"ftp://127.0.0.1/file", 0, "rotocol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    plat::HttpResult r = Get(c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.body, "");
    // Rows with status 0 fail without an HTTP answer and skip this check. The oversized body keeps
    // its 200 although ok is false.
    if (c.status) {
      EXPECT_EQ(r.status, c.status);
    }
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
  }
}

TEST_F(HttpTest, BodyAtTheCapIsAccepted) {
  // Together with the 1025-byte case above, this pins the cap as inclusive.
  plat::Config::Set("http.maxBody", 1024);
  int port = StartServer(std::string(1024, 'v'));
  plat::HttpResult r = Get(Url(port, "/version.php"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body.size(), 1024u);
}

TEST_F(HttpTest, OfflineAnswersAnErrorThroughTheQueue) {
  int port = StartServer("1.0.0");
  plat::Os::SetOffline(true);
  std::optional<plat::HttpResult> got;
  plat::HttpGet(Url(port, "/version.php"), [&](plat::HttpResult r) { got = std::move(r); });
  // Even a failure known at once is not delivered from inside HttpGet, so callers need not expect
  // their callback to run before the call returns.
  EXPECT_FALSE(got);
  EXPECT_EQ(plat::HttpInFlight(), 0u);  // nothing was sent
  EXPECT_EQ(plat::MainQueue::Drain(), 1);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  EXPECT_EQ(got->status, 0);
  EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpTest, ServiceUrlComesFromTheConfiguration) {
  plat::Config::Set("services.scheme", "https");
  plat::Config::Set("services.host", "services.example.invalid");
  plat::Config::Set("services.port", 8443);
  EXPECT_EQ(plat::ServiceUrl("/timegame.php"), "https://services.example.invalid:8443/timegame.php");
  // An IPv6 literal needs brackets, or its colons would run into the port separator. The path here
  // has no leading slash, and one is added.
  plat::Config::Set("services.host", "::1");
  EXPECT_EQ(plat::ServiceUrl("version.php"), "https://[::1]:8443/version.php");
}

// A request still waiting at exit must neither delay the exit by its whole
// timeout nor touch freed state (the sanitizer build checks the latter).
TEST_F(HttpTest, ExitWithARequestInFlightIsSafe) {
  // This style runs the test binary again for the child instead of continuing from a plain fork,
  // which matters once worker threads exist. The child therefore repeats the setup below and gets
  // its own socket.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(fd, 4), 0);  // never accepts: the request hangs
  // The address was bound with port 0, so the port the kernel chose has to be read back.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  std::string url = Url(ntohs(addr.sin_port), "/version.php");
  plat::Config::Set("http.timeout", 30);

  auto started = std::chrono::steady_clock::now();
  EXPECT_EXIT(
      {
        plat::HttpGet(url, [](plat::HttpResult) {});
        std::this_thread::sleep_for(200ms);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // An exit that waited for the request would take the full 30 configured above and miss this
  // bound.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  ::close(fd);
}

}  // namespace
