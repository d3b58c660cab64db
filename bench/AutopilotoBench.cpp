// The autopilot's sweep: every time trial and race of the catalogue in all six scenarios, driven by the autopilot with car 0 of the challenge's class and no
// upgrades, in simulated time. Each row reports the course (its length along the roads
// against the catalogue's d0 + d1), the time limit, the time used, the stars and whether
// the race was finished, and how many game seconds it simulates per second. Slow (a couple
// of seconds of wall time per race in a release build): run it on its own with
// --benchmark_filter=Autopiloto.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "autopiloto/Autopiloto.h"
#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/store/Preferences.h"
#include "race/GameLogic.h"
#include "race/InformeCarrera.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "world/RecorridoDesafio.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// However it goes, a race is given up at three times its time limit and a minute more.
constexpr double kVecesLimite = 3;
constexpr double kMargen = 60;
constexpr double kTopeCarrera = 300;  // a race has no limit: five minutes

struct Desafio {
  TipoClase clase;
  int indice;
  FilaDesafio fila;
};

const std::vector<Desafio>& Desafios() {
  static const std::vector<Desafio> lista = [] {
    std::vector<Desafio> l;
    for (TipoClase clase : {TipoClase::uno, TipoClase::dos, TipoClase::tres}) {
      for (int i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
        const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, i);
        if (fila && fila->modo != TipoModoDesafio::libre) {
          l.push_back({clase, i, *fila});
        }
      }
    }
    return l;
  }();
  return lista;
}

void Preparar(const Desafio& c) {
  setenv("ALSOFT_DRIVERS", "null", 0);  // the race's sounds play into silence
  platform::Log::SetQuiet(true);
  platform::Preferences::Install(nullptr);
  platform::Screen::SetSize(1280, 720);
  platform::Input::Reset();
  RegisterContent();
  VariablesGlobales::tipo_modo_desafio = c.fila.modo;
  VariablesGlobalesCoches::tipo_clase_seleccionada = c.clase;
  VariablesGlobalesCoches::coche_seleccionado = 0;
  VariablesGlobales::desafio_activo = c.indice;
  platform::Random::Seed(1);  // each row as `zorvek --seed 1` plays it, whatever ran before
}

void BM_AutopilotoDesafio(benchmark::State& state) {
  const Desafio& c = Desafios()[static_cast<size_t>(state.range(0))];
  state.SetLabel(std::string("class ") + std::to_string(static_cast<int>(c.clase) + 1) + " challenge " +
                 std::to_string(c.indice) + " scenario " + std::to_string(static_cast<int>(c.fila.escenario)) +
                 (c.fila.modo == TipoModoDesafio::versus ? " race" : ""));
  for (auto _ : state) {
    Preparar(c);
    platform::Engine engine;
    Autopiloto autopiloto;
    autopiloto.Conducir(engine);
    engine.LoadScene(EscenaCiudad::kNombre);
    engine.Frame(kFrame);
    platform::Handle<GameLogic> reglas = engine.scene().FindComponent<GameLogic>();
    const RecorridoDesafio* recorrido = engine.scene().FindComponent<RecorridoDesafio>();
    const InformeCarrera* informe = engine.scene().FindComponent<InformeCarrera>();
    state.counters["course_m"] = recorrido ? recorrido->GetRecorrido().longitud : 0;
    state.counters["d0_d1_m"] = c.fila.distancia_0 + c.fila.distancia_1;
    state.counters["limit_s"] = reglas ? reglas->tiempo_crono : 0;
    const double limite = reglas ? reglas->tiempo_crono : 0;
    const double tope = limite > 0 ? limite * kVecesLimite + kMargen : kTopeCarrera;
    while (reglas && !reglas->GetFinalCarrera() && engine.time().game_time < tope) engine.Frame(kFrame);
    const bool terminada = reglas && reglas->GetFinalCarrera() && !reglas->GetCarreraAbandonada();
    state.counters["finished"] = terminada ? 1 : 0;
    state.counters["driven_m"] = informe ? informe->DistanciaRecorrida() : 0;
    state.counters["used_s"] = VariablesGlobales::tiempo_empleado_desafio;
    state.counters["stars"] = VariablesGlobales::estrellas_conseguidas_desafio;
    // Game seconds simulated per second of this run (scene load included): run it pinned to
    // one core (taskset -c 0) for the headless speed of a race.
    state.counters["sim_s_per_s"] = benchmark::Counter(engine.time().game_time, benchmark::Counter::kIsRate);
  }
}
BENCHMARK(BM_AutopilotoDesafio)
    ->DenseRange(0, static_cast<int>(Desafios().size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
