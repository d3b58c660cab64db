// A scene for the world tests: built the way a game scene is (objects dormant until the
// build ends, then woken in creation order), with a physics world installed, the world's
// templates registered, simulated time only, and the cross-scene state put back afterwards.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "content/world/MundoGenerado.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/Tipos.h"
#include "tests/state/EstadoGlobalGuardado.h"

namespace mundo {

constexpr double kFrame = 1.0 / 60;

// The three generated maps, named for parameterised tests.
struct Escenario {
  const char* nombre;
  TipoEscenarioDesafio tipo;
};
inline constexpr Escenario kEscenarios[] = {
    {"city", TipoEscenarioDesafio::ciudad},
    {"skeleton_city", TipoEscenarioDesafio::ciudad_esqueleto},
    {"container_depot", TipoEscenarioDesafio::deposito_contenedores},
};

class EscenaMundo {
 public:
  EscenaMundo() {
    setenv("ALSOFT_DRIVERS", "null", 0);  // pick-up sounds play into silence
    platform::Log::SetQuiet(true);
    MundoGenerado::Registrar();
  }

  // Builds the scene with `construir` and wakes it.
  void Cargar(const std::function<void(platform::Scene&)>& construir) {
    platform::Scenes::Register("PRUEBA_MUNDO", [construir](platform::Scene& scene) {
      platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
      construir(scene);
    });
    engine.LoadScene("PRUEBA_MUNDO");
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  platform::Scene& scene() { return engine.scene(); }

 private:
  EstadoGlobalGuardado estado_;

 public:
  platform::Engine engine;
};

// The tag of the first collider a ray meets ("" when it meets none).
inline std::string EtiquetaRayo(platform::Vector3 origen, platform::Vector3 direccion, float distancia,
                                platform::RaycastHit* impacto = nullptr) {
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(origen, direccion, distancia, hit)) return "";
  if (impacto) *impacto = hit;
  return hit.collider->object().Tag();
}

}  // namespace mundo
