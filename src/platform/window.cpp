#include "platform/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/types.h"

namespace plat {

namespace {
// Of the usable area, this share is left free on each side.
constexpr double kWindowMarginShare = 0.05;
}  // namespace

WindowRect FitWindow(const WindowRect& usable) {
  if (usable.w <= 0 || usable.h <= 0) return {usable.x, usable.y, kFallbackWindowWidth, kFallbackWindowHeight};
  const double roomW = std::floor(usable.w * (1 - 2 * kWindowMarginShare));
  const double roomH = std::floor(usable.h * (1 - 2 * kWindowMarginShare));
  const double cw = kCanvasWidth, ch = kCanvasHeight;
  double h = std::min(roomH, std::floor(roomW * ch / cw));
  double w = std::min(roomW, std::round(h * cw / ch));
  WindowRect r;
  r.w = std::max(1, static_cast<int>(w));
  r.h = std::max(1, static_cast<int>(h));
  r.x = usable.x + (usable.w - r.w) / 2;
  r.y = usable.y + (usable.h - r.h) / 2;
  return r;
}

namespace {

constexpr float kMaxFrameSeconds = 0.1f;

// Milliseconds since this process started (the kernel's start time, to its
// clock tick), or -1 when the system does not say.
double MillisSinceLaunch() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char buf[1024];
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  // The name in parentheses may hold spaces; the fields after it do not.
  const char* p = std::strrchr(buf, ')');
  if (!p) return -1;
  unsigned long long start = 0;
  // Field 22 (start time) is the 20th after the name.
  if (std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                  &start) != 1)
    return -1;
  long ticks = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(ticks);
}
constexpr int kDefaultFrameRate = 60;

