// The big-number formatter, called for every amount on screen every frame.
#include <benchmark/benchmark.h>

#include "platform/os.h"
#include "platform/ui.h"
#include "text/strscript.h"

namespace {

const double kValues[] = {0, 999, 1500, 12345.678, 2.5e9, 1.7e38, 9.99e99, 1.2e300};

void BM_Returned(benchmark::State& state) {
  plat::Os::SetCultureOverride("en-US");
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StrScript::StringTransformation(kValues[i++ & 7]));
}
BENCHMARK(BM_Returned);

void BM_IntoText(benchmark::State& state) {
  plat::Os::SetCultureOverride("ru-RU");
  plat::Text text;
  size_t i = 0;
  for (auto _ : state) {
    StrScript::StringTransformation("Gold: ", &text, kValues[i++ & 7], " / s");
    benchmark::DoNotOptimize(text.text().data());
  }
}
BENCHMARK(BM_IntoText);

}  // namespace
