// One frame of a busy scene: 10,000 active components with per-frame and per-physics-step
// hooks, at a frame time of one physics step so every frame runs both passes.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace {

class Busy : public platform::Component {
 public:
  float value = 0;
  void OnUpdate() override { value += platform::Time::DeltaTime(); }
  void OnPhysicsStep() override { value *= 0.999f; }
};

void BM_FrameOf10000Components(benchmark::State& state) {
  platform::Engine engine;
  for (int i = 0; i < 10000; ++i) {
    engine.scene().CreateObject("Objeto")->AddComponent<Busy>();
  }
  engine.Frame(0.02);
  for (auto _ : state) engine.Frame(0.02);
  state.counters["steps_per_frame"] =
      static_cast<double>(engine.time().physics_steps) / static_cast<double>(engine.time().frame_count);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
