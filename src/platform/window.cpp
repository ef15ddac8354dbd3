#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/app.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/time.h"

namespace plat {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;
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
    int w = std::max(1, opts_.width), h = std::max(1, opts_.height);
    window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) return NoDisplay("window");
    vsync_ = Time::vSyncCount > 0;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) return NoDisplay("renderer");
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);

    Engine& engine = Engine::Get();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    double nextFrame = 0;  // seconds since start
    while (true) {
      if (!PollEvents()) break;  // the player closed the window
      Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - start) / freq;
      if (opts_.seconds > 0 && elapsed >= opts_.seconds) {
        Finish();
        return 0;
      }
      if (engine.quitting()) break;
      if (paused_) {
        // A minimised game does not run, as on a phone in the background.
        SDL_WaitEventTimeout(nullptr, 100);
        last = SDL_GetPerformanceCounter();
        continue;
      }
      float dt = static_cast<float>(static_cast<double>(now - last) / freq);
      last = now;
      engine.Frame(std::clamp(dt, 1e-4f, kMaxFrameSeconds));
      if (engine.quitting()) break;
      Present();
      nextFrame = Limit(start, freq, nextFrame);
    }
    Finish();
    return 0;
  }

 private:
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
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!paused_) engine.NotifyPause(paused_ = true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        if (paused_) engine.NotifyPause(paused_ = false);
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
    renderer_->Draw(w, h);
    SDL_RenderPresent(sdlRenderer_);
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
};

}  // namespace

int CheckDisplay() { return StartScreen(); }

int RunWindow(const WindowOptions& o) {
  WindowLoop loop(o);
  return loop.Run();
}

}  // namespace plat
