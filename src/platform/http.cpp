/*
 * Runs HTTP GETs off the calling thread with libcurl. HttpGet posts a failure at once when there
 * is no network; otherwise it copies the settings into a Request for one process-wide pool, which
 * starts a thread per request. That thread does the blocking transfer, posts the result to the
 * main queue and then marks itself done; later calls join finished threads. A mutex guards the
 * thread list, and an atomic flag tells running transfers to stop at exit.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/config.h"
#include "platform/main_queue.h"
#include "platform/os.h"

namespace plat {
namespace {

constexpr long kDefaultConnectTimeout = 5;  // seconds
constexpr long kDefaultTimeout = 10;        // seconds
constexpr long kDefaultMaxBody = 64 * 1024;  // bytes

struct Request {
  std::string url;
  long connectTimeout = kDefaultConnectTimeout;
  long timeout = kDefaultTimeout;
  size_t maxBody = kDefaultMaxBody;
  HttpCallback callback;
};

// Owns every worker so that none outlives the process's static data: at exit
// the destructor aborts running transfers (through the progress callback)
// and joins them. It is created on first use, after the main queue's own
// statics, so it is destroyed before them.
class Workers {
 public:
  Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  // The flag is set before the joins, or each join would wait for its transfer to finish or time
  // out. The list is swapped out so that the joins run without the lock, and libcurl is shut down
  // only after the last worker has ended.
  ~Workers() {
    stopping_ = true;
    std::list<Worker> all;
    {
      std::lock_guard lock(mu_);
      all.swap(list_);
    }
    for (auto& w : all)
      if (w.thread.joinable()) w.thread.join();
    curl_global_cleanup();
  }

  void Start(Request req) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mu_);
    ReapLocked();
    list_.push_back(Worker{std::thread([this, req = std::move(req), done]() mutable {
                             HttpResult r = Run(req);
                             if (!stopping_) {
                               MainQueue::Post([cb = std::move(req.callback), r = std::move(r)]() mutable {
                                 if (cb) cb(std::move(r));
                               });
                             }
                             *done = true;
                           }),
                           done});
  }

  size_t InFlight() {
    std::lock_guard lock(mu_);
    ReapLocked();
    return list_.size();
  }

  bool stopping() const { return stopping_; }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  // Called with mu_ held. Setting the done flag is a worker's last act, so join hardly waits; it
  // is still required, because destroying a joinable std::thread terminates the program.
  void ReapLocked() {
    for (auto it = list_.begin(); it != list_.end();) {
      if (*it->done) {
        it->thread.join();
        it = list_.erase(it);
      } else {
        ++it;
      }
    }
  }

  HttpResult Run(const Request& req);

  std::mutex mu_;
  std::list<Worker> list_;
  std::atomic<bool> stopping_{false};
};

Workers& TheWorkers() {
  static Workers w;
  return w;
}

struct Sink {
  std::string body;
  size_t cap = 0;
  bool overflow = false;
};

// Checks before appending, so the body never exceeds the cap: with 65536, a body of exactly 65536
// bytes passes and one more byte aborts. This also stops answers that announce no length.
size_t OnData(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t len = size * n;
  if (sink->body.size() + len > sink->cap) {
    sink->overflow = true;
    return 0;  // aborts the transfer with a write error
  }
  sink->body.append(data, len);
  return len;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Workers*>(user)->stopping() ? 1 : 0;
}

HttpResult Workers::Run(const Request& req) {
  HttpResult r;
  CURL* h = curl_easy_init();
  if (!h) {
    r.error = "cannot start an HTTP transfer";
    return r;
  }
  Sink sink;
  sink.cap = req.maxBody;
  char err[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // Without this libcurl may time out name lookups with signals, which does not work well with
  // several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // A proxy from the environment must not see requests to this machine.
  curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, req.connectTimeout);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, req.timeout);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBody));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
  // Progress callbacks are off by default; without this OnProgress would not run and exit could
  // not interrupt a transfer.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);

  CURLcode rc = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(h);

  // Tested first, because a stop by OnData comes back as a plain write error that would hide the
  // real cause.
  if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
    r.error = "response larger than " + std::to_string(req.maxBody) + " bytes";
  } else if (rc != CURLE_OK) {
    r.error = err[0] ? std::string(err) : std::string(curl_easy_strerror(rc));
  } else if (r.status < 200 || r.status > 299) {
    // Redirects are not followed, so a 302 ends here as "HTTP 302" with an empty body.
    r.error = "HTTP " + std::to_string(r.status);
  } else {
    r.ok = true;
    r.body = std::move(sink.body);
  }
  return r;
}

// The lower bound of 1 matters for the timeouts, since libcurl takes a total timeout of 0 as no
// limit.
long PositiveSetting(const char* key, long def) { return Config::GetInt(key, static_cast<int>(def), 1, INT_MAX); }

}  // namespace

void HttpGet(const std::string& url, HttpCallback callback) {
  if (!Os::NetworkReachable()) {
    HttpResult r;
    r.error = "network unreachable";
    MainQueue::Post([cb = std::move(callback), r = std::move(r)]() mutable {
      if (cb) cb(std::move(r));
    });
    return;
  }
  Request req;
  req.url = url;
  req.connectTimeout = PositiveSetting("http.connectTimeout", kDefaultConnectTimeout);
  req.timeout = PositiveSetting("http.timeout", kDefaultTimeout);
  req.maxBody = static_cast<size_t>(PositiveSetting("http.maxBody", kDefaultMaxBody));
  req.callback = std::move(callback);
  TheWorkers().Start(std::move(req));
}

size_t HttpInFlight() { return TheWorkers().InFlight(); }

std::string ServiceUrl(const std::string& path) {
  std::string scheme = Config::GetString("services.scheme", "http");
  std::string host = Config::GetString("services.host", "127.0.0.1");
  int port = Config::GetInt("services.port", 18673, 1, 65535);
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  std::string url = scheme + "://" + host + ":" + std::to_string(port);
  if (path.empty() || path.front() != '/') url += '/';
  return url + path;
}

}  // namespace plat
