// Puts the player's chosen car into a race scene: loads its template, instantiates it at the
// start point "PuntoInstanciarPlayer" and sets its engine torque and drag divisors from the
// per-car power table and the player's upgrade levels. Does all its work when the scene is
// created, before any other race logic looks for the car tagged "Player".
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

class ParametrosCoche;

class ConfiguradorPartida : public platform::Component {
 public:
  platform::SceneObject* puntos_instanciar_coche = nullptr;  // "PuntoInstanciarPlayer"
  std::string prefab_coche_player;                           // resource path of the chosen car
  platform::SceneObject* player = nullptr;
  ParametrosCoche* script_parametros_coche = nullptr;

  // The template of the selected class and car; a pair outside the catalogue leaves the
  // template as it was.
  void EstablecerCoche();
  // Base torque and drag divisor of the selected car, then the nitro divisor from that base.
  void EstablecerPotenciaCochePlayer();
  // Every bought upgrade level adds one to the drag divisor.
  void AplicarMejorasCochePlayer();

  void OnCreate() override;
};
