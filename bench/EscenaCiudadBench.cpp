// Loading the whole race scene headless, as a race starts: the three generated worlds with
// the chosen map and the authored ones, the challenge's course and gates, the HUD, the rules and the player's car,
// then the first frame. Goal: at most 200 ms. The first load of a process also makes the
// shared meshes and pictures, so it is measured on its own.
#include <benchmark/benchmark.h>

#include "autopiloto/Autopiloto.h"
#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "platform/input/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/store/Preferences.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

struct Partida {
  TipoModoDesafio modo;
  TipoClase clase;
  int desafio;
};

// Free drive in the city, the first city time trial, a skeleton-city and a depot time trial,
// then a time trial in each authored world: the industrial zone, the airport and the port.
constexpr Partida kPartidas[] = {
    {TipoModoDesafio::libre, TipoClase::cuatro, 0},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 0},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::dos, 0},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::dos, 3},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 1},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 7},
    {TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 2},
};

void Preparar(const Partida& p) {
  platform::Log::SetQuiet(true);
  platform::Preferences::Install(nullptr);
  platform::Screen::SetSize(1280, 720);
  RegisterContent();
  VariablesGlobales::tipo_modo_desafio = p.modo;
  VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  VariablesGlobalesCoches::tipo_clase_seleccionada = p.clase;
  VariablesGlobalesCoches::coche_seleccionado = 0;
  VariablesGlobales::desafio_activo = p.desafio;
}

void BM_FirstLoadOfTheRaceScene(benchmark::State& state) {
  Preparar(kPartidas[0]);
  for (auto _ : state) {
    platform::Engine engine;
    engine.LoadScene(EscenaCiudad::kNombre);
    engine.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_FirstLoadOfTheRaceScene)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadRaceSceneAndFirstFrame(benchmark::State& state) {
  Preparar(kPartidas[state.range(0)]);
  platform::Engine engine;
  engine.LoadScene(EscenaCiudad::kNombre);
  for (auto _ : state) {
    engine.LoadScene(EscenaCiudad::kNombre);
    engine.Frame(1.0 / 60);
  }
  state.counters["objects"] = static_cast<double>(engine.scene().ObjectCount());
}
BENCHMARK(BM_LoadRaceSceneAndFirstFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// One frame (one physics step and every script) of the first Class B race in the city once the
// start is given: the player's car driven by the autopilot, four AI cars and the police racing.
void BM_CityRaceFrame(benchmark::State& state) {
  Preparar({TipoModoDesafio::versus, TipoClase::uno, 2});
  platform::Engine engine;
  Autopiloto autopiloto;
  autopiloto.Conducir(engine);
  engine.LoadScene(EscenaCiudad::kNombre);
  constexpr double kFrame = 1.0 / 60;
  while (engine.time().game_time < 10) engine.Frame(kFrame);  // past the start gate, the field strung out
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["still_racing"] = engine.scene().Name() == EscenaCiudad::kNombre ? 1 : 0;
}
// Twenty seconds of racing: well before anyone reaches the line.
BENCHMARK(BM_CityRaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
