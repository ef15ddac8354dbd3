// The big-number formatter, called for every amount on screen every frame.
// "Repeated" cycles through eight values, so from the ninth call on it
// times the per-thread memory of recent texts; "Fresh" gives values of the
// same magnitudes that never repeat, as an amount that changes does, so
// every call formats its number.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/os.h"
#include "platform/ui.h"
#include "text/strscript.h"

namespace {

const double kValues[] = {0, 999, 1500, 12345.678, 2.5e9, 1.7e38, 9.99e99, 1.2e300};
// Zero would repeat whatever it is scaled by: a value below one instead.
const double kFreshValues[] = {0.62, 999, 1500, 12345.678, 2.5e9, 1.7e38, 9.99e99, 1.2e300};

// kFreshValues, scaled a little further on every round: no value comes twice.
class Fresh {
 public:
  double Next() {
    if ((i_ & 7) == 0) scale_ *= 1.0000001;
    return kFreshValues[i_++ & 7] * scale_;
  }

 private:
  size_t i_ = 0;
  double scale_ = 1;
};

void BM_ReturnedRepeated(benchmark::State& state) {
  plat::Os::SetCultureOverride("en-US");
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StrScript::StringTransformation(kValues[i++ & 7]));
}
BENCHMARK(BM_ReturnedRepeated);

void BM_ReturnedFresh(benchmark::State& state) {
  plat::Os::SetCultureOverride("en-US");
  Fresh values;
  for (auto _ : state) benchmark::DoNotOptimize(StrScript::StringTransformation(values.Next()));
}
BENCHMARK(BM_ReturnedFresh);

void BM_IntoTextRepeated(benchmark::State& state) {
  plat::Os::SetCultureOverride("ru-RU");
  plat::Text text;
  size_t i = 0;
  for (auto _ : state) {
    StrScript::StringTransformation("Gold: ", &text, kValues[i++ & 7], " / s");
    benchmark::DoNotOptimize(text.text().data());
  }
}
BENCHMARK(BM_IntoTextRepeated);

void BM_IntoTextFresh(benchmark::State& state) {
  plat::Os::SetCultureOverride("ru-RU");
  plat::Text text;
  Fresh values;
  for (auto _ : state) {
    StrScript::StringTransformation("Gold: ", &text, values.Next(), " / s");
    benchmark::DoNotOptimize(text.text().data());
  }
}
BENCHMARK(BM_IntoTextFresh);

}  // namespace
