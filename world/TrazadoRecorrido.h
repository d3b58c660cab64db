// Lays a challenge's course out on the road network of a generated map: where the player
// (and in a race the four AI cars) start, the road the course follows and the checkpoint
// gates along it. A time trial runs about d0 metres of fast road and d1 of slow road (dirt,
// jump ramps, narrow lanes, and where those run out, winding streets); a race is a fast
// course of kLongitudCarrera metres. The same network and seed always give the same course.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "state/Tipos.h"
#include "world/RedViaria.h"

// A spot on the road and the way it faces: heading about +y in degrees, 0 along +z, 90 along +x.
struct PuntoRecorrido {
  platform::Vector3 posicion{0};
  float rumbo = 0;

  platform::Quaternion Rotacion() const { return platform::math::Euler(0, rumbo, 0); }
};

struct Recorrido {
  PuntoRecorrido salida;                    // the player's start
  std::vector<PuntoRecorrido> parrilla_ia;  // races: the four grid spots ahead of the player, front first
  // The nodes passed in order: the start lies on the stretch from the first to the second,
  // the last checkpoint on the stretch from the last but one to the last.
  std::vector<int> nodos;
  std::vector<PuntoRecorrido> checkpoints;  // in course order; the last one is the finish
  float longitud = 0;                       // along the roads, from the start through every checkpoint
  float metros_rapidos = 0;                 // of longitud
  float metros_lentos = 0;                  // of longitud: dirt, jump ramps and narrow lanes
  // Of metros_rapidos: winding streets, turning at every junction, laid where the map has
  // no more slow road within reach.
  float metros_sinuosos = 0;

  bool Vacio() const { return checkpoints.empty() && nodos.empty(); }
};

// Challenge `orden` of the `total` played on one map: each starts in its own part of it.
struct ZonaRecorrido {
  int orden = 0;
  int total = 1;
};

class TrazadoRecorrido {
 public:
  static constexpr float kLongitudCarrera = 2800;       // a race against the AI cars
  static constexpr float kLongitudSinDistancias = 600;  // a time trial whose catalogue row gives no distance
  static constexpr float kSeparacionMaxima = 200;       // between consecutive checkpoints, along the road
  static constexpr float kCarril = 4;                   // lane centres from the centre line
  static constexpr float kHuecoParrilla = 6.5f;         // between consecutive cars of the start grid

  // A course (free mode: only a start, on a long straight near the middle of the map).
  // Empty on an empty network.
  static Recorrido Trazar(const RedViaria& red, int d0, int d1, TipoModoDesafio modo, uint32_t semilla,
                          ZonaRecorrido zona = {});
  // The course of a challenge of the catalogue: its mode and distances, its seed and its zone.
  static Recorrido TrazarDesafio(const RedViaria& red, TipoClase clase, int indice);
  // A fixed mix of class and challenge index, so that every challenge has its own course.
  static uint32_t Semilla(TipoClase clase, int indice);
  // The challenge's place among those the catalogue plays on the same map; the whole map
  // for an address outside the catalogue.
  static ZonaRecorrido Zona(TipoClase clase, int indice);
  // Where a car cannot keep its speed.
  static bool Lento(const RedViaria::Tramo& tramo);
};
