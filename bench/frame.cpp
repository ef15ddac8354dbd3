// One headless frame of a scene of 300 components that rewrite their
// captions every frame, as the game's panels do; and the destruction of one
// object among many, which should cost the same however large the scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace {

class CaptionWriter : public plat::Component {
  BOSS_COMPONENT(CaptionWriter)
 public:
  plat::Text* text = nullptr;
  int n = 0;
  void Update() override {
    // Same content most frames, a new value now and then.
    text->SetText("Gold " + std::to_string(n / 30));
    ++n;
  }
};

void BM_FrameOf300Components(benchmark::State& state) {
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  e.RegisterScene("bench", [](plat::Scene& s) {
    for (int i = 0; i < 150; ++i) {
      auto* o = s.CreateUI("row" + std::to_string(i));
      o->SetBox(0, static_cast<float>(i) * 16, 1080, 16);
      auto* t = o->AddComponent<plat::Text>();
      o->AddComponent<CaptionWriter>()->text = t;
    }
  });
  e.LoadScene("bench");
  for (auto _ : state) e.Frame(1.f / 60.f);
  e.Reset();
}
BENCHMARK(BM_FrameOf300Components);

// A component that only holds state, as most of a scene's do.
class Mote : public plat::Component {
  BOSS_COMPONENT(Mote)
 public:
  int value = 0;
};

// A scene of N objects; each round destroys one of them (a different one
// each time, from all over the scene) in the frame that carries the
// destruction out, and puts a new one in its place outside the timing. What
// still grows with N is the search and erase of the object among its
// siblings (here the scene's roots) and among the objects of its name.
void BM_DestroyOneAmong(benchmark::State& state) {
  plat::Log::SetEcho(false);
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  const auto n = static_cast<size_t>(state.range(0));
  e.RegisterTemplate("mote", "", [] {
    auto o = std::make_unique<plat::GameObject>("mote");
    o->AddComponent<Mote>();
    return o;
  });
  e.RegisterScene("crowd", [](plat::Scene&) {});
  e.LoadScene("crowd");
  const plat::Template& mote = *e.FindTemplate("mote");
  std::vector<plat::GameObject*> crowd;
  for (size_t i = 0; i < n; ++i) crowd.push_back(e.Instantiate(mote, {}));
  e.Frame(1.f / 60.f);
  size_t next = 0;
  for (auto _ : state) {
    e.Destroy(crowd[next]);
    e.Frame(1.f / 60.f);
    state.PauseTiming();
    crowd[next] = e.Instantiate(mote, {});
    e.Frame(1.f / 60.f);
    next = (next + 7919) % n;  // a prime stride visits every place
    state.ResumeTiming();
  }
  e.Reset();
}
BENCHMARK(BM_DestroyOneAmong)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

// The same frames without a destruction: what a frame of the scene costs alone.
void BM_FrameAmong(benchmark::State& state) {
  plat::Log::SetEcho(false);
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  const auto n = static_cast<size_t>(state.range(0));
  e.RegisterScene("crowd", [n](plat::Scene& s) {
    for (size_t i = 0; i < n; ++i) s.Create("mote")->AddComponent<Mote>();
  });
  e.LoadScene("crowd");
  for (auto _ : state) e.Frame(1.f / 60.f);
  e.Reset();
}
BENCHMARK(BM_FrameAmong)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond);

}  // namespace
