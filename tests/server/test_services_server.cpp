/*
 * Checks the small HTTP server from three sides: its time and clock functions called directly, its
 * answers to request heads through Answer(), and its running life over loopback sockets. Tests
 * that need a socket start the server on port 0, which lets the system pick a free port, and
 * connect to the port Start() returns. Where a time matters, a fixed clock is passed in so the
 * expected text is constant. A raw client covers requests that a regular HTTP client would not
 * send, such as a head that is never finished.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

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
  // A null body in the table means that just the status is checked, as for the unknown path.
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

// 1704070861 is one second, minute and hour into 2024, so each field after the year has a single
// digit and needs its zero. 1999 ms gives 1: the part of a second is cut off, not rounded.
TEST(ServicesServer, DateTextIsZeroPaddedUtc) {
  EXPECT_EQ(boss::ServerDateText(system_clock::time_point(std::chrono::seconds(0))), "1970-01-01-00-00-00");
  EXPECT_EQ(boss::ServerDateText(system_clock::time_point(std::chrono::seconds(1704070861))), "2024-01-01-01-01-01");
  EXPECT_EQ(boss::ServerSecondsText(system_clock::time_point(std::chrono::milliseconds(1999))), "1");
}

// A signed 64-bit count of nanoseconds ends at 9223372036854775807, so 9223372036 is the last
// whole second that fits and 9223372037 is refused. Leading zeros are accepted, while a sign, a
// space or a trailing letter is not.
TEST(ServicesServer, FixedClockTakesTheSecondsTheClockCanHold) {
  struct Case {
    std::string text;
    std::optional<std::string> date;  // nullopt: refused
  };
  const Case cases[] = {
      {"0", "1970-01-01-00-00-00"},
      {"1704070861", "2024-01-01-01-01-01"},
      {"009223372036", "2262-04-11-23-47-16"},  // the last second of the nanosecond clock
      {"9223372037", std::nullopt},
      {"999999999999999999", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"12s", std::nullopt},
      {" 12", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto at = boss::FixedClockAt(c.text);
    // Has to be an ASSERT: if one side had a value and the other had none, the comparison below
    // would read an empty optional.
    ASSERT_EQ(at.has_value(), c.date.has_value());
    if (at) {
      EXPECT_EQ(boss::ServerDateText(*at), *c.date);
    }
  }
}

// Failure is reported as -1 in three cases: this server already runs, another one holds the port,
// or the number is past 65535, the largest TCP port.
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
  // The second Stop finds nothing running and must return all the same. Afterwards port() reads -1
  // and a connection to the old port fails.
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

// Builds a complete head: request line, the given number of headers, then the blank line that ends
// it. Head(0) is the request line and the blank line alone.
std::string Head(int headers, const char* requestLine = "GET /version.php HTTP/1.1") {
  std::string h = std::string(requestLine) + "\r\n";
  for (int i = 0; i < headers; ++i) h += "X-Header-" + std::to_string(i) + ": v\r\n";
  return h + "\r\n";
}

TEST(ServicesServer, AnswersHeadsByMethodPathAndHeaderCount) {
  boss::ServicesServer server({"1.0.0", [] { return kFixed; }});
  struct Case {
    std::string head;
    const char* statusLine;
    bool body;
  };
  // The rows also fix some tolerances: a query string does not change the path, bare line feeds
  // end lines, and the header limit is inclusive, so exactly kMaxRequestHeaders still gets 200 and
  // one more gets 431.
  const Case cases[] = {
      {Head(1), "HTTP/1.1 200 OK", true},
      {"GET /timehour.php?x=1 HTTP/1.0\n\n", "HTTP/1.1 200 OK", true},
      {Head(1, "HEAD /version.php HTTP/1.1"), "HTTP/1.1 200 OK", false},
      {Head(1, "GET /nothing HTTP/1.1"), "HTTP/1.1 404 Not Found", true},
      {Head(1, "POST /version.php HTTP/1.1"), "HTTP/1.1 405 Method Not Allowed", true},
      {Head(1, "GET /version.php"), "HTTP/1.1 400 Bad Request", true},
      {Head(1, "GET /version.php SPDY/3"), "HTTP/1.1 400 Bad Request", true},
      {Head(boss::kMaxRequestHeaders), "HTTP/1.1 200 OK", true},
      {Head(boss::kMaxRequestHeaders + 1), "HTTP/1.1 431 Request Header Fields Too Large", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head.substr(0, c.head.find('\n')));
    // Answer() is called on a server that was never started, so no socket is involved.
    std::string a = server.Answer(c.head);
    EXPECT_EQ(a.substr(0, a.find("\r\n")), c.statusLine);
    EXPECT_NE(a.find("Connection: close\r\n"), std::string::npos);
    // Skips the four characters of the blank line to reach the body, which must be empty for HEAD.
    std::string body = a.substr(a.find("\r\n\r\n") + 4);
    EXPECT_EQ(!body.empty(), c.body);
  }
  EXPECT_EQ(server.Answer(Head(0)).substr(server.Answer(Head(0)).find("\r\n\r\n") + 4), "1.0.0");
}

// A raw client connection to the server.
class RawClient {
 public:
  explicit RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }
  // The server may answer and close before everything is sent. Without MSG_NOSIGNAL, writing to
  // the closed connection would raise SIGPIPE and end the test process.
  void Send(const std::string& s) { (void)::send(fd_, s.data(), s.size(), MSG_NOSIGNAL); }
  // Everything until the server closes the connection (or 5 s pass).
  std::string ReadAll() {
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string out;
    char buf[4096];
    // recv gives 0 when the server closes and -1 on an error or the timeout; either ends the loop,
    // and what came so far is returned.
    for (ssize_t n; (n = ::recv(fd_, buf, sizeof buf, 0)) > 0;) out.append(buf, static_cast<size_t>(n));
    return out;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

TEST(ServicesServer, OversizedSilentAndHalfSentRequestsAreAnsweredAndClosed) {
  boss::ServicesServer server({"1.0.0", {}});
  int port = server.Start(0);
  ASSERT_GT(port, 0);
  struct Case {
    const char* what;
    std::string sent;
    const char* status;
  };
  const Case cases[] = {
      {"a head past the size limit", "GET /version.php HTTP/1.1\r\nX: " + std::string(boss::kMaxRequestHeadBytes, 'a'),
       " 431 "},
      {"headers past the count limit, never ended", Head(boss::kMaxRequestHeaders + 5).substr(0, 600), " 431 "},
      {"nothing at all", "", " 408 "},
      {"half a request", "GET /version.php HTTP/1.1\r\nHost: 127.0.0.1\r\n", " 408 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own connection, since the server closes it after answering.
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    client.Send(c.sent);
    std::string answer = client.ReadAll();
    EXPECT_NE(answer.substr(0, answer.find("\r\n")).find(c.status), std::string::npos) << answer;
  }
  // The server still serves.
  EXPECT_TRUE(httplib::Client("127.0.0.1", port).Get("/version.php"));
}

}  // namespace
