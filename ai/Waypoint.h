// A point of an AI route, pointing at the next one: a racing route is a chain ending in a
// final waypoint, a traffic route a closed loop. A waypoint may mark a braking point. Once
// created, a waypoint faces its successor, so its local axes describe the road there:
// forward along the route, x across it (the racing lanes are laid on that x axis).
#pragma once

#include "platform/scene/Component.h"
#include "state/Tipos.h"

class Waypoint : public platform::Component {
 public:
  static constexpr const char* kSinSiguiente =
      "This waypoint is not connected, you need to set the next waypoint!";

  Waypoint* next = nullptr;
  bool waypoint_punto_frenada = false;
  TipoFrenada tipo_frenada = TipoFrenada::leve;
  bool waypoint_final = false;

  bool GetWaypointPuntoFrenada() const { return waypoint_punto_frenada; }
  TipoFrenada GetTipoFrenada() const { return tipo_frenada; }
  bool GetWaypointFinal() const { return waypoint_final; }
  // The following waypoint; the caller makes it its target.
  Waypoint* ActivarSiguienteWaypoint() const { return next; }
  // Faces the successor, the world's up kept up.
  void AlinearWaypoint();

  void OnCreate() override;
};
