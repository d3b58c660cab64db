/*
 * Moves a challenge group's placement points onto a course traced over the scenario's roads.
 * OnCreate picks the network, traces the course into recorrido_ and then hands it to the three
 * placing methods, which only read it. The start and grid points are looked up by name among
 * existing children, while checkpoint points and AI waypoints are created here.
 */
#include "world/RecorridoDesafio.h"

#include <string>
#include <vector>

#include "ai/Waypoint.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "race/ConfiguradorPartida.h"
#include "race/GestionCheckPoints.h"
#include "state/VariablesGlobales.h"
#include "world/RedMundo.h"
#include "world/RutaIA.h"

using platform::Transform;

namespace {

// Accepts null, so a group that lacks one of the named points simply skips it.
void Colocar(Transform* punto, const PuntoRecorrido& p) {
  if (punto) punto->SetPositionAndRotation(p.posicion, p.Rotacion());
}

}  // namespace

// The scenario as the rest of the race scene reads it (an address outside the catalogue is
// played in the city).
void RecorridoDesafio::OnCreate() {
  const bool libre = indice < 0;
  const TipoEscenarioDesafio escenario =
      libre ? VariablesGlobales::tipo_escenario_modo_libre : VariablesGlobales::GetEscenarioDesafio(clase, indice);
  const RedViaria red = RedMundo::DelEscenario(escenario, gestionador);
  // Both early returns come before anything is moved, so the scene's own points stay as they were.
  if (red.Vacia()) return;
  recorrido_ = libre ? TrazadoRecorrido::Trazar(red, 0, 0, TipoModoDesafio::libre, 0)
                     : TrazadoRecorrido::TrazarDesafio(red, clase, indice);
  if (recorrido_.Vacio()) return;
  ColocarSalida();
  if (Transform* t = transform().Find("GestionCheckPointsRecorrido")) {
    if (auto* checkpoints = t->object().GetComponent<GestionCheckPoints>()) ColocarCheckpoints(*checkpoints);
  }
  // The test on libre comes first so that a negative index is not used to look up a mode.
  if (!libre && VariablesGlobales::GetModoDesafio(clase, indice) == TipoModoDesafio::versus) ColocarRuta(red);
}

void RecorridoDesafio::ColocarSalida() const {
  Colocar(transform().Find("PuntoInstanciarPlayer"), recorrido_.salida);
  // The grid by pace, as qualifying would set it: fewer opponents to pass for the stronger.
  for (size_t hueco = 0; hueco < recorrido_.parrilla_ia.size() && hueco < ConfiguradorPartida::kOrdenPotencia.size(); ++hueco) {
    // Grid slot and opponent number differ: if kOrdenPotencia began with 3, PuntoInstanciarIA3
    // would take parrilla_ia[0]. The loop stops at the shorter of the two lists.
    const int i = ConfiguradorPartida::kOrdenPotencia[hueco];
    Colocar(transform().Find("PuntoInstanciarIA" + std::to_string(i)), recorrido_.parrilla_ia[hueco]);
  }
}

void RecorridoDesafio::ColocarCheckpoints(GestionCheckPoints& checkpoints) const {
  // The list is replaced, not extended; its order becomes the order of checkpoints along the
  // course.
  checkpoints.puntos_intsanciar_checkpoints.clear();
  checkpoints.longitud_recorrido = recorrido_.longitud;
  for (size_t k = 0; k < recorrido_.checkpoints.size(); ++k) {
    platform::SceneObject* punto =
        platform::Objects::Create("PuntoCheckpoint_" + std::to_string(k), &checkpoints.object());
    Colocar(&punto->transform(), recorrido_.checkpoints[k]);
    checkpoints.puntos_intsanciar_checkpoints.push_back(&punto->transform());
  }
}

// The waypoints are wired while their holder is switched off, so that each one wakes
// knowing its successor and turns to face it.
void RecorridoDesafio::ColocarRuta(const RedViaria& red) const {
  const std::vector<PuntoRutaIA> ruta = RutaIA::Trazar(red, recorrido_);
  // Besides skipping an empty holder, this guarantees that `anterior` is set after the loop.
  if (ruta.empty()) return;
  platform::SceneObject* raiz = platform::Objects::Create(kRuta, &object());
  raiz->SetActive(false);
  Waypoint* anterior = nullptr;
  for (size_t k = 0; k < ruta.size(); ++k) {
    platform::SceneObject* punto = platform::Objects::Create(RutaIA::NombreWaypoint(k), raiz);
    Colocar(&punto->transform(), ruta[k].punto);
    auto* waypoint = punto->AddComponent<Waypoint>();
    waypoint->waypoint_punto_frenada = ruta[k].punto_frenada;
    waypoint->tipo_frenada = ruta[k].tipo_frenada;
    // Links backwards: each pass gives the previous waypoint its successor, so the last one gets
    // no `next` here and is marked final instead.
    if (anterior) anterior->next = waypoint;
    anterior = waypoint;
  }
  anterior->waypoint_final = true;
  raiz->SetActive(true);
}
