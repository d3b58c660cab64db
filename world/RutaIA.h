// The route the AI cars drive in a race: points along the course's centre line from just
// ahead of the start grid through every checkpoint to the finish. A car takes the next
// point once it is 30 m from the one it aims at, so the points stand close (closer still
// in bends, and on every turn), and those approaching and in a sharp bend are braking
// points, the harder the sharper the bend. The same course always gives the same route.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/Tipos.h"
#include "world/RedViaria.h"
#include "world/TrazadoRecorrido.h"

struct PuntoRutaIA {
  PuntoRecorrido punto;  // facing along the route
  bool punto_frenada = false;
  TipoFrenada tipo_frenada = TipoFrenada::leve;
};

class RutaIA {
 public:
  static constexpr const char* kPrefijoWaypoint = "WaypointRutaIA_";
  static constexpr float kPaso = 20;            // metres between points on a straight
  static constexpr float kPasoCurva = 8;        // ... near a bend
  static constexpr float kDelanteParrilla = 10;  // the first point, ahead of the grid's front car
  static constexpr float kVentanaCurva = 40;    // metres over which a bend's turn is measured
  // Metres before a bend that its braking starts: a car coming off a long straight at full
  // speed needs about this long to get down to the bend (at 50 m it ran wide and turned back).
  static constexpr float kAproximacion = 120;
  // Metres past a bend that its braking holds: a car aims at a point 30 m or more ahead, so
  // with braking points only up to the bend it was back on the gas before turning in, and
  // the stronger cars ran wide out of every right angle.
  static constexpr float kSalidaCurva = 35;

  // Empty without a course, or when the course's nodes are not joined by roads of `red`.
  static std::vector<PuntoRutaIA> Trazar(const RedViaria& red, const Recorrido& recorrido);
  // How hard to brake for a bend that turns `grados` within kVentanaCurva; none for a gentle one.
  static std::optional<TipoFrenada> Frenada(float grados);
  // The name of the scene object of point `k`; the AI cars start from point 0.
  static std::string NombreWaypoint(size_t k) { return kPrefijoWaypoint + std::to_string(k); }
};
