// The props of an authored world that its module template does not know: one mesh per
// material and the boxes that stop a car, built once and shared by every scene that shows it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/world/MaterialesCiudad.h"
#include "platform/math/Math.h"
#include "state/Tipos.h"

namespace platform {
class Mesh;
class Scene;
class SceneObject;
}  // namespace platform

struct DecoradoMundo {
  struct Caja {
    platform::Vector3 centro, tamano;
  };

  std::vector<std::pair<MaterialCiudad, std::shared_ptr<platform::Mesh>>> mallas;
  std::vector<Caja> muros;

  // Under `raiz`, at the modules' height: "Decorado" with a renderer per mesh and the boxes,
  // tagged "Muro".
  void Poner(platform::Scene& scene, platform::SceneObject* raiz) const;
  // The whole world: the root `nombre` with the RedMundo of `escenario`, the registered
  // template `plantilla` standing where the generated maps stand, and these props.
  platform::SceneObject* Montar(platform::Scene& scene, const char* nombre, TipoEscenarioDesafio escenario,
                                const char* plantilla) const;
};
