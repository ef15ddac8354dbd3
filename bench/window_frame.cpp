// One window frame (the engine's frame, then the software renderer bringing
// the canvas up to date on the dummy video driver) of 150 captions, with
// every caption rewritten each frame with the text it already shows, against
// the same frame with none rewritten: an unchanged caption must cost next to
// nothing. The third row changes every caption every frame, so the whole
// canvas is painted again (texts cached, two contents taking turns).
// Then the window frame of the whole game scene with the whole party
// summoned (the most sprites on screen), or with the attribute tree open
// (the most icons), drawn with the pictures against the same frame drawn
// with the placeholder shapes (no picture folder); and the first frame a
// new window draws (every picture rasterised, every text laid out), which
// the pictures add to the start-up.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game_fixture.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

constexpr int kRows = 150;
constexpr int kW = 450, kH = 1000;

class SameCaption : public plat::Component {
  BOSS_COMPONENT(SameCaption)
 public:
  plat::Text* text = nullptr;
  std::string caption;
  void Update() override { text->SetText(caption); }
};

class TwoCaptions : public plat::Component {
  BOSS_COMPONENT(TwoCaptions)
 public:
  plat::Text* text = nullptr;
  std::string captions[2];
  int next = 0;
  void Update() override { text->SetText(captions[next ^= 1]); }
};

enum class Rewrite { None, Same, Changed };

void Frames(benchmark::State& state, Rewrite rewrite) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  plat::Log::SetEcho(false);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no dummy video driver");
    return;
  }
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("bench", [rewrite](plat::Scene& s) {
    for (int i = 0; i < kRows; ++i) {
      auto* o = s.CreateUI("row" + std::to_string(i));
      o->SetBox(0, static_cast<float>(i) * 16, 1080, 16);
      auto* t = o->AddComponent<plat::Text>();
      t->fontSize = 14;
      t->SetText("Gold " + std::to_string(i * 1234));
      if (rewrite == Rewrite::Same) {
        auto* w = o->AddComponent<SameCaption>();
        w->text = t;
        w->caption = t->text();
      } else if (rewrite == Rewrite::Changed) {
        auto* w = o->AddComponent<TwoCaptions>();
        w->text = t;
        w->captions[0] = t->text();
        w->captions[1] = "Gold " + std::to_string(i * 1234 + 1);
      }
    }
  });
  e.LoadScene("bench");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    state.SkipWithError("no software renderer");
  } else {
    auto renderer = std::make_unique<plat::Renderer>(sdl);
    for (auto _ : state) {
      e.Frame(1.f / 60.f);
      renderer->Draw(kW, kH);
      SDL_RenderFlush(sdl);
    }
    renderer.reset();
    SDL_DestroyRenderer(sdl);
  }
  if (surface) SDL_FreeSurface(surface);
  e.Reset();
}

void BM_WindowFrameCaptionsRewrittenUnchanged(benchmark::State& state) { Frames(state, Rewrite::Same); }
BENCHMARK(BM_WindowFrameCaptionsRewrittenUnchanged)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameNoCaptionRewritten(benchmark::State& state) { Frames(state, Rewrite::None); }
BENCHMARK(BM_WindowFrameNoCaptionRewritten)->Unit(benchmark::kMicrosecond);

void BM_WindowFrameEveryCaptionChanged(benchmark::State& state) { Frames(state, Rewrite::Changed); }
BENCHMARK(BM_WindowFrameEveryCaptionChanged)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 with the pictures, 0 with the placeholders.
void GameFrames(benchmark::State& state, bool tree, bool first = false) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  plat::Log::SetEcho(false);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no dummy video driver");
    return;
  }
  const bool pictures = state.range(0) != 0;
  plat::PictureFolder::Use(pictures ? "" : "/nonexistent/boss-ladder-pictures");
  if (pictures && plat::PictureFolder::Path().empty()) {
    state.SkipWithError("this build has no pictures");
    return;
  }
  plat::Engine& e = plat::Engine::Get();
  bool ready = benchgame::LaunchGame() && benchgame::SummonWholeParty();
  if (ready && tree) ready = e.Click("TabButton3") && e.Click("SkillTreeButton") && e.Click("RuneNode3");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!ready || !sdl) {
    state.SkipWithError(ready ? "no software renderer" : "the game scene could not be set up");
  } else {
    auto renderer = std::make_unique<plat::Renderer>(sdl);
    for (auto _ : state) {
      if (first) renderer = std::make_unique<plat::Renderer>(sdl);
      e.Frame(benchgame::kDt);
      renderer->Draw(kW, kH);
      SDL_RenderFlush(sdl);
    }
    renderer.reset();
    SDL_DestroyRenderer(sdl);
  }
  if (surface) SDL_FreeSurface(surface);
  benchgame::CleanUp();
  plat::PictureFolder::Use("");
}

void BM_WindowFrameGameFullParty(benchmark::State& state) { GameFrames(state, false); }
BENCHMARK(BM_WindowFrameGameFullParty)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WindowFirstFrameGameFullParty(benchmark::State& state) { GameFrames(state, false, true); }
BENCHMARK(BM_WindowFirstFrameGameFullParty)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WindowFrameGameAttributeTree(benchmark::State& state) { GameFrames(state, true); }
BENCHMARK(BM_WindowFrameGameAttributeTree)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
