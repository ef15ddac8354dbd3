// One headless frame of a scene of 300 components that rewrite their
// captions every frame, as the game's panels do.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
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

}  // namespace
