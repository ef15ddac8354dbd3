#include "server/services_server.h"

#include <httplib.h>

#include <ctime>

namespace boss {
namespace {
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kPlainText = "text/plain; charset=utf-8";
}  // namespace

std::string ServerDateText(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d-%H-%M-%S", &utc);
  return buf;
}

std::string ServerSecondsText(std::chrono::system_clock::time_point t) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
}

ServicesServer::ServicesServer(ServicesOptions options) : options_(std::move(options)) {
  if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
}

ServicesServer::~ServicesServer() { Stop(); }

int ServicesServer::Start(int port) {
  if (server_ || port < 0 || port > 65535) return -1;
  auto server = std::make_unique<httplib::Server>();
  // SO_REUSEADDR lets a restart reuse a port in TIME_WAIT; the library's
  // default SO_REUSEPORT would let a second server share a live one.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server->set_read_timeout(5, 0);
  server->set_write_timeout(5, 0);
  server->set_payload_max_length(4096);  // every request is a bodiless GET
  server->Get("/version.php", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(options_.versionText, kPlainText);
  });
  server->Get("/timegame.php", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(ServerDateText(options_.now()), kPlainText);
  });
  server->Get("/timehour.php", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(ServerSecondsText(options_.now()), kPlainText);
  });

  int bound = port == 0 ? server->bind_to_any_port(kLoopback) : (server->bind_to_port(kLoopback, port) ? port : -1);
  if (bound <= 0) return -1;
  server_ = std::move(server);
  port_ = bound;
  done_ = false;
  thread_ = std::thread([this, s = server_.get()] {
    s->listen_after_bind();
    done_ = true;
  });
  return port_;
}

void ServicesServer::Stop() {
  if (!server_) return;
  // A stop before the accept loop has begun is not seen by it: repeat until
  // the loop has ended.
  while (!done_) {
    server_->stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (thread_.joinable()) thread_.join();
  server_.reset();
  port_ = -1;
}

}  // namespace boss
