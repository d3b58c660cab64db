// Building a whole generated world headless, as the race scene does when it loads: the three
// scenario roots and perimeters, the 64 modules of the chosen map with their furniture and
// pick-ups, then the first frame (the physics world takes in every static collider). The
// race scene's load budget is 200 ms; this is the world's share of it. A separate case
// measures one step of a frame once the city stands, and one for joining the road network.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/world/MundoGenerado.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "state/VariablesGlobales.h"
#include "world/GestionadorCiudades.h"

namespace {

MundoGenerado CargarMundo(platform::Engine& engine, TipoEscenarioDesafio escenario) {
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobales::tipo_escenario_modo_libre = escenario;
  MundoGenerado mundo;
  platform::Scenes::Register("BANCO_MUNDO", [&mundo](platform::Scene& scene) {
    platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
    mundo = MundoGenerado::Crear(scene);
  });
  engine.LoadScene("BANCO_MUNDO");
  return mundo;
}

void BM_LoadWorldAndFirstFrame(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  MundoGenerado::Registrar();
  const auto escenario = static_cast<TipoEscenarioDesafio>(state.range(0));
  platform::Engine engine;
  CargarMundo(engine, escenario);  // the first load also makes the shared meshes
  for (auto _ : state) {
    CargarMundo(engine, escenario);
    engine.Frame(1.0 / 60);
  }
  state.counters["objects"] = static_cast<double>(engine.scene().ObjectCount());
  state.counters["components"] = static_cast<double>(engine.scene().ComponentCount());
}
// The very first load of a process also writes every module's meshes once.
void BM_FirstLoadOfTheCity(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  MundoGenerado::Registrar();
  for (auto _ : state) {
    platform::Engine engine;
    CargarMundo(engine, TipoEscenarioDesafio::ciudad);
    engine.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_FirstLoadOfTheCity)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadWorldAndFirstFrame)
    ->Arg(static_cast<int>(TipoEscenarioDesafio::ciudad))
    ->Arg(static_cast<int>(TipoEscenarioDesafio::ciudad_esqueleto))
    ->Arg(static_cast<int>(TipoEscenarioDesafio::deposito_contenedores))
    ->Unit(benchmark::kMillisecond);

void BM_FrameInTheBuiltCity(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  MundoGenerado::Registrar();
  platform::Engine engine;
  CargarMundo(engine, TipoEscenarioDesafio::ciudad);
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(0.02);
}
BENCHMARK(BM_FrameInTheBuiltCity)->Unit(benchmark::kMicrosecond);

void BM_RoadNetworkOfTheCity(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  MundoGenerado::Registrar();
  platform::Engine engine;
  const MundoGenerado mundo = CargarMundo(engine, TipoEscenarioDesafio::ciudad);
  for (auto _ : state) benchmark::DoNotOptimize(mundo.gestionador->GetRedViaria());
  const RedViaria red = mundo.gestionador->GetRedViaria();
  state.counters["nodes"] = static_cast<double>(red.Nodos().size());
  state.counters["stretches"] = static_cast<double>(red.Tramos().size());
}
BENCHMARK(BM_RoadNetworkOfTheCity)->Unit(benchmark::kMillisecond);

}  // namespace
