// The racing AI car template ("Coches_IA_Versus/Coche_IA_0"), which the race set-up puts on
// the grid four times, and the four body paints ("MaterialesIA/Coche_IA_0" to _3) that tell
// the opponents apart.
#pragma once

#include <array>

namespace platform {
class Scene;
class SceneObject;
class WheelCollider;
}  // namespace platform

class EfectosCocheIA;
class ParametrosCocheIA;

class CocheIA {
 public:
  static constexpr const char* kPlantilla = "Coches_IA_Versus/Coche_IA_0";
  static constexpr std::array<const char*, 4> kMateriales = {"MaterialesIA/Coche_IA_0", "MaterialesIA/Coche_IA_1",
                                                             "MaterialesIA/Coche_IA_2", "MaterialesIA/Coche_IA_3"};
  // The name the route builder gives the first waypoint of the race's route.
  static constexpr const char* kPrimerWaypoint = "WaypointRutaIA_0";

  // The physics car every AI template is built on: the coupé body painted with `material`,
  // its four physics wheels and their set-up, the detailed and the simple wheel models, the
  // shadow and the drift smoke. The driver is the template's own.
  struct Chasis {
    platform::SceneObject* coche = nullptr;
    std::array<platform::WheelCollider*, 4> ruedas{};  // front right, front left, rear right, rear left
    ParametrosCocheIA* parametros = nullptr;
    EfectosCocheIA* efectos = nullptr;
    platform::SceneObject* ruedas_alta_calidad = nullptr;
    platform::SceneObject* ruedas_baja_calidad = nullptr;
  };
  // The local height its driver moves the centre of mass to: 0.4 m above the road.
  static constexpr float kAlturaCentroDeMasa = 0.4f;
  static constexpr float kLargo = 4.45f, kAncho = 1.88f, kAlto = 1.28f;  // m

  static Chasis ConstruirChasis(platform::Scene& scene, const char* nombre, const char* tag, const char* material);
  static void Registrar();
};
