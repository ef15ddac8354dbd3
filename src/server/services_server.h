#pragma once
// The game's services server: the version text and the server clock over
// plain HTTP on the loopback interface.
//
//   GET /version.php   the configured version text
//   GET /timegame.php  current UTC date and time, "yyyy-MM-dd-HH-mm-ss"
//   GET /timehour.php  current time as whole seconds since 1970-01-01 UTC
//
// One thread serves every connection from a poll loop, so clients that
// connect and send nothing (or half a request) never keep an answer from
// the others: a request must arrive whole within a second, with a bounded
// number and size of headers, and every answer closes its connection.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace boss {

using ServerClock = std::function<std::chrono::system_clock::time_point()>;

struct ServicesOptions {
  std::string versionText;
  ServerClock now;  // empty: the system clock
};

// "yyyy-MM-dd-HH-mm-ss" of `t` in UTC.
std::string ServerDateText(std::chrono::system_clock::time_point t);
// Whole seconds of `t` since the epoch.
std::string ServerSecondsText(std::chrono::system_clock::time_point t);

// The instant of a fixed clock given as whole seconds since 1970 in decimal
// digits; nullopt for anything else and for a second the system clock cannot
// hold (its nanoseconds end in the year 2262).
std::optional<std::chrono::system_clock::time_point> FixedClockAt(std::string_view seconds);

// What a request may hold before it is answered with an error.
inline constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);  // to arrive whole, and the answer to leave
inline constexpr size_t kMaxRequestHeadBytes = 8192;  // request line and headers together
inline constexpr int kMaxRequestHeaders = 32;
inline constexpr size_t kMaxConnections = 256;  // beyond it the oldest connection is dropped

class ServicesServer {
 public:
  explicit ServicesServer(ServicesOptions options);
  ~ServicesServer();
  ServicesServer(const ServicesServer&) = delete;
  ServicesServer& operator=(const ServicesServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port) and serves on a thread of its
  // own. Returns the bound port, or -1 when the port cannot be bound or the
  // server is already running.
  int Start(int port = 0);
  // Stops serving, closes every connection and joins the thread; safe to
  // call more than once.
  void Stop();
  int port() const { return port_; }

  // The whole answer to one request head (request line and headers, without
  // the blank line that ends them).
  std::string Answer(const std::string& head) const;

 private:
  void Serve();

  ServicesOptions options_;
  std::thread thread_;
  int listenFd_ = -1;
  int wakeRead_ = -1, wakeWrite_ = -1;
  int port_ = -1;
};

}  // namespace boss
