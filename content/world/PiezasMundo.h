// The pieces the authored worlds share: their road tables, cut into stretches where other
// roads join, and their props, one mesh per material with static boxes tagged "Muro", built
// once and shown under a world's root.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "content/world/ConstructorModulo.h"
#include "content/world/MaterialesCiudad.h"

namespace platform {
class Mesh;
class Scene;
class SceneObject;
}  // namespace platform

namespace piezas_mundo {

// A road from a to b, cut into stretches where others join it: `cortes` along its longer axis.
struct Via {
  float x0, z0, x1, z1;
  std::vector<float> cortes;
  TipoSuperficie superficie = TipoSuperficie::asfalto;
};

std::vector<Calle> Calles(std::span<const Via> vias);

struct Caja {
  platform::Vector3 centro, tamano;
};

struct Decorado {
  std::vector<std::pair<MaterialCiudad, std::shared_ptr<platform::Mesh>>> mallas;
  std::vector<Caja> muros;
};

// Puts the props under `raiz`, on the worlds' ground; water scrolls.
void Decorar(platform::Scene& scene, platform::SceneObject* raiz, const Decorado& d);

}  // namespace piezas_mundo
