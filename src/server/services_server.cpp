/*
 * Answers three fixed paths for GET and HEAD from one background thread. Start opens the listening
 * socket and a wake pipe, stores both, then launches the thread that runs Serve. Serve polls the
 * pipe, the listener and the clients together, moving each connection from reading to answering to
 * closing; once a head is complete, Answer turns it into the full reply text. Stop wakes the loop
 * through the pipe, joins the thread and only then closes the descriptors, so the two threads
 * share them without a lock.
 */
#include "server/services_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <string_view>
#include <vector>

namespace boss {
namespace {

using Clock = std::chrono::steady_clock;

// The body is a plain function pointer, so a row's lambda can't capture anything and takes all it
// needs from the options. It runs once per request, which is why the two clock rows give a fresh
// time on each answer.
struct Route {
  std::string_view path;
  std::string (*body)(const ServicesOptions&);
};

const Route kRoutes[] = {
    {"/version.php", [](const ServicesOptions& o) { return o.versionText; }},
    {"/timegame.php", [](const ServicesOptions& o) { return ServerDateText(o.now()); }},
    {"/timehour.php", [](const ServicesOptions& o) { return ServerSecondsText(o.now()); }},
};

// Content-Length is taken from the body even when the body is held back, so HEAD reports the same
// length as GET: "not found\n" gives 10 either way.
std::string Reply(int status, std::string_view reason, const std::string& body, bool withBody = true) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
                    "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n";
  // HTTP requires a 405 answer to name the methods that are allowed.
  if (status == 405) out += "Allow: GET, HEAD\r\n";
  out += "\r\n";
  if (withBody) out += body;
  return out;
}

// One client connection: its request head arrives, its answer leaves, and
// what the client still sends is read and dropped until it closes, so the
// close does not reset the connection under an answer not yet read. Each
// phase has until `deadline`.
enum class Phase { Reading, Answering, Closing };
// There is no destructor to close fd, so a connection has to be dropped before it is erased. An fd
// of -1 marks it as dropped.
struct Conn {
  int fd = -1;
  Clock::time_point deadline;
  Phase phase = Phase::Reading;
  std::string in;
  std::string out;
  size_t sent = 0;
};

// Where the head ends (the position after the blank line), or npos.
size_t HeadEnd(const std::string& s) {
  // Accepts both "\n" and "\r\n" line ends. For "GET / HTTP/1.1\r\n\r\n" the first newline is at
  // 15, "\r\n" follows at 16 and 17, and the result is 18, the whole length.
  for (size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', at + 1)) {
    if (at + 1 < s.size() && s[at + 1] == '\n') return at + 2;
    if (at + 2 < s.size() && s[at + 1] == '\r' && s[at + 2] == '\n') return at + 3;
  }
  return std::string::npos;
}

// Resetting fd to -1 makes a second call harmless; closing the old number again could hit a
// descriptor opened since.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

// Uses gmtime_r with a local buffer because it runs on the server thread and gmtime's result is
// shared. The epoch gives "1970-01-01-00-00-00", 19 characters plus the terminator.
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

std::optional<std::chrono::system_clock::time_point> FixedClockAt(std::string_view seconds) {
  using std::chrono::system_clock;
  // Checking for digits first rejects a minus sign, which from_chars would accept.
  if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  constexpr auto kLast = std::chrono::duration_cast<std::chrono::seconds>(system_clock::duration::max()).count();
  long long v = 0;
  auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), v);
  // from_chars reports a number too long for long long, and kLast then bounds the rest. With a
  // nanosecond clock 9223372036 passes and 9223372037 does not; without the bound the conversion
  // below would overflow.
  if (ec != std::errc() || end != seconds.data() + seconds.size() || v > kLast) return std::nullopt;
  return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(std::chrono::seconds(v)));
}

ServicesServer::ServicesServer(ServicesOptions options) : options_(std::move(options)) {
  // Calling an empty std::function throws, so the default goes in here and the route bodies can
  // call now() unchecked.
  if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
}

ServicesServer::~ServicesServer() { Stop(); }

std::string ServicesServer::Answer(const std::string& head) const {
  size_t lineEnd = head.find('\n');
  std::string line = head.substr(0, lineEnd);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Every line but the request line and the blank one that ends the head.
  auto headers = std::count(head.begin(), head.end(), '\n') - 2;
  // A request line, two headers and the blank line hold four newlines, giving 2 headers. Exactly
  // 32 headers still pass.
  if (headers > kMaxRequestHeaders) return Reply(431, "Request Header Fields Too Large", "too many headers\n");
  // "METHOD TARGET HTTP/1.x"
  size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
  // The first and last spaces delimit the target. "GET /version.php" has one space, so both
  // positions are equal and it gets 400.
  if (sp1 == std::string::npos || sp2 == sp1 || line.compare(sp2 + 1, 7, "HTTP/1.") != 0)
    return Reply(400, "Bad Request", "bad request line\n");
  std::string method = line.substr(0, sp1);
  std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  std::string path = target.substr(0, target.find('?'));
  // The method is checked before the path, so a POST to an unknown path gets 405, not 404.
  if (method != "GET" && method != "HEAD") return Reply(405, "Method Not Allowed", "only GET\n");
  for (const Route& r : kRoutes)
    if (path == r.path) return Reply(200, "OK", r.body(options_), method == "GET");
  return Reply(404, "Not Found", "not found\n", method == "GET");
}

