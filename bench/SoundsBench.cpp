#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"

// Every clip is synthesised at start-up, so this is start-up time.
static void BM_SynthesiseSounds(benchmark::State& state) {
  for (auto _ : state) {
    auto made = SynthesiseSounds();
    benchmark::DoNotOptimize(made);
  }
}
BENCHMARK(BM_SynthesiseSounds)->Unit(benchmark::kMillisecond);
