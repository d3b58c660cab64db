// How each building style of the generated worlds looks: offices, flats, shops, bare frames,
// half-built blocks, sheds, container stacks and walls, written into the meshes of the
// shared materials. Every style fills its footprint up to its height, which is what its
// collider covers.
#pragma once

#include "content/world/ConstructorModulo.h"
#include "content/world/MallaCiudad.h"

class EstilosEdificio {
 public:
  // The building's meshes, from the ground up (under a block's paving, too, so no gap shows).
  static void Construir(const Edificio& e, MallasPorMaterial& mallas);
  // A tree: trunk and canopy.
  static void Arbol(platform::Vector2 p, int variante, MallasPorMaterial& mallas);
};