int ServicesServer::Start(int port) {
  if (thread_.joinable() || port < 0 || port > 65535) return -1;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // SO_REUSEADDR lets a restart reuse a port in TIME_WAIT; no SO_REUSEPORT,
  // so a second server cannot share a live one.
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int pipeFds[2];
  // The pipe is created last, so on any failure the socket is the only thing to close.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  // The fields are set before the thread starts, because Serve reads them without a lock.
  listenFd_ = fd;
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  // getsockname has filled in the real port, which matters when 0 was asked for.
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { Serve(); });
  return port_;
}

// Join comes before the closes because Serve polls these descriptors until it returns. Afterwards
// the thread is no longer joinable, so another Stop does nothing and Start may run again.
void ServicesServer::Stop() {
  if (!thread_.joinable()) return;
  char b = 0;
  while (::write(wakeWrite_, &b, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
  CloseFd(listenFd_);
  CloseFd(wakeRead_);
  CloseFd(wakeWrite_);
  port_ = -1;
}

void ServicesServer::Serve() {
  std::vector<Conn> conns;
  std::vector<pollfd> fds;
  auto drop = [](Conn& c) { CloseFd(c.fd); };
  for (;;) {
    auto now = Clock::now();
    // Slot 0 is the pipe, slot 1 the listener, and slot i + 2 belongs to conns[i]. That mapping
    // holds only while conns keeps its order and size, so erasing and accepting wait until the
    // events are handled.
    fds.clear();
    fds.push_back({wakeRead_, POLLIN, 0});
    fds.push_back({listenFd_, POLLIN, 0});
    auto wake = now + std::chrono::seconds(60);
    for (const Conn& c : conns) {
      fds.push_back({c.fd, static_cast<short>(c.phase == Phase::Answering ? POLLOUT : POLLIN), 0});
      wake = std::min(wake, c.deadline);
    }
    // Rounds up, since a remaining 0.4 ms cut to 0 would make the loop spin until the deadline.
    int waitMs = static_cast<int>(
        std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(wake - now).count()));
    if (::poll(fds.data(), fds.size(), waitMs) < 0 && errno != EINTR) break;
    if (fds[0].revents) break;  // stop
    now = Clock::now();
    for (size_t i = 0; i < conns.size(); ++i) {
      Conn& c = conns[i];
      short ev = fds[i + 2].revents;
      char buf[2048];
      // The deadline is not renewed here, so a client that keeps sending is still cut off.
      if (c.phase == Phase::Closing && (ev & (POLLIN | POLLHUP | POLLERR))) {
        ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) drop(c);
        continue;
      }
      if (c.phase == Phase::Reading && (ev & (POLLIN | POLLHUP | POLLERR))) {
        ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n <= 0) {
          if (n == 0 || (errno != EAGAIN && errno != EINTR)) drop(c);
          continue;
        }
        c.in.append(buf, static_cast<size_t>(n));
        size_t end = HeadEnd(c.in);
        // The extra 4 leaves room for the final "\r\n\r\n". Bytes after the head are not passed
        // on.
        if (end != std::string::npos && end <= kMaxRequestHeadBytes + 4) {
          c.out = Answer(c.in.substr(0, end));
        } else if (c.in.size() > kMaxRequestHeadBytes ||
                   std::count(c.in.begin(), c.in.end(), '\n') > kMaxRequestHeaders + 1) {
          c.out = Reply(431, "Request Header Fields Too Large", "request head too large\n");
        } else {
          continue;
        }
        c.phase = Phase::Answering;
        c.deadline = now + kRequestTimeout;
        ev = POLLOUT;  // try at once; the socket buffer takes a small answer whole
      }
      if (c.phase == Phase::Answering && (ev & (POLLOUT | POLLHUP | POLLERR))) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
        // which would end the process. A partial send advances sent, and the rest waits for the
        // next POLLOUT.
        ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) c.sent += static_cast<size_t>(n);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
          drop(c);
        } else if (c.sent == c.out.size()) {
          ::shutdown(c.fd, SHUT_WR);
          c.phase = Phase::Closing;
          c.deadline = now + kRequestTimeout;
        }
      }
    }
    // A request that has not arrived whole in time gets its answer, as far
    // as the socket takes it, and its connection closed.
    for (Conn& c : conns) {
      if (c.fd < 0 || now < c.deadline) continue;
      if (c.phase == Phase::Reading) {
        std::string late = Reply(408, "Request Timeout", "request timed out\n");
        (void)::send(c.fd, late.data(), late.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      }
      drop(c);
    }
    // remove_if keeps the order, so the front of conns stays the oldest connection, the one
    // evicted when the table is full.
    conns.erase(std::remove_if(conns.begin(), conns.end(), [](const Conn& c) { return c.fd < 0; }), conns.end());
    if (fds[1].revents & POLLIN) {
      // The listener is nonblocking, so the loop empties the queue and ends when accept4 fails.
      for (;;) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        if (conns.size() >= kMaxConnections) {
          drop(conns.front());
          conns.erase(conns.begin());
        }
        Conn& c = conns.emplace_back();
        c.fd = fd;
        c.deadline = now + kRequestTimeout;
      }
    }
  }
  for (Conn& c : conns) drop(c);
}

}  // namespace boss