bool IsScreenless(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool ExplicitDriver() {
  const char* v = std::getenv("SDL_VIDEODRIVER");
  return v && *v;
}

int NoDisplay(const char* what) {
  std::fprintf(stderr, "boss-ladder: no display available (%s: %s); run with --headless for a run without a window\n",
               what, SDL_GetError());
  return 2;
}

// Starts SDL's video and makes sure it can show a window on a screen; 0 when
// it can (the video stays started), else 2 after the one line saying why.
int StartScreen() {
  // With no display named at all, asking SDL would only add the display
  // libraries' own complaints before this line.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!ExplicitDriver() && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return NoDisplay("environment");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay("video");
  const char* what = nullptr;
  if (SDL_GetNumVideoDisplays() < 1) {
    what = "displays";
  } else if (IsScreenless(SDL_GetCurrentVideoDriver()) && !ExplicitDriver()) {
    // Without a display SDL falls back to its offscreen driver, which would
    // run an invisible window for ever. Only an explicit choice (tests pick
    // the dummy driver) may run without a screen.
    SDL_SetError("only the offscreen video driver is available");
    what = "video";
  }
  if (!what) return 0;
  int rc = NoDisplay(what);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return rc;
}

class WindowLoop {
 public:
  explicit WindowLoop(const WindowOptions& o) : opts_(o) {}
  ~WindowLoop() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  int Run() {
    if (int rc = StartScreen()) return rc;
    videoStarted_ = true;
    WindowRect place = Placement();
    window_ = SDL_CreateWindow(opts_.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) return NoDisplay("window");
    // The software renderer draws into the window's surface. Without this
    // SDL would show that surface through an OpenGL texture, which on a
    // machine without a graphics card loads a whole software OpenGL (tens of
    // megabytes, a long start) and costs more per frame than the drawing;
    // the plain X11 image path is as fast where a card exists. The
    // environment variable still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    vsync_ = Time::vSyncCount > 0;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) return NoDisplay("renderer");
    SDL_RendererInfo info{};
    bool software = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // The software renderer draws on the window's own surface; the others on
    // textures of their own, where the usual format serves.
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, software ? SDL_GetWindowPixelFormat(window_)
                                                                  : uint32_t{SDL_PIXELFORMAT_ARGB8888});

    Engine& engine = Engine::Get();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    double nextFrame = 0;  // seconds since start
    while (true) {
      if (!PollEvents()) break;  // the player closed the window
      Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - start) / freq;
      // The first frame is always shown, so "--seconds 0" is one frame.
      if (opts_.seconds >= 0 && frames_ > 0 && elapsed >= opts_.seconds) {
        Finish();
        return 0;
      }
      if (engine.quitting()) break;
      float dt = static_cast<float>(static_cast<double>(now - last) / freq);
      last = now;
      engine.Frame(std::clamp(dt, 1e-4f, kMaxFrameSeconds));
      ++frames_;
      if (engine.quitting()) break;
      // Out of sight only the drawing stops; the limiter keeps the frames
      // at their rate.
      if (!OutOfSight()) Present();
      nextFrame = Limit(start, freq, nextFrame);
    }
    Finish();
    return 0;
  }

 private:
  // Explicit sizes open centred on the first display; else the window fits
  // that display's usable area.
  WindowRect Placement() const {
    if (opts_.width > 0 && opts_.height > 0) {
      return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), opts_.width,
              opts_.height};
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      Log::Warning(std::string("window: the display's usable area is unknown (") + SDL_GetError() +
                   "); opening at the default size");
      return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
              kFallbackWindowWidth, kFallbackWindowHeight};
    }
    return FitWindow({usable.x, usable.y, usable.w, usable.h});
  }

  // Minimised or hidden: the game plays on but is told, so it saves as a
  // game sent to the background does. The window's flags follow its events.
  bool OutOfSight() {
    bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (hidden != paused_) Engine::Get().NotifyPause(paused_ = hidden);
    return hidden;
  }

  // False when the window was closed.
  bool PollEvents() {
    Engine& engine = Engine::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) engine.PointerDown(ToCanvas(e.button.x, e.button.y));
          if (e.button.button == SDL_BUTTON_RIGHT) engine.PointerDown(ToCanvas(e.button.x, e.button.y), 1);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) engine.PointerUp(ToCanvas(e.button.x, e.button.y));
          if (e.button.button == SDL_BUTTON_RIGHT) engine.PointerUp(ToCanvas(e.button.x, e.button.y), 1);
          break;
        case SDL_MOUSEMOTION:
          engine.PointerMove(ToCanvas(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEWHEEL: {
          float amount = e.wheel.preciseY;
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
          if (amount != 0) engine.Scroll(ToCanvas(e.wheel.mouseX, e.wheel.mouseY), amount);
          break;
        }
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE) engine.KeyDown(KeyEscape);
          if (e.key.keysym.sym == SDLK_AC_BACK) engine.KeyDown(KeyBack);
          if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) engine.KeyDown(static_cast<int>(e.key.keysym.sym));
          break;
        case SDL_WINDOWEVENT:
          OnWindowEvent(e.window.event);
          break;
        default:
          break;
      }
    }
    return true;
  }

  void OnWindowEvent(Uint8 ev) {
    Engine& engine = Engine::Get();
    switch (ev) {
      // What the window showed may be gone.
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (renderer_) renderer_->RepaintAll();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (focused_) engine.NotifyFocus(focused_ = false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!focused_) engine.NotifyFocus(focused_ = true);
        break;
      default:
        break;
    }
  }

  Vec2 ToCanvas(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return CanvasView::For(w, h).ToCanvas(static_cast<float>(x), static_cast<float>(y));
  }

  void OutputSize(int* w, int* h) const {
    if (SDL_GetRendererOutputSize(sdlRenderer_, w, h) != 0) SDL_GetWindowSize(window_, w, h);
  }

  void Present() {
    bool wantVsync = Time::vSyncCount > 0;
    if (wantVsync != vsync_) {
      vsync_ = wantVsync;
      SDL_RenderSetVSync(sdlRenderer_, vsync_ ? 1 : 0);
    }
    int w = 0, h = 0;
    OutputSize(&w, &h);
    // A frame where nothing changed is not shown again.
    if (!renderer_->Draw(w, h)) return;
    SDL_RenderPresent(sdlRenderer_);
    if (!shown_) {
      shown_ = true;
      double ms = MillisSinceLaunch();
      if (ms >= 0) Log::Info("window: first frame on screen " + std::to_string(std::lround(ms)) + " ms after launch");
    }
  }

  // Sleeps until the next frame is due; returns when that is. A late frame
  // moves the schedule instead of racing to catch up.
  double Limit(Uint64 start, double freq, double nextFrame) {
    int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : kDefaultFrameRate;
    double period = 1.0 / fps;
    double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
    nextFrame += period;
    if (nextFrame < now - period) nextFrame = now;
    double wait = nextFrame - now;
    if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
    return nextFrame;
  }

  void Finish() {
    if (!opts_.screenshot.empty()) {
      int w = 0, h = 0;
      OutputSize(&w, &h);
      if (WriteScreenshot(opts_.screenshot, w, h)) Log::Info("screenshot written to " + opts_.screenshot);
    }
    // Also when the game asked to quit itself: its quit-time saves must run,
    // and reach the cloud copy.
    Engine::Get().NotifyQuit();
    FinishExitWork();
  }

  WindowOptions opts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool shown_ = false;
  uint64_t frames_ = 0;
};

}  // namespace

int CheckDisplay() { return StartScreen(); }

int RunWindow(const WindowOptions& o) {
  WindowLoop loop(o);
  return loop.Run();
}

}  // namespace plat
