#pragma once
// HTTP GET off the main thread. Each request runs on its own worker; its
// result is posted to plat::MainQueue, so callbacks run on the main thread
// between frames, never inside HttpGet and never on the worker.
//
// TLS certificates and host names are always verified. Timeouts and the body
// cap come from the configuration ("http.connectTimeout", "http.timeout" in
// seconds, "http.maxBody" in bytes), read when the request is made.
#include <cstddef>
#include <functional>
#include <string>

namespace plat {

struct HttpResult {
  bool ok = false;    // a 2xx answer whose body arrived whole
  long status = 0;    // HTTP status, 0 when no answer came
  std::string body;   // the answer's body (only when ok)
  std::string error;  // why not ok: the transfer's own text or "HTTP <status>"
};

using HttpCallback = std::function<void(HttpResult)>;

// Starts a GET of `url` (http or https only). The callback always runs
// exactly once, through the main queue, also for errors and when offline.
void HttpGet(const std::string& url, HttpCallback callback);

// Requests whose workers have not finished yet.
size_t HttpInFlight();

// "<services.scheme>://<services.host>:<services.port>" + path, the address
// of the game's services server.
std::string ServiceUrl(const std::string& path);

}  // namespace plat
