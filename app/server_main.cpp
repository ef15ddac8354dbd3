// boss-ladder-server: the local services server the game asks for its
// version text and the server clock.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/config.h"
#include "server/services_server.h"

namespace {

const char* kUsage =
    "usage: boss-ladder-server [flags]\n"
    "  --port N        port on 127.0.0.1 (default: services.port of the configuration)\n"
    "  --config FILE   configuration merged over the shipped defaults\n"
    "  --print-port    print the port that would be used and exit\n"
    "  --clock S       the server clock stands at S seconds since 1970\n"
    "  --help          this text\n";

// Accepts one to five decimal digits, so a sign, a space or a hex prefix is refused. The length
// limit also keeps std::stoi from overflowing: 99999 still converts and then fails the range test,
// while 123456 is refused before conversion. On false, out may already hold the rejected number.
bool ParsePort(const std::string& s, int& out) {
  if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoi(s);
  return out >= 1 && out <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string config;
  std::string portFlag;
  bool printPort = false;
  std::string clockFlag;
  // A flag that takes a value consumes the next argument as well. With that argument absent or
  // empty, the flag itself is reported as bad. A repeated flag keeps its last value.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--print-port") {
      printPort = true;
    } else if ((a == "--port" || a == "--config" || a == "--clock") && i + 1 < args.size() && !args[i + 1].empty()) {
      (a == "--port" ? portFlag : a == "--config" ? config : clockFlag) = args[++i];
    } else {
      std::fprintf(stderr, "boss-ladder-server: bad argument %s (see --help)\n", plat::PrintableArg(a).c_str());
      return 2;
    }
  }

  std::string why;
  std::string shipped = plat::Config::DefaultPath();
  // Missing defaults only cause a message, but a file named with --config must load. It is merged
  // second so that its values win.
  if (!plat::Config::LoadDefaults(shipped, &why))
    std::fprintf(stderr, "boss-ladder-server: no shipped configuration (%s %s); using built-in defaults\n",
                 plat::PrintableArg(shipped).c_str(), why.c_str());
  if (!config.empty() && !plat::Config::Merge(config, &why)) {
    std::fprintf(stderr, "boss-ladder-server: cannot read the configuration %s: %s\n",
                 plat::PrintableArg(config).c_str(), why.c_str());
    return 2;
  }
  int port = 0;
  // The configured port is turned into text so that both sources pass through ParsePort: a 0 from
  // the configuration is refused just as --port 0 is.
  std::string portText = portFlag.empty() ? std::to_string(plat::Config::GetInt("services.port", 0, 1, 65535)) : portFlag;
  if (!ParsePort(portText, port)) {
    std::fprintf(stderr, "boss-ladder-server: the port must be a whole number from 1 to 65535, not %s\n",
                 plat::PrintableArg(portText).c_str());
    return 2;
  }
  if (printPort) {
    std::printf("%d\n", port);
    return 0;
  }

  // Handle the stop signals on this thread only: block them before any
  // server thread exists so every thread inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  boss::ServicesOptions options;
  options.versionText = plat::Config::GetString("version.text", BOSS_VERSION);
  if (!clockFlag.empty()) {
    const auto at = boss::FixedClockAt(clockFlag);
    if (!at) {
      std::fprintf(stderr, "boss-ladder-server: --clock takes whole seconds since 1970 up to %lld, not %s\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                              std::chrono::system_clock::duration::max())
                                              .count()),
                   plat::PrintableArg(clockFlag).c_str());
      return 2;
    }
    // A clock that stands still lets a player or a test step the calendar
    // days exactly, one launch at a time.
    options.now = [at = *at] { return at; };
  }
  boss::ServicesServer server(options);
  if (server.Start(port) < 0) {
    std::fprintf(stderr, "boss-ladder-server: cannot listen on 127.0.0.1:%d (in use?)\n", port);
    return 1;
  }
  std::printf("boss-ladder-server: listening on 127.0.0.1:%d\n", port);
  // Output to a pipe is normally buffered in full, so without the flush a program waiting for this
  // line would see nothing until the server stops.
  std::fflush(stdout);

  int sig = 0;
  // Needs the signals blocked, as they are above: one that arrived during startup stays pending
  // and is taken here. No signal handler runs, so stopping and printing happen in ordinary thread
  // context.
  sigwait(&stopSignals, &sig);
  server.Stop();
  std::printf("boss-ladder-server: stopped\n");
  return 0;
}
