// The cost of the city traffic: one frame of a free drive in the city with every traffic
// block switched on (their distance switches held off), against the same frame with the
// traffic group off; the difference is what the traffic adds to a frame.
#include <benchmark/benchmark.h>

#include "ai/BloqueIA.h"
#include "ai/GestionIA.h"
#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "platform/input/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "race/GestionadorDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_FrameCiudad(benchmark::State& state) {
  const bool trafico = state.range(0) != 0;
  platform::Log::SetQuiet(true);
  platform::Preferences::Install(nullptr);
  platform::Screen::SetSize(1280, 720);
  RegisterContent();
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::uno;
  VariablesGlobalesCoches::coche_seleccionado = 0;
  platform::Engine engine;
  engine.LoadScene(EscenaCiudad::kNombre);
  engine.Frame(kFrame);  // the blocks fill their spawn points
  platform::SceneObject* grupo = engine.scene().FindComponent<GestionadorDesafios>()->ia_ciudad;
  int coches = 0;
  for (GestionIA* g : grupo->GetComponentsInChildren<GestionIA>(true)) {
    g->SetEnabled(false);
    g->bloque_ia_ciudad->SetActive(true);
    coches += g->script_bloque_ia_ciudad->GetNumeroCochesIA();
  }
  grupo->SetActive(trafico);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["cars"] = trafico ? coches : 0;
}
BENCHMARK(BM_FrameCiudad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
