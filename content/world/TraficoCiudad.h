// The city traffic of the race scene: one traffic block per 2 x 2 modules of the generated
// city or skeleton city, each behind its distance switch, with two or three cars on looped
// routes that circle a block of streets clockwise in the right-hand lane. The routes come
// from the road network of the built map, so they are laid out when the traffic group first
// wakes, after the city is built; the container depot and the authored worlds get none.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "world/RedViaria.h"

namespace platform {
class SceneObject;
}

class TraficoCiudad {
 public:
  static constexpr int kModulosPorBloque = 2;
  static constexpr int kRutasPorBloque = 2;
  // Street blocks whose loop is outside these lengths (metres) are left without traffic:
  // a roundabout's island is too tight, the space round the whole map too wide.
  static constexpr float kVueltaMinima = 150, kVueltaMaxima = 600;
  // Sharper corners than this (degrees of turn) would throw a car off its lane.
  static constexpr float kGiroMaximo = 100;
  static constexpr int kEsquinasMaximas = 6;

  // A loop of the right-hand lane round one street block, clockwise seen from above, at
  // road height: its corners, and the middle of each long side (where cars may start).
  struct Vuelta {
    std::vector<platform::Vector3> puntos;
    std::vector<bool> salida;  // same index: a starting place
  };

  // Gives the (inactive) traffic group of a scene being built the job of laying the
  // traffic out when it first wakes.
  static void Poner(platform::SceneObject& grupo);
  // Every street block of `red` that traffic can circle, in the network's order.
  static std::vector<Vuelta> Vueltas(const RedViaria& red);
  // The blocks, switches, routes and spawn points under `grupo`, for a map of
  // kLadoMapa x kLadoMapa modules centred on `centro`.
  static void Construir(platform::SceneObject& grupo, const RedViaria& red, platform::Vector3 centro);
};
