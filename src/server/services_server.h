#pragma once
// The game's services server: the version text and the server clock over
// plain HTTP on the loopback interface.
//
//   GET /version.php   the configured version text
//   GET /timegame.php  current UTC date and time, "yyyy-MM-dd-HH-mm-ss"
//   GET /timehour.php  current time as whole seconds since 1970-01-01 UTC
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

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
  // Stops serving and joins the thread; safe to call more than once.
  void Stop();
  int port() const { return port_; }

 private:
  ServicesOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<bool> done_{true};
};

}  // namespace boss
