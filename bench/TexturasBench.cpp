// The pictures the game draws in code at start-up: the menus', the race HUD's and the driving
// controls'. Each set is drawn the first time it is asked for and kept for the process, so
// each is timed once; run the program a few times for a steadier figure.
#include <benchmark/benchmark.h>

#include "content/PinturasHUD.h"
#include "content/TexturasHUD.h"
#include "content/TexturasMenu.h"

namespace {

template <class Texturas>
void BM_Dibujar(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&Texturas::Get());
}
BENCHMARK(BM_Dibujar<TexturasMenu>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dibujar<TexturasHUD>)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dibujar<PinturasHUD>)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
