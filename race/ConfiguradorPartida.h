// Puts the cars into a race scene: loads the template of the player's chosen car,
// instantiates it at the start point "PuntoInstanciarPlayer" and sets its engine torque and
// drag divisors from the per-car power table (PotenciasCoches) and the player's upgrade
// levels; in a race against the AI it also places the four opponents at
// "PuntoInstanciarIA0".."3", each with its own name and body colour.
// Does all its work when the scene is created, before any other race logic looks for the
// car tagged "Player".
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Material;
class SceneObject;
}  // namespace platform

class ControlCocheIA;
class ParametrosCoche;

class ConfiguradorPartida : public platform::Component {
 public:
  static constexpr int kNumeroCochesIA = 4;
  static constexpr const char* kPlantillaCocheIA = "Coches_IA_Versus/Coche_IA_0";
  // The opponents from the strongest to the weakest, which is also the order their power is
  // drawn in; the start grid lines them up so, the strongest at the front.
  static constexpr std::array<int, kNumeroCochesIA> kOrdenPotencia = {3, 0, 1, 2};

  platform::SceneObject* puntos_instanciar_coche = nullptr;  // "PuntoInstanciarPlayer"
  std::string prefab_coche_player;                           // resource path of the chosen car
  // The opponents, index 0..3; filled in a race against the AI only.
  std::array<platform::Handle<platform::SceneObject>, kNumeroCochesIA> array_coches_ia;
  std::array<std::shared_ptr<platform::Material>, kNumeroCochesIA> array_materiales_ia;
  std::array<platform::Handle<ControlCocheIA>, kNumeroCochesIA> array_scripts_control_coches_ia;
  std::array<platform::SceneObject*, kNumeroCochesIA> array_puntos_instanciar_coches_ia{};  // "PuntoInstanciarIA<i>"
  platform::SceneObject* player = nullptr;
  ParametrosCoche* script_parametros_coche = nullptr;

  // Called before anything of a race scene is built. A selected car or challenge that cannot
  // exist (a bad class too) would give a race without a car or course: it falls back to car 0
  // and challenge 0 of the class, and one log line says so.
  static void ComprobarSeleccion();

  // The template of the selected class and car; a pair outside the catalogue leaves the
  // template as it was.
  void EstablecerCoche();
  // Base torque and drag divisor of the selected car, then the nitro divisor from that base.
  void EstablecerPotenciaCochePlayer();
  // Every bought upgrade level adds one to the drag divisor.
  void AplicarMejorasCochePlayer();
  // The opponents' drivers, index 0..3 (a race against the AI only; empty handles otherwise).
  const std::array<platform::Handle<ControlCocheIA>, kNumeroCochesIA>& GetScriptCocheIA() const {
    return array_scripts_control_coches_ia;
  }
  // Each opponent's power from the player's car as it races (upgrades included): one
  // clearly faster (3), one a little faster (0), one about equal (1), one a little slower (2).
  void EstablecerEngineTorqueIA();
  void EstablecerMaterialesIA();

  void OnCreate() override;

 private:
  void CrearCochePlayer();
  void CrearCochesIA();
};
