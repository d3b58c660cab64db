// A road of an authored world's table, from end to end: the builder gets it as stretches cut
// where other roads join it.
#pragma once

#include <span>
#include <vector>

#include "content/world/ConstructorModulo.h"
#include "world/PlanoMiniMapa.h"

struct ViaMundo {
  float x0, z0, x1, z1;
  std::vector<float> cortes;  // along its longer axis; those off the road are ignored
  TipoSuperficie superficie = TipoSuperficie::asfalto;
  float ancho = modulo::kAnchoCalle;

  // Every road of the table as the builder's stretches, in order.
  static std::vector<Calle> Calles(std::span<const ViaMundo> vias);
};

// How high an authored world's boundary stops a car, whatever it shows (Edificio::alto_colision).
constexpr float kAltoBorde = 25;  // m

// An authored world's tables for the module builder, filled in by the world.
struct TablasMundo {
  std::vector<Zona> terreno;
  std::vector<Calle> calles;
  std::vector<Zona> zonas;
  std::vector<Edificio> edificios;
  std::vector<Grua> gruas;  // none where the world has no cranes
  std::vector<PlanoMiniMapa::Mancha> plano;  // what the minimap shows beyond the tables above
};

// Registers an authored world's module template under `ruta` once: its tables are made by
// `crear` on the first call and kept for as long as the template may be built.
void RegistrarMundo(const char* ruta, const char* nombre, TablasMundo (*crear)(), std::span<const Rampa> rampas,
                    std::span<const Punto> items);
// The tables registered under `ruta`, or null.
const TablasMundo* TablasRegistradas(const char* ruta);
// The minimap's patches of a world: its grass, dirt yards and water, its buildings, then
// the world's own patches.
std::vector<PlanoMiniMapa::Mancha> ManchasPlano(const TablasMundo& tablas);

// A building in a block's own coordinates: metres from the block's south-west corner.
struct PiezaMundo {
  float u0, v0, u1, v1, alto;
  Estilo estilo;
  int color;
};
